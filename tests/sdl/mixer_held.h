// Holds SDL_mixer still: while a MixerHeld lives, the audio device's thread
// mixes nothing, so a sound or track just started is still playing when it is
// looked at, however busy the machine and however short the sound.
#pragma once

#include <SDL.h>

class MixerHeld {
 public:
  MixerHeld() : device_(OpenDevice()) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~MixerHeld() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  MixerHeld(const MixerHeld&) = delete;
  MixerHeld& operator=(const MixerHeld&) = delete;

  // False when no device was open to hold.
  bool Held() const { return device_ != 0; }

 private:
  // The mixer's device: the one device playing in the test's process (SDL
  // numbers the devices it has open from 1 and keeps at most 16).
  static SDL_AudioDeviceID OpenDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    return 0;
  }

  SDL_AudioDeviceID device_;
};

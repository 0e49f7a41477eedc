// Sound effects: the sound device, static sound buffers and PlayWave. The CD
// music commands live in cd_audio.h, included here for the callers' sake.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host/host.h"
#include "engine/platform/cd_audio.h"

// True while the sound device is open.
extern bool SoundDevice;

// Opens the sound device; 1 on success, else 0 after a box titled "ERROR".
int InitSound();
void ReleaseSound();

// One sound effect held by the audio device, played once from its start.
class SoundBuffer {
 public:
  SoundBuffer() = default;
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer() { Release(); }

  // A buffer of `bytes` bytes of `format` filled from `data`. 1 on success;
  // 0 after a box titled "ERROR" naming the refusal, and the buffer stays empty.
  // Without a sound device it is 0 and silent: the device's own box said it.
  int Create(uint32_t bytes, const uint8_t* data, const host::PcmFormat* format);
  // Starts from the beginning; a sound still playing restarts.
  void PlayFromStart() const;
  void StopAndRewind() const;
  void Release();
  bool Exists() const { return buffer != 0; }

  int buffer = 0;  // the host's sound id, 0 when there is none
};

// Plays the wave resource of that file name from the current frame's tables
// (falling back to the global ones); nothing when there is none.
void PlayWave(const std::string& fileName);

// Result codes shown in the boxes, as the sound API of the original reported them.
constexpr uint32_t kSoundNoDriver = 0x88780078;
constexpr uint32_t kSoundBadFormat = 0x88780064;
constexpr uint32_t kSoundInvalidParam = 0x80070057;
constexpr uint32_t kSoundFailed = 0x80004005;

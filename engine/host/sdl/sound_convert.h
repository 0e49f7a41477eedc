// Sound effects are converted once, when they are made, to the format the
// audio device plays. Every size is worked out in 64 bits first and held to
// one bound, so no rate or length of a sound can make the conversion wrap,
// run out of memory or cut the sound short: it is converted whole or refused.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/host/host.h"

namespace sdlhost {

struct SampleFormat {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 2;
  int rate = 44100;
};

// No converted sound is larger: 64 MiB hold 6 minutes 20 seconds at 44.1 kHz
// in 16-bit stereo, far more than any sound effect.
constexpr uint64_t kMaxConvertedBytes = uint64_t{64} << 20;

// What the conversion takes: PCM of 8 (unsigned) or 16 (signed) bits, one or
// two channels, a block size that matches, and a rate of at least 1 Hz.
bool ConvertibleFormat(const host::PcmFormat& format);

// The frames that `frames` frames at `rate` last at `deviceRate`: one for every
// started period of the device, so the whole sound is heard.
uint64_t ConvertedFrames(uint64_t frames, uint32_t rate, int deviceRate);

// Converts the whole sample frames of `bytes` into `out`, resampling by linear
// interpolation. False, with `out` empty, for a format the conversion does not
// take, no whole frame, or a result (or a step on the way) past
// kMaxConvertedBytes; nothing that large is ever allocated.
bool ConvertSound(const host::PcmFormat& format, const uint8_t* bytes, size_t size, const SampleFormat& device,
                  std::vector<uint8_t>* out);

}  // namespace sdlhost

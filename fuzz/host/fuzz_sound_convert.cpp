// The real host's conversion of sound effects to the device's format, fed any
// format, device and length. Input: a 16-byte head, little-endian: format tag
// (u16), channels (u16), rate (u32), bits per sample (u16), the device's sample
// format (u8: 0 signed 16-bit, 1 unsigned 8-bit, 2 float, 3 signed 32-bit), the
// device's channels (u8) and rate (u32); the samples follow.
#include <vector>

#include "engine/host/sdl/sound_convert.h"
#include "fuzz/targets.h"

namespace {

uint32_t Le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

}  // namespace

int FuzzSoundConvert(const uint8_t* data, size_t size) {
  constexpr size_t kHead = 16;
  if (size < kHead) return 0;
  host::PcmFormat format;
  format.formatTag = static_cast<uint16_t>(Le(data, 2));
  format.channels = static_cast<uint16_t>(Le(data + 2, 2));
  format.samplesPerSec = Le(data + 4, 4);
  format.bitsPerSample = static_cast<uint16_t>(Le(data + 8, 2));
  format.blockAlign = static_cast<uint16_t>(format.channels * (format.bitsPerSample / 8));
  format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
  static const SDL_AudioFormat kDeviceFormats[] = {AUDIO_S16SYS, AUDIO_U8, AUDIO_F32SYS, AUDIO_S32SYS};
  sdlhost::SampleFormat device;
  device.format = kDeviceFormats[data[10] % 4];
  device.channels = data[11];
  device.rate = static_cast<int>(Le(data + 12, 4));

  std::vector<uint8_t> out;
  const uint8_t* samples = data + kHead;
  const size_t bytes = size - kHead;
  const bool ok = sdlhost::ConvertSound(format, samples, bytes, device, &out);
  if (!ok) {
    if (!out.empty()) __builtin_trap();
    return 0;
  }
  // Converted whole: one frame for every started period of the device.
  const uint64_t frames = sdlhost::ConvertedFrames(bytes / format.blockAlign, format.samplesPerSec, device.rate);
  const uint64_t frameBytes = uint64_t(device.channels) * (SDL_AUDIO_BITSIZE(device.format) / 8);
  if (out.size() != frames * frameBytes || out.size() > sdlhost::kMaxConvertedBytes) __builtin_trap();
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzSoundConvert(data, size); }
#endif

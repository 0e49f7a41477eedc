#include "engine/host/sdl/sound_convert.h"

#include <cstring>

namespace sdlhost {

namespace {

bool ValidDevice(const SampleFormat& device) {
  return device.rate > 0 && device.channels > 0 && device.channels <= 8 && SDL_AUDIO_BITSIZE(device.format) >= 8;
}

// Sample `channel` of input frame `frame`, as a signed 16-bit value.
int Sample(const host::PcmFormat& format, const uint8_t* bytes, uint64_t frame, int channel) {
  const uint8_t* p = bytes + frame * format.blockAlign;
  if (format.bitsPerSample == 8) return (int(p[channel]) - 128) * 256;
  p += channel * 2;
  return int(int16_t(uint16_t(p[0] | p[1] << 8)));
}

void Put16(uint8_t* at, int value) {
  const int16_t sample = int16_t(value);
  std::memcpy(at, &sample, 2);
}

// Resamples into signed 16-bit frames of the device's rate and channels: the
// first two channels carry the sound (mono on both), further ones are silent.
void Resample(const host::PcmFormat& format, const uint8_t* bytes, uint64_t frames, uint64_t outFrames,
              const SampleFormat& device, uint8_t* out) {
  const uint64_t inRate = format.samplesPerSec, outRate = uint64_t(device.rate);
  for (uint64_t j = 0; j < outFrames; ++j) {
    // Output frame j lies at input position j * inRate / outRate.
    const uint64_t at = j * inRate;
    const uint64_t i = at / outRate;
    const int64_t frac = int64_t(at % outRate);
    const uint64_t next = i + 1 < frames ? i + 1 : i;
    int values[2] = {0, 0};
    for (int c = 0; c < format.channels; ++c) {
      const int a = Sample(format, bytes, i, c), b = Sample(format, bytes, next, c);
      values[c] = a + int((b - a) * frac / int64_t(outRate));
    }
    if (format.channels == 1) values[1] = values[0];
    uint8_t* frame = out + j * uint64_t(device.channels) * 2;
    if (device.channels == 1) {
      Put16(frame, (values[0] + values[1]) / 2);
      continue;
    }
    Put16(frame, values[0]);
    Put16(frame + 2, values[1]);
    for (int c = 2; c < device.channels; ++c) Put16(frame + 2 * c, 0);
  }
}

}  // namespace

bool ConvertibleFormat(const host::PcmFormat& f) {
  return f.formatTag == 1 && (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
         f.blockAlign == f.channels * (f.bitsPerSample / 8) && f.samplesPerSec >= 1;
}

uint64_t ConvertedFrames(uint64_t frames, uint32_t rate, int deviceRate) {
  if (rate == 0 || deviceRate <= 0) return 0;
  // frames < 2^64 / 2^31 keeps the product in range; no sound comes near it.
  if (frames > (UINT64_MAX - rate) / uint64_t(deviceRate)) return UINT64_MAX;
  return (frames * uint64_t(deviceRate) + rate - 1) / rate;
}

bool ConvertSound(const host::PcmFormat& format, const uint8_t* bytes, size_t size, const SampleFormat& device,
                  std::vector<uint8_t>* out) {
  out->clear();
  if (!bytes || !ConvertibleFormat(format) || !ValidDevice(device)) return false;
  const uint64_t frames = size / format.blockAlign;
  const uint64_t outFrames = ConvertedFrames(frames, format.samplesPerSec, device.rate);
  // Each frame takes at least a byte, so this also keeps the sizes below small.
  if (frames == 0 || outFrames > kMaxConvertedBytes) return false;
  const uint64_t s16Bytes = outFrames * uint64_t(device.channels) * 2;
  // A device that plays another sample format gets the 16-bit frames through
  // SDL's converter, which works in place in a buffer len_mult times larger.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(device.channels), device.rate, device.format,
                        Uint8(device.channels), device.rate) < 0)
    return false;
  const uint64_t work = s16Bytes * uint64_t(cvt.needed ? cvt.len_mult : 1);
  if (work > kMaxConvertedBytes) return false;
  out->resize(size_t(work));
  Resample(format, bytes, frames, outFrames, device, out->data());
  if (cvt.needed) {
    cvt.buf = out->data();
    cvt.len = int(s16Bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      out->clear();
      return false;
    }
    out->resize(size_t(cvt.len_cvt));
  } else {
    out->resize(size_t(s16Bytes));
  }
  return true;
}

}  // namespace sdlhost

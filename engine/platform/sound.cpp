/*
 * Opens the host audio device and records it in SoundDevice, then builds one host sound per
 * SoundBuffer from PCM data after checking its format. Each failure shows an error box carrying a
 * hexadecimal result code. PlayWave looks a name up in the current frame's resources and plays it
 * only when it is a CWave. Buffers can only be created after InitSound has opened the device.
 */
#include "engine/platform/sound.h"

#include <cstdio>

#include "engine/core/frame.h"
#include "engine/platform/app_window.h"
#include "engine/res/wave.h"

bool SoundDevice = false;

namespace {

void SoundErrorBox(const char* format, uint32_t code) {
  char text[64];
  // The code is widened to unsigned long to match the %lx in the formats.
  std::snprintf(text, sizeof text, format, static_cast<unsigned long>(code));
  SetupErrorBox(text);
}

// What the mixer of the original took: PCM of 8 or 16 bits, mono or stereo,
// with a block size that matches.
bool PlayableFormat(const host::PcmFormat& f) {
  // Tag 1 is PCM; blockAlign must equal the bytes of one sample frame, e.g. 16-bit stereo needs 2
  // * 2 = 4.
  if (f.formatTag != 1) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  if (f.samplesPerSec < 100 || f.samplesPerSec > 200000) return false;
  return f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

}  // namespace

int InitSound() {
  if (host::AudioOpen()) {
    SoundDevice = true;
    return 1;
  }
  SoundErrorBox("Direct Sound Init Failed (%08lx)\n", kSoundNoDriver);
  // SoundDevice is still false here, so this only leaves the flag cleared.
  ReleaseSound();
  return 0;
}

void ReleaseSound() {
  if (SoundDevice) host::AudioClose();
  SoundDevice = false;
}

int SoundBuffer::Create(uint32_t bytes, const uint8_t* data, const host::PcmFormat* format) {
  // Dropping any earlier host sound first means a failed Create leaves buffer at 0.
  Release();
  if (!SoundDevice) return 0;
  uint32_t code = 0;
  // The checks run in order and the first refusal sets the code; fewer than 4 bytes counts as an
  // invalid parameter.
  if (!format || !data || bytes < 4) {
    code = kSoundInvalidParam;
  } else if (!PlayableFormat(*format)) {
    code = kSoundBadFormat;
  } else {
    buffer = host::SoundCreate(*format, data, bytes);
    if (!buffer) code = kSoundFailed;
  }
  if (code) {
    SoundErrorBox("Direct Sound Buffer Creation Failed (%08lx)\n", code);
    return 0;
  }
  return 1;
}

void SoundBuffer::PlayFromStart() const {
  if (buffer) host::SoundPlay(buffer);
}

void SoundBuffer::StopAndRewind() const {
  if (buffer) host::SoundStop(buffer);
}

void SoundBuffer::Release() {
  if (buffer) host::SoundDestroy(buffer);
  // Resetting to 0 makes a second Release do nothing.
  buffer = 0;
}

void PlayWave(const std::string& fileName) {
  if (!CurrentFrame) return;
  // dynamic_cast yields null both for a missing resource and for one that is not a wave.
  CWave* wave = dynamic_cast<CWave*>(CurrentFrame->GetRes(fileName));
  if (wave) wave->buffer.PlayFromStart();
}

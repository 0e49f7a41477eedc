/*
 * Makes float sample buffers for the demo sounds and writes them as WAVE files. Sample gives one
 * waveform value for a running phase; Sweep and Tune build Signals from it, MixInto and Repeat
 * combine them, and SaveSound stores them through ToPcm8. Noise draws on the shared g_noise: Sweep
 * resets it to its seed, while Tune uses it where it stands.
 */
#include "tools/mkdata/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tools/datakit/wave_writer.h"

namespace mkdata {

namespace {

// A fixed noise sequence, so that every run writes the same bytes.
uint32_t g_noise = 12345;
float NextNoise() {
  g_noise = g_noise * 1103515245u + 12345u;
  // Takes 15 bits of the state, 0..32767, and maps them onto -1..1: 0 gives -1 and 32767 gives 1.
  return static_cast<float>((g_noise >> 16) & 0x7FFF) / 16383.5f - 1.0f;
}

float Sample(Wave wave, double phase) {
  // Only the fractional part counts, so phase may keep growing. Triangle is -1 at p 0 and 1 at p
  // 0.5.
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
    case Wave::Noise: return NextNoise();
  }
  return 0;
}

// Semitones from A4 of a note name like "C#4"; false for a rest.
bool NoteSemitone(const std::string& name, int* semitone) {
  // C D E F G A B from the A of the same octave.
  static const int kOffsets[7] = {-9, -7, -5, -4, -2, 0, 2};
  // "C#4" gives -9 + 1 = -8, and "C5" gives -9 + 12 = 3. "R", a missing octave or a digit above 8
  // give false, and anything after the octave digit is ignored.
  if (name.empty()) return false;
  const std::string letters = "CDEFGAB";
  size_t k = letters.find(name[0]);
  if (k == std::string::npos) return false;
  size_t i = 1;
  int accidental = 0;
  if (i < name.size() && name[i] == '#') accidental = 1, ++i;
  if (i < name.size() && name[i] == 'b') accidental = -1, ++i;
  if (i >= name.size() || name[i] < '0' || name[i] > '8') return false;
  int octave = name[i] - '0';
  *semitone = kOffsets[k] + accidental + (octave - 4) * 12;
  return true;
}

}  // namespace

Signal Sweep(Wave wave, double f0, double f1, double seconds, double volume) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  Signal s(n);
  double phase = 0;
  g_noise = 12345;  // every sound comes out the same, whatever was made before it
  for (size_t i = 0; i < n; ++i) {
    // t runs 0..1 across the sound, gliding the frequency and fading the amplitude to 0 at the
    // last sample. The phase is summed step by step, so the pitch changes without jumps.
    double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
    double f = f0 + (f1 - f0) * t;
    phase += f / kSampleRate;
    s[i] = static_cast<float>(Sample(wave, phase) * volume * (1.0 - t));
  }
  return s;
}

Signal Tune(Wave wave, const std::string& notes, double bpm, double volume) {
  Signal s;
  std::istringstream in(notes);
  std::string word;
  const double beatSeconds = 60.0 / bpm;
  while (in >> word) {
    double beats = 1;
    size_t colon = word.find(':');
    if (colon != std::string::npos) {
      beats = std::atof(word.c_str() + colon + 1);
      word = word.substr(0, colon);
    }
    // At 240 bpm a beat is 0.25 s, so "E7:0.25" lasts 0.0625 s, or 1378 samples. Unreadable text
    // after ':' gives 0 beats and no samples.
    size_t n = static_cast<size_t>(beats * beatSeconds * kSampleRate);
    int semitone = 0;
    bool sounding = NoteSemitone(word, &semitone);
    double f = 440.0 * std::pow(2.0, semitone / 12.0);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
      if (!sounding) {
        s.push_back(0);
        continue;
      }
      phase += f / kSampleRate;
      // A short attack and a gentle decay keep the notes apart.
      double t = static_cast<double>(i) / kSampleRate;
      // The level is full after 5 ms (t * 200), then decays by exp(-1.5 t), with a linear fade
      // over the last 400 samples.
      double envelope = std::min(1.0, t * 200.0) * std::exp(-t * 1.5) * (i + 400 > n ? (n - i) / 400.0 : 1.0);
      s.push_back(static_cast<float>(Sample(wave, phase) * volume * envelope));
    }
  }
  return s;
}

void MixInto(Signal* a, const Signal& b) {
  if (a->size() < b.size()) a->resize(b.size(), 0);
  for (size_t i = 0; i < b.size(); ++i) (*a)[i] += b[i];
}

Signal Repeat(const Signal& s, double seconds) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  Signal out;
  // Empty input gives n silent samples and keeps the modulo below from dividing by zero.
  if (s.empty()) return Signal(n, 0);
  out.reserve(n);
  while (out.size() < n) out.push_back(s[out.size() % s.size()]);
  return out;
}

std::vector<uint8_t> ToPcm8(const Signal& s) {
  std::vector<uint8_t> out(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // 0 maps to 128, 1 to 255 and -1 to 1; a mix past the range, such as 1.5, clips to 255.
    double v = std::lround(128.0 + s[i] * 127.0);
    out[i] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }
  return out;
}

bool SaveSound(const std::string& path, const Signal& s) {
  datakit::WaveSpec spec;
  spec.samplesPerSec = kSampleRate;
  spec.bitsPerSample = 8;
  spec.samples = ToPcm8(s);
  return datakit::SaveWave(path, spec);
}

}  // namespace mkdata

// Small synthesiser for the demo sounds and music: 8-bit unsigned mono PCM at
// 22,050 samples a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mkdata {

constexpr uint32_t kSampleRate = 22050;

enum class Wave { Square, Triangle, Saw, Noise };

// Signed samples in -1..1 before they are turned into bytes.
using Signal = std::vector<float>;

// A tone gliding from f0 to f1 Hz over `seconds`, with a linear fade-out.
Signal Sweep(Wave wave, double f0, double f1, double seconds, double volume);

// A tune in a compact text: notes like "C4 E4 G4:2 R C5" (name, octave,
// optional length in beats after ':'), "R" a rest. Unknown words are rests.
Signal Tune(Wave wave, const std::string& notes, double bpm, double volume);

// Adds b into a (a grows to b's length when shorter).
void MixInto(Signal* a, const Signal& b);
// Repeats a signal until it lasts `seconds`.
Signal Repeat(const Signal& s, double seconds);
// To 8-bit unsigned samples, clipped.
std::vector<uint8_t> ToPcm8(const Signal& s);
// Writes a mono 8-bit WAVE file.
bool SaveSound(const std::string& path, const Signal& s);

}  // namespace mkdata

// Writes RIFF WAVE sound files, well-formed or broken in the ways the loader
// must survive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

struct WaveChunk {
  std::string id;  // four characters
  std::vector<uint8_t> bytes;
};

struct WaveSpec {
  uint16_t formatTag = 1;  // 1 = PCM
  uint16_t channels = 1;
  uint32_t samplesPerSec = 22050;
  uint16_t bitsPerSample = 8;
  std::vector<uint8_t> samples;  // the "data" chunk's contents

  // Bytes the "fmt " chunk declares and holds: 14 (no bit depth), 16, 18
  // (with a zero cbSize) or anything else for broken files (padded with zeros).
  uint32_t fmtSize = 16;
  // Chunks written before "fmt ", between "fmt " and "data", and after "data".
  std::vector<WaveChunk> before;
  std::vector<WaveChunk> between;
  std::vector<WaveChunk> after;
  // An empty "data" chunk ahead of the real one.
  bool emptyDataFirst = false;
  bool omitFmt = false;
  bool omitData = false;

  // Broken variants.
  std::string riffMagic = "RIFF";
  std::string waveMagic = "WAVE";
  bool overrideRiffSize = false;
  uint32_t riffSize = 0;
  bool overrideDataSize = false;  // the "data" chunk declares this size
  uint32_t dataSize = 0;
  size_t truncateTo = SIZE_MAX;  // cut the file after this many bytes
};

// A chunk id plus its size and contents, with the pad byte of an odd size.
void AppendChunk(std::vector<uint8_t>* out, const std::string& id, const std::vector<uint8_t>& bytes);

std::vector<uint8_t> WriteWave(const WaveSpec& spec);
bool SaveWave(const std::string& path, const WaveSpec& spec);

// `count` frames of a square wave of the given period (in frames), full
// swing, in the wave's sample format (8-bit unsigned or 16-bit signed).
std::vector<uint8_t> SquareWave(const WaveSpec& spec, uint32_t count, uint32_t period);

}  // namespace datakit

// Writes AVI movies of one video stream: uncompressed 8-bit with a palette,
// Microsoft RLE8 with a palette, or uncompressed 16-bit (RGB555), the kinds a
// movie tool of the time produced without an external codec.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/bytes_out.h"

namespace datakit {

enum class AviCodec { kRaw8, kRle8, kRaw16 };

struct AviColour {
  uint8_t r = 0, g = 0, b = 0;
};

struct AviSpec {
  int width = 320;
  int height = 240;
  uint32_t rate = 15;  // samples per `scale` seconds
  uint32_t scale = 1;
  AviCodec codec = AviCodec::kRaw8;
  std::array<AviColour, 256> palette{};       // the 8-bit codecs
  std::vector<std::vector<uint8_t>> frames8;  // width*height indices each, top row first
  std::vector<std::vector<uint16_t>> frames16;  // width*height RGB555 pixels each, top row first
  bool writeIndex = true;                       // the "idx1" chunk
  size_t truncateTo = SIZE_MAX;
};

// One 8-bit picture as Microsoft RLE8: rows bottom-up, runs of up to 255 equal
// bytes, an end-of-line mark after each row and an end-of-picture mark last.
Bytes EncodeRle8(const std::vector<uint8_t>& pixels, int width, int height);

Bytes WriteAvi(const AviSpec& spec);
bool SaveAvi(const std::string& path, const AviSpec& spec);

// RGB555 of an 8-bit-per-channel colour.
inline uint16_t Rgb555(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}

}  // namespace datakit

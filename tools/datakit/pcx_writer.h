// 256-colour PCX pictures: a 128-byte header, run-length data per line, then
// the marker 0x0C and 768 bytes of palette.
#pragma once

#include <array>

#include "tools/datakit/bytes_out.h"

namespace datakit {

struct PcxSpec {
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t xmin = 0;  // the header holds xmin..xmin + width - 1
  uint16_t ymin = 0;
  Bytes pixels;                       // width x height palette indices
  std::array<uint8_t, 768> palette{};  // 256 x (red, green, blue)
  bool compress = true;               // runs for repeats; false writes every byte alone
  bool paletteMarker = true;          // the 0x0C byte before the palette
  // Broken variants.
  bool zeroRunFirst = false;      // a run byte 0xC0 (length 0) and a value before the data
  bool trailingRunByte = false;   // the data end with a run byte that has no value
  size_t truncateTo = SIZE_MAX;
};
Bytes WritePcx(const PcxSpec& spec);
bool SavePcx(const std::string& path, const PcxSpec& spec);

}  // namespace datakit

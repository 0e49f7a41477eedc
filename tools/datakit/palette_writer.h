// Raw palettes ("pal" and "charpal" files): 256 x (red, green, blue, flags).
#pragma once

#include <array>

#include "tools/datakit/bytes_out.h"

namespace datakit {

struct RawPaletteSpec {
  std::array<uint8_t, 1024> entries{};
  size_t truncateTo = SIZE_MAX;
};
Bytes WriteRawPalette(const RawPaletteSpec& spec);
bool SaveRawPalette(const std::string& path, const RawPaletteSpec& spec);

}  // namespace datakit

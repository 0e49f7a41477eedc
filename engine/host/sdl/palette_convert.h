// The shown 8-bit plane through the palette in force into 32-bit ARGB pixels.
// Kept apart from SDL so that the benchmark can measure it alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/host/host.h"

namespace sdlhost {

inline void ConvertIndexedToArgb(const uint8_t* pixels, int pitch, const host::Rgb* palette, int width, int height,
                                 uint32_t* out) {
  uint32_t lut[256];
  for (int i = 0; i < 256; ++i)
    lut[i] = 0xFF000000u | (uint32_t(palette[i].r) << 16) | (uint32_t(palette[i].g) << 8) | palette[i].b;
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = pixels + static_cast<ptrdiff_t>(y) * pitch;
    uint32_t* dst = out + static_cast<ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) dst[x] = lut[src[x]];
  }
}

}  // namespace sdlhost

// The shown 8-bit plane through the palette in force into 32-bit ARGB pixels.
// Kept apart from SDL so that the benchmark can measure it alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/host/host.h"

namespace sdlhost {

// `outPitch` is in bytes: the host converts straight into a locked texture.
inline void ConvertIndexedToArgb(const uint8_t* pixels, int pitch, const host::Rgb* palette, int width, int height,
                                 uint32_t* out, int outPitch) {
  uint32_t lut[256];
  for (int i = 0; i < 256; ++i)
    lut[i] = 0xFF000000u | (uint32_t(palette[i].r) << 16) | (uint32_t(palette[i].g) << 8) | palette[i].b;
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = pixels + static_cast<ptrdiff_t>(y) * pitch;
    uint32_t* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * outPitch);
    int x = 0;
    // Eight indices per load keep the loop on the table look-ups.
    for (; x + 8 <= width; x += 8) {
      uint64_t eight;
      std::memcpy(&eight, src + x, 8);
      for (int i = 0; i < 8; ++i) dst[x + i] = lut[(eight >> (8 * i)) & 0xFF];
    }
    for (; x < width; ++x) dst[x] = lut[src[x]];
  }
}

}  // namespace sdlhost

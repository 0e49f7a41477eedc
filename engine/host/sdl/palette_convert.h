// The shown 8-bit plane through the palette in force into 32-bit ARGB pixels.
// Kept apart from SDL so that the benchmark can measure it alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    uint8_t* dst = reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * outPitch;
    int x = 0;
#if defined(__SSE2__)
    // Eight indices per load; four looked-up pixels per 16-byte store (the
    // stores, not the look-ups, bound this loop).
    for (; x + 8 <= width; x += 8) {
      uint64_t eight;
      std::memcpy(&eight, src + x, 8);
      for (int half = 0; half < 2; ++half, eight >>= 32) {
        const __m128i p0 = _mm_cvtsi32_si128(static_cast<int>(lut[eight & 0xFF]));
        const __m128i p1 = _mm_cvtsi32_si128(static_cast<int>(lut[(eight >> 8) & 0xFF]));
        const __m128i p2 = _mm_cvtsi32_si128(static_cast<int>(lut[(eight >> 16) & 0xFF]));
        const __m128i p3 = _mm_cvtsi32_si128(static_cast<int>(lut[(eight >> 24) & 0xFF]));
        const __m128i four = _mm_unpacklo_epi64(_mm_unpacklo_epi32(p0, p1), _mm_unpacklo_epi32(p2, p3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + static_cast<size_t>(x + 4 * half) * 4), four);
      }
    }
#endif
    for (; x < width; ++x) std::memcpy(dst + static_cast<size_t>(x) * 4, &lut[src[x]], 4);
  }
}

}  // namespace sdlhost

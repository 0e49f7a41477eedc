// The two bitmap fonts: "han.fnt" (2,350 glyphs of 16x16, 32 bytes each, in
// KS X 1001 syllable order) and "eng.fnt" (256 glyphs of 8x16, 16 bytes each).
// No header.
#pragma once

#include <array>

#include "tools/datakit/bytes_out.h"

namespace datakit {

constexpr size_t kHangulGlyphs = 2350;
constexpr size_t kLatinGlyphs = 256;

using HangulGlyph = std::array<uint16_t, 16>;  // one row each, bit 15 leftmost
using LatinGlyph = std::array<uint8_t, 16>;    // one row each, bit 7 leftmost

// Glyph g of a Hangul font holds the syllable with the bytes (0xB0 + g / 94, 0xA1 + g % 94).
inline int HangulGlyphIndex(uint8_t lead, uint8_t trail) { return (lead - 0xB0) * 94 + (trail - 0xA1); }

struct HangulFontSpec {
  std::vector<HangulGlyph> glyphs;  // missing glyphs are blank
  size_t truncateTo = SIZE_MAX;
};
Bytes WriteHangulFont(const HangulFontSpec& spec);
bool SaveHangulFont(const std::string& path, const HangulFontSpec& spec);

struct LatinFontSpec {
  std::vector<LatinGlyph> glyphs;  // missing glyphs are blank
  size_t truncateTo = SIZE_MAX;
};
Bytes WriteLatinFont(const LatinFontSpec& spec);
bool SaveLatinFont(const std::string& path, const LatinFontSpec& spec);

}  // namespace datakit

/*
 * Draws bitmap text by setting the pixels of a glyph's 1 bits to one palette index, clipping pixel
 * by pixel to kTargetWidth x kTargetHeight. DrawStringTo walks the bytes, turning byte pairs with
 * the high bit set into Hangul glyph numbers and other bytes into Latin glyphs, while a 64-bit pen
 * advances and wraps. The functions without a target forward to CurrentDrawTarget().
 */
#include "engine/platform/text.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/saturate.h"
#include "engine/platform/font.h"

namespace {

// One glyph of `bytesPerRow` bytes a row, 16 rows, bit 7 leftmost.
void DrawGlyphBits(const DrawTarget& t, int x, int y, uint8_t colour, const uint8_t* bits, int bytesPerRow) {
  // A null pixel pointer means no locked buffer, so nothing is drawn.
  if (!t.pixels) return;
  const int64_t width = int64_t(bytesPerRow) * 8;
  // A glyph wholly off the target is rejected before the loops; 64-bit sums keep x + width from
  // overflowing near the int limit.
  if (int64_t(x) + width <= 0 || x >= kTargetWidth || int64_t(y) + 16 <= 0 || y >= kTargetHeight) return;
  for (int row = 0; row < 16; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= kTargetHeight) continue;
    uint8_t* line = t.pixels + static_cast<ptrdiff_t>(sy) * t.pitch;
    for (int b = 0; b < bytesPerRow; ++b) {
      const uint8_t byte = bits[row * bytesPerRow + b];
      for (int bit = 0; bit < 8; ++bit) {
        // Bit 0 of the loop tests 0x80, so bit 7 is the leftmost pixel.
        if (!(byte & (0x80 >> bit))) continue;
        const int sx = x + b * 8 + bit;
        if (sx >= 0 && sx < kTargetWidth) line[sx] = colour;
      }
    }
  }
}

}  // namespace

void DrawHangulGlyphTo(const DrawTarget& target, int x, int y, int colour, int glyph) {
  // The range check comes before the pointer arithmetic, so the read stays inside the font table.
  if (glyph < 0 || glyph >= kHangulGlyphs) return;
  DrawGlyphBits(target, x, y, static_cast<uint8_t>(colour), HangulFont + glyph * kHangulGlyphBytes, 2);
}

void DrawLatinGlyphTo(const DrawTarget& target, int x, int y, int colour, int glyph) {
  if (glyph < 0 || glyph >= kLatinGlyphs) return;
  DrawGlyphBits(target, x, y, static_cast<uint8_t>(colour), LatinFont + glyph * kLatinGlyphBytes, 1);
}

void DrawStringTo(const DrawTarget& target, int x0, int y0, int colour, const char* text) {
  if (!text) return;
  // 64-bit pen: a start far off the screen must not overflow while it advances.
  const int64_t startX = x0;
  int64_t x = x0, y = y0;
  // Pen positions are saturated to 32 bits when passed on, so a far-off glyph gets a clamped
  // coordinate that the whole-glyph test rejects.
  auto pen = [](int64_t v) { return SaturateToInt32(v); };
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    const unsigned char b = *s++;
    if (b >= 0x80) {
      const unsigned char second = *s;
      if (!second) break;  // a lead byte with no second byte ends the string
      ++s;
      // Bytes 0xB0 0xA1 give glyph 0 and 0xB1 0xA1 give 94; a lead byte below 0xB0 gives a
      // negative number that is not drawn but still advances 16.
      const int glyph = (b - 0xB0) * 94 + (second - 0xA1);
      if (glyph >= 0 && glyph < kHangulGlyphs) DrawHangulGlyphTo(target, pen(x), pen(y), colour, glyph);
      x += 16;
    } else if (b == ' ') {
      // This applies after a wrap too: with x0 100, "  A" draws A at 100.
      if (x != startX) x += 8;  // leading spaces of every line vanish
    } else {
      DrawLatinGlyphTo(target, pen(x), pen(y), colour, b);
      x += 8;
    }
    // The test follows the advance, so a glyph starting at 624 is still drawn: from 600, letters
    // land at 600, 608, 616, 624, and the next wraps.
    if (x > 624) {
      x = startX;
      y += 16;
    }
  }
}

void DrawHangulGlyph(int x, int y, int colour, int glyph) {
  DrawHangulGlyphTo(CurrentDrawTarget(), x, y, colour, glyph);
}

void DrawLatinGlyph(int x, int y, int colour, int glyph) {
  DrawLatinGlyphTo(CurrentDrawTarget(), x, y, colour, glyph);
}

void DrawString(int x, int y, int colour, const char* text) { DrawStringTo(CurrentDrawTarget(), x, y, colour, text); }

/*
 * Packs bitmap glyphs into a font file with no header: Hangul glyphs take 32 bytes each (two bytes
 * per row) and Latin glyphs take 16 bytes each (one byte per row). Both writers always emit the
 * full table, 2,350 × 32 = 75,200 or 256 × 16 = 4,096 bytes, with absent glyphs left blank and
 * extra glyphs ignored. The result is then optionally truncated.
 */
#include "tools/datakit/font_writer.h"

namespace datakit {

Bytes WriteHangulFont(const HangulFontSpec& spec) {
  Bytes out;
  out.reserve(kHangulGlyphs * 32);
  for (size_t g = 0; g < kHangulGlyphs; ++g) {
    for (int row = 0; row < 16; ++row) {
      uint16_t bits = g < spec.glyphs.size() ? spec.glyphs[g][row] : 0;
      PutU8(&out, static_cast<uint8_t>(bits >> 8));  // left half first
      PutU8(&out, static_cast<uint8_t>(bits));
    }
  }
  TruncateTo(&out, spec.truncateTo);
  return out;
}

bool SaveHangulFont(const std::string& path, const HangulFontSpec& spec) {
  return SaveBytes(path, WriteHangulFont(spec));
}

Bytes WriteLatinFont(const LatinFontSpec& spec) {
  Bytes out;
  out.reserve(kLatinGlyphs * 16);
  for (size_t c = 0; c < kLatinGlyphs; ++c) {
    for (int row = 0; row < 16; ++row) PutU8(&out, c < spec.glyphs.size() ? spec.glyphs[c][row] : 0);
  }
  TruncateTo(&out, spec.truncateTo);
  return out;
}

bool SaveLatinFont(const std::string& path, const LatinFontSpec& spec) {
  return SaveBytes(path, WriteLatinFont(spec));
}

}  // namespace datakit

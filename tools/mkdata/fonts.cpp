// "han.fnt" in KS X 1001 syllable order and "eng.fnt" for the 256 byte codes,
// both drawn from GNU Unifont.
#include <iconv.h>

#include <cstdio>

#include "tools/datakit/font_writer.h"
#include "tools/mkdata/demo_data.h"

namespace mkdata {

namespace {

// The Unicode code point of a two-byte KS X 1001 code, or 0.
uint32_t KsToUnicode(iconv_t cd, unsigned char lead, unsigned char trail) {
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  unsigned char out[8] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 2, outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || outLeft != 4) return 0;
  return uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 | uint32_t(out[3]) << 24;
}

}  // namespace

bool WriteFonts(const DemoContext& demo) {
  iconv_t cd = iconv_open("UTF-32LE", "EUC-KR");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "mkdata: no EUC-KR converter\n");
    return false;
  }
  datakit::HangulFontSpec han;
  han.glyphs.resize(datakit::kHangulGlyphs);
  int missing = 0;
  for (size_t g = 0; g < datakit::kHangulGlyphs; ++g) {
    uint32_t cp = KsToUnicode(cd, static_cast<unsigned char>(0xB0 + g / 94), static_cast<unsigned char>(0xA1 + g % 94));
    const UniGlyph* glyph = cp ? demo.font.Find(cp) : nullptr;
    if (!glyph || glyph->width != 16) {
      ++missing;
      continue;
    }
    for (size_t row = 0; row < 16; ++row) han.glyphs[g][row] = glyph->rows[row];
  }
  iconv_close(cd);
  if (missing) {
    std::fprintf(stderr, "mkdata: %d Hangul syllables have no glyph\n", missing);
    return false;
  }

  datakit::LatinFontSpec eng;
  eng.glyphs.resize(datakit::kLatinGlyphs);
  // Byte codes are read as Latin-1; the control codes stay blank.
  for (uint32_t c = 0; c < datakit::kLatinGlyphs; ++c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
    const UniGlyph* glyph = demo.font.Find(c);
    if (!glyph || glyph->width != 8) continue;
    for (size_t row = 0; row < 16; ++row) eng.glyphs[c][row] = static_cast<uint8_t>(glyph->rows[row] >> 8);
  }
  return datakit::SaveHangulFont(demo.Path("han.fnt"), han) && datakit::SaveLatinFont(demo.Path("eng.fnt"), eng);
}

}  // namespace mkdata

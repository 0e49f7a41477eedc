/*
 * Reads a Unifont .hex file line by line into a map from code point to glyph, looks glyphs up by
 * code point and decodes UTF-8 text into code points. Load adds to the same map, so a code point
 * that appears again takes its last valid glyph. Find returns a pointer into that map.
 */
#include "tools/mkdata/unifont.h"

#include <fstream>

namespace mkdata {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // Returns -1 for any character that is not a hex digit, which makes the caller reject the line.
  return -1;
}

}  // namespace

bool Unifont::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    uint32_t code = 0;
    // A line that starts with its colon has no code and is rejected. A field of "41" gives code
    // 0x41.
    bool ok = colon > 0;
    for (size_t i = 0; i < colon && ok; ++i) {
      int d = HexDigit(line[i]);
      ok = d >= 0;
      code = code * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
    }
    std::string hex = line.substr(colon + 1);
    while (!hex.empty() && (hex.back() == '\r' || hex.back() == ' ')) hex.pop_back();
    // 32 digits mean 16 rows of 2 digits (8 pixels wide), and 64 mean 16 rows of 4 digits (16
    // pixels wide). Any other length skips the line.
    if (!ok || (hex.size() != 32 && hex.size() != 64)) continue;
    UniGlyph glyph;
    glyph.width = hex.size() == 32 ? 8 : 16;
    const size_t digitsPerRow = glyph.width / 4;
    for (size_t row = 0; row < 16 && ok; ++row) {
      uint32_t bits = 0;
      for (size_t k = 0; k < digitsPerRow; ++k) {
        int d = HexDigit(hex[row * digitsPerRow + k]);
        ok = ok && d >= 0;
        bits = bits * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
      }
      // Narrow rows are shifted left by 8 so that bit 15 is the leftmost pixel at both widths:
      // 0x3C becomes 0x3C00.
      glyph.rows[row] = static_cast<uint16_t>(glyph.width == 8 ? bits << 8 : bits);
    }
    if (ok) glyphs_[code] = glyph;
  }
  // Also returns false when the file opens but no line yields a glyph.
  return !glyphs_.empty();
}

const UniGlyph* Unifont::Find(uint32_t codePoint) const {
  auto it = glyphs_.find(codePoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

std::u32string FromUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // extra is the number of continuation bytes, read from the lead byte's high bits: 0xE2 gives
    // 2, and a stray continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // A lead byte whose sequence would run past the end of the text becomes '?'.
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= text.size())) {
      out.push_back(U'?');
      ++i;
      continue;
    }
    // Masking with 0x3F >> extra keeps the lead byte's payload: 5 bits for extra 1, 4 bits for 2
    // and 3 bits for 3.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = ok && (cc & 0xC0) == 0x80;
      cp = cp << 6 | (cc & 0x3F);
    }
    out.push_back(ok ? cp : U'?');
    // On a bad continuation byte only the lead byte is consumed, so the following byte is decoded
    // afresh.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace mkdata

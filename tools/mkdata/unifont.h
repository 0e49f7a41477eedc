// GNU Unifont glyphs, read from Debian's unifont.hex: 16 rows per glyph, 8 or
// 16 pixels wide.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace mkdata {

struct UniGlyph {
  int width = 8;                    // 8 or 16
  std::array<uint16_t, 16> rows{};  // bit 15 is the leftmost pixel
  bool Pixel(int x, int y) const { return (rows[static_cast<size_t>(y)] >> (15 - x)) & 1; }
};

class Unifont {
 public:
  // False when the file cannot be read.
  bool Load(const std::string& path);
  // The glyph of a code point, or null.
  const UniGlyph* Find(uint32_t codePoint) const;
  size_t Size() const { return glyphs_.size(); }

 private:
  std::map<uint32_t, UniGlyph> glyphs_;
};

// Where Debian puts the font.
constexpr const char* kUnifontPath = "/usr/share/unifont/unifont.hex";

// Decodes UTF-8 text into code points (invalid bytes become '?').
std::u32string FromUtf8(const std::string& text);

}  // namespace mkdata

// An 8-bit picture in the demo palette, with the few drawing tools the demo
// pictures need: rectangles, discs, gradients and Unifont text at any scale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/unifont.h"

namespace mkdata {

class Canvas {
 public:
  Canvas(int width, int height, uint8_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint8_t At(int x, int y) const;
  void Set(int x, int y, uint8_t colour);
  void Fill(uint8_t colour) { pixels_.assign(pixels_.size(), colour); }
  // Every pixel of colour `from` becomes `to`.
  void Replace(uint8_t from, uint8_t to);
  void Rect(int x, int y, int w, int h, uint8_t colour);
  void Frame(int x, int y, int w, int h, int thickness, uint8_t colour);
  void Disc(int cx, int cy, int r, uint8_t colour);
  void Ellipse(int cx, int cy, int rx, int ry, uint8_t colour);
  // Horizontal bands from `from` to `to` (palette indices counted up or down).
  void VerticalRamp(int y, int h, int from, int to);
  // Text of UTF-8 characters drawn with every font pixel as a scale x scale block.
  void Text(const Unifont& font, int x, int y, const std::string& text, int scale, uint8_t colour);
  // The same with a one-block outline in `outline` around every letter.
  void OutlinedText(const Unifont& font, int x, int y, const std::string& text, int scale, uint8_t colour,
                    uint8_t outline);
  // Centred on x.
  void CentredText(const Unifont& font, int x, int y, const std::string& text, int scale, uint8_t colour,
                   uint8_t outline);
  static int TextWidth(const Unifont& font, const std::string& text, int scale);

  const std::vector<uint8_t>& Pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace mkdata

/*
 * Keeps a row-major grid of 8-bit palette indices and draws into it. Every drawing routine ends in
 * Set, which drops writes outside the grid, so shapes may hang off any edge. Rect is the building
 * block: Frame is four Rects, and text draws each lit glyph pixel as a scale by scale Rect.
 * Outlined text draws the outline colour at eight offsets and then the main colour on top.
 * TextWidth sums the glyph widths so CentredText can move the start left by half.
 */
#include "tools/mkdata/canvas.h"

#include <algorithm>

namespace mkdata {

// Negative sizes clamp to zero and give an empty pixel vector. The product is taken in size_t so
// that large sizes do not overflow int.
Canvas::Canvas(int width, int height, uint8_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

uint8_t Canvas::At(int x, int y) const {
  // Reads outside the grid return 0, the black index.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Canvas::Set(int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = colour;
}

void Canvas::Replace(uint8_t from, uint8_t to) {
  for (uint8_t& p : pixels_)
    if (p == from) p = to;
}

void Canvas::Rect(int x, int y, int w, int h, uint8_t colour) {
  // Both loops are clipped to the canvas first, so Rect(-5, 0, 10, 1) visits only x 0..4.
  for (int yy = std::max(y, 0); yy < std::min(y + h, height_); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, width_); ++xx) Set(xx, yy, colour);
}

void Canvas::Frame(int x, int y, int w, int h, int t, uint8_t colour) {
  // Draws the top, bottom, left and right bands, each t thick, inside the w by h box; the corners
  // are painted twice.
  Rect(x, y, w, t, colour);
  Rect(x, y + h - t, w, t, colour);
  Rect(x, y, t, h, colour);
  Rect(x + w - t, y, t, h, colour);
}

void Canvas::Disc(int cx, int cy, int r, uint8_t colour) { Ellipse(cx, cy, r, r, colour); }

void Canvas::Ellipse(int cx, int cy, int rx, int ry, uint8_t colour) {
  if (rx <= 0 || ry <= 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    for (int dx = -rx; dx <= rx; ++dx) {
      // Inside when (dx/rx)^2 + (dy/ry)^2 <= 1, in integers.
      int64_t lhs = int64_t{dx} * dx * ry * ry + int64_t{dy} * dy * rx * rx;
      // Worked case with rx=2 and ry=1: (2,0) gives 4 <= 4, which is inside, while (2,1) gives 8 >
      // 4, which is outside.
      if (lhs <= int64_t{rx} * rx * ry * ry) Set(cx + dx, cy + dy, colour);
    }
  }
}

void Canvas::VerticalRamp(int y, int h, int from, int to) {
  if (h <= 0) return;
  int steps = std::abs(to - from) + 1;
  for (int yy = 0; yy < h; ++yy) {
    // Spreads the steps evenly over the rows. With from=3, to=5 and h=6, steps=3 and k runs
    // 0,0,1,1,2,2, so the rows get 3,3,4,4,5,5.
    int k = yy * steps / h;
    int colour = from < to ? from + k : from - k;
    Rect(0, y + yy, width_, 1, static_cast<uint8_t>(colour));
  }
}

void Canvas::Text(const Unifont& font, int x, int y, const std::string& text, int scale, uint8_t colour) {
  int pen = x;
  for (char32_t cp : FromUtf8(text)) {
    const UniGlyph* g = font.Find(cp);
    // A missing character falls back to '?'. If that is missing too, the character is skipped and
    // the pen does not move.
    if (!g) g = font.Find(U'?');
    if (!g) continue;
    // Glyphs are always 16 rows high; only the width varies.
    for (int gy = 0; gy < 16; ++gy)
      for (int gx = 0; gx < g->width; ++gx)
        if (g->Pixel(gx, gy)) Rect(pen + gx * scale, y + gy * scale, scale, scale, colour);
    pen += g->width * scale;
  }
}

void Canvas::OutlinedText(const Unifont& font, int x, int y, const std::string& text, int scale, uint8_t colour,
                          uint8_t outline) {
  // Each of the eight neighbours is offset by one scaled block, so the outline is scale pixels
  // thick.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) Text(font, x + dx * scale, y + dy * scale, text, scale, outline);
  Text(font, x, y, text, scale, colour);
}

void Canvas::CentredText(const Unifont& font, int x, int y, const std::string& text, int scale, uint8_t colour,
                         uint8_t outline) {
  int left = x - TextWidth(font, text, scale) / 2;
  // An outline of 0 means no outline, so black cannot be chosen as an outline colour.
  if (outline) {
    OutlinedText(font, left, y, text, scale, colour, outline);
  } else {
    Text(font, left, y, text, scale, colour);
  }
}

int Canvas::TextWidth(const Unifont& font, const std::string& text, int scale) {
  int w = 0;
  for (char32_t cp : FromUtf8(text)) {
    const UniGlyph* g = font.Find(cp);
    // A character the font lacks counts as 8 pixels wide.
    w += (g ? g->width : 8) * scale;
  }
  return w;
}

}  // namespace mkdata

// Bitmap text: Hangul syllables (16x16) and single-byte glyphs (8x16) from the
// two fonts, drawn in one palette index on the current drawing target.
#pragma once

#include <cstdint>

#include "engine/platform/draw_target.h"

// Sets the pixels of the glyph's 1 bits to the colour, top-left at (x, y);
// pixels off the 640x480 target are left out. A glyph number outside the font
// draws nothing.
void DrawHangulGlyph(int x, int y, int colour, int glyph);
void DrawLatinGlyph(int x, int y, int colour, int glyph);

// A zero-terminated string of KS X 1001 two-byte Hangul mixed with single
// bytes. Hangul advances 16 pixels, other bytes 8; a space at the start column
// is dropped; past x 624 the text wraps to the start column, 16 pixels lower.
void DrawString(int x, int y, int colour, const char* text);

// The same onto a given target.
void DrawHangulGlyphTo(const DrawTarget& target, int x, int y, int colour, int glyph);
void DrawLatinGlyphTo(const DrawTarget& target, int x, int y, int colour, int glyph);
void DrawStringTo(const DrawTarget& target, int x, int y, int colour, const char* text);

// The two bitmap fonts: 2,350 Hangul syllables of 16x16 pixels and 256 single-byte
// glyphs of 8x16 pixels. Loaded once at start-up, never freed; blank until then.
#pragma once

#include <cstdint>
#include <string>

constexpr int kHangulGlyphs = 2350;
constexpr int kHangulGlyphBytes = 32;  // 16 rows of 2 bytes, bit 7 leftmost
constexpr int kLatinGlyphs = 256;
constexpr int kLatinGlyphBytes = 16;   // 16 rows of 1 byte, bit 7 leftmost
constexpr int kHangulFontBytes = kHangulGlyphs * kHangulGlyphBytes;  // "han.fnt": 75,200
constexpr int kLatinFontBytes = kLatinGlyphs * kLatinGlyphBytes;     // "eng.fnt": 4,096

// Glyph g is the KS X 1001 syllable with the bytes (0xB0 + g / 94, 0xA1 + g % 94);
// its rows start at HangulFont[g * 32].
extern uint8_t HangulFont[kHangulFontBytes];
// Glyph c (the byte code c) starts at LatinFont[c * 16].
extern uint8_t LatinFont[kLatinFontBytes];

// 1 when the file was opened and read, 0 when it cannot be opened (no message).
// A short file fills what it holds and leaves the rest of the table as it was.
int LoadHangulFont(const std::string& path);
int LoadLatinFont(const std::string& path);

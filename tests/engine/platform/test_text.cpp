// Bitmap text: glyph bits, placement of Latin and Hangul, spaces and wrapping.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/platform/font.h"
#include "engine/platform/text.h"
#include "tests/support/target_buffer.h"

namespace {

// Fonts whose glyphs mark their own origin: a Latin glyph c has the bit
// pattern 0x80 in row 0 and c in row 15; a Hangul glyph g has its top-left
// pixel set and g's low byte in row 15's right half.
class TextTest : public ::testing::Test {
 protected:
  // The fonts are saved before being overwritten and copied back in TearDown, so the loaded fonts
  // are unchanged for other tests.
  void SetUp() override {
    std::memcpy(savedHan_, HangulFont, sizeof savedHan_);
    std::memcpy(savedEng_, LatinFont, sizeof savedEng_);
    std::memset(HangulFont, 0, sizeof HangulFont);
    std::memset(LatinFont, 0, sizeof LatinFont);
    for (int c = 0; c < 256; ++c) {
      LatinFont[c * 16] = 0x80;
      LatinFont[c * 16 + 15] = static_cast<uint8_t>(c);
    }
    for (int g = 0; g < kHangulGlyphs; ++g) {
      HangulFont[g * 32] = 0x80;
      HangulFont[g * 32 + 31] = static_cast<uint8_t>(g);
    }
  }
  void TearDown() override {
    std::memcpy(HangulFont, savedHan_, sizeof savedHan_);
    std::memcpy(LatinFont, savedEng_, sizeof savedEng_);
  }

  // Origins of the glyphs drawn, in reading order: the marks of row 0.
  static std::vector<std::pair<int, int>> Origins(const TargetBuffer& t) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (t.At(x, y) && (y < 15 || !t.At(x, y - 15))) {
          // A glyph's row-15 bits lie 15 rows below its mark; skip those.
          bool isRow15 = false;
          for (const auto& o : out)
            if (o.second == y - 15 && x >= o.first && x < o.first + 16) isRow15 = true;
          if (!isRow15) out.push_back({x, y});
        }
    return out;
  }

  uint8_t savedHan_[kHangulFontBytes];
  uint8_t savedEng_[kLatinFontBytes];
};

TEST_F(TextTest, LatinGlyphSetsItsOneBitsOnly) {
  // Bit 7 is the leftmost pixel, so the bits land at x 10, 12 and 17 of row 23, while 11 and 18
  // keep the background 9.
  LatinFont['Q' * 16 + 3] = 0xA1;  // bits 7, 5 and 0
  TargetBuffer t(9);
  DrawLatinGlyphTo(t.Target(), 10, 20, 42, 'Q');
  EXPECT_EQ(t.At(10, 23), 42);
  EXPECT_EQ(t.At(11, 23), 9);
  EXPECT_EQ(t.At(12, 23), 42);
  EXPECT_EQ(t.At(17, 23), 42);
  EXPECT_EQ(t.At(18, 23), 9);
  EXPECT_EQ(t.At(10, 20), 42);  // the origin mark
}

TEST_F(TextTest, HangulGlyphIsSixteenPixelsWide) {
  // Row r of a Hangul glyph is bytes 2r and 2r + 1: 0x01 in the left byte is pixel 7 (x 107) and
  // in the right byte pixel 15 (x 115); x 116 lies past the 16-pixel width.
  HangulFont[5 * 32 + 2 * 2] = 0x01;      // row 2, pixel 7
  HangulFont[5 * 32 + 2 * 2 + 1] = 0x01;  // row 2, pixel 15
  TargetBuffer t(0);
  DrawHangulGlyphTo(t.Target(), 100, 50, 7, 5);
  EXPECT_EQ(t.At(107, 52), 7);
  EXPECT_EQ(t.At(115, 52), 7);
  EXPECT_EQ(t.At(116, 52), 0);
  DrawHangulGlyphTo(t.Target(), 0, 0, 7, kHangulGlyphs);  // no such glyph
  EXPECT_EQ(t.At(0, 0), 0);
}

TEST_F(TextTest, GlyphsAtTheEdgesAreCutAndNeverWriteOutside) {
  // Both glyphs are made fully set so every cut edge shows. Latin is 8 wide and Hangul 16, so
  // Hangul at -5 ends at column 10; y 470 reaches row 479 and y -10 ends at row 5. The last two
  // spots must not overflow.
  std::memset(LatinFont + 'W' * 16, 0xFF, 16);
  std::memset(HangulFont, 0xFF, 32);
  TargetBuffer t(0);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{636, 100}, {-5, 100}, {300, 470}, {300, -10}, {639, 479},
                                                     {-8, 0}, {640, 0}, {-100000, 5}, {2000000000, 5}}) {
    DrawLatinGlyphTo(t.Target(), x, y, 1, 'W');
    DrawHangulGlyphTo(t.Target(), x, y, 1, 0);
  }
  EXPECT_TRUE(t.GuardsIntact());
  EXPECT_EQ(t.At(639, 100), 1);
  EXPECT_EQ(t.At(10, 100), 1);   // Hangul at -5 reaches column 10
  EXPECT_EQ(t.At(11, 100), 0);
  EXPECT_EQ(t.At(300, 479), 1);
  EXPECT_EQ(t.At(300, 5), 1);
  EXPECT_EQ(t.At(300, 6), 0);
}

struct PlaceCase {
  const char* name;
  const char* text;
  int x, y;
  std::vector<std::pair<int, int>> origins;
};

class TextPlaceTest : public TextTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(TextPlaceTest, PutsEachGlyphWhereItBelongs) {
  const PlaceCase& c = GetParam();
  TargetBuffer t(0);
  DrawStringTo(t.Target(), c.x, c.y, 5, c.text);
  EXPECT_EQ(Origins(t), c.origins);
  EXPECT_TRUE(t.GuardsIntact());
}

std::string Many(char ch, int n) { return std::string(static_cast<size_t>(n), ch); }
const std::string kLong = Many('A', 66);
// 66 A's fill the row to x 620; the two spaces after the wrap are dropped like leading ones and B
// starts the next line at x 100, 16 rows down.
const std::string kWrapSpaces = Many('A', 66) + "  B";

// As the table shows, Latin glyphs advance 8 and Hangul 16, spaces at the start of a line are
// dropped without advancing, an unknown two-byte code advances 16 without drawing, and a lead byte
// with no trail ends the string.
INSTANTIATE_TEST_SUITE_P(
    Table, TextPlaceTest,
    ::testing::Values(
        PlaceCase{"LeadingSpacesVanish", "  AB", 100, 10, {{100, 10}, {108, 10}}},
        PlaceCase{"InnerSpaceAdvances", "A B", 100, 10, {{100, 10}, {116, 10}}},
        PlaceCase{"HangulAdvancesSixteen", "\xB0\xA1" "A\xB0\xA2", 40, 10, {{40, 10}, {56, 10}, {64, 10}}},
        PlaceCase{"UnknownCodeDrawsNothingButAdvances", "\xA1\xA1" "A", 40, 10, {{56, 10}}},
        PlaceCase{"LeadByteAtTheEndStops", "A\xB0", 40, 10, {{40, 10}}},
        PlaceCase{"ControlBytesAreGlyphs", "\x01\x0A", 40, 10, {{40, 10}, {48, 10}}},
        // 66 glyphs from 100: the 66th starts at 620; x 628 > 624 wraps.
        PlaceCase{"WrapsBackToTheStartColumn", kLong.c_str(), 100, 10,
                  [] {
                    std::vector<std::pair<int, int>> o;
                    for (int i = 0; i < 66; ++i) o.push_back({100 + 8 * i, 10});
                    return o;
                  }()},
        PlaceCase{"SpacesAfterAWrapVanishToo", kWrapSpaces.c_str(), 100, 10,
                  [] {
                    std::vector<std::pair<int, int>> o;
                    for (int i = 0; i < 66; ++i) o.push_back({100 + 8 * i, 10});
                    o.push_back({100, 26});
                    return o;
                  }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, StartsFarOffTheScreenDrawNothingAndDoNotOverflow) {
  TargetBuffer t(0);
  const std::string text(300, 'A');
  // Starts near the int limits would overflow if the advance were simply added; nothing may be
  // drawn and the guards must hold.
  DrawStringTo(t.Target(), 2147483647, 2147483600, 1, text.c_str());
  DrawStringTo(t.Target(), -2147483647 - 1, -2147483647 - 1, 1, "\xB0\xA1 A B");
  EXPECT_EQ(t.Picture(), std::vector<uint8_t>(640 * 480, 0));
  EXPECT_TRUE(t.GuardsIntact());
}

TEST_F(TextTest, StringGoesToTheCurrentTarget) {
  TargetBuffer t(0);
  // DrawString draws into the target set here; after it is cleared, the second call must do
  // nothing.
  SetFixedDrawTarget(t.Target().pixels, t.Target().pitch);
  DrawString(10, 10, 3, "A");
  SetFixedDrawTarget(nullptr, 0);
  EXPECT_EQ(t.At(10, 10), 3);
  DrawString(10, 10, 3, "A");  // no target: nothing, no crash
}

}  // namespace

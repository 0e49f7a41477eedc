/*
 * Tests the loading of the Latin and Hangul font files into the global LatinFont and HangulFont
 * tables. The fixture copies both tables after ResetEngineGlobals and copies them back in
 * TearDown, so each test may overwrite them freely. The cases cover where hand-written bytes land,
 * a short file replacing only its own prefix, a longer file ignored past the table size, and a
 * missing file returning 0 and changing nothing. Every test that checks message boxes expects
 * none.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/font.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/font_writer.h"

namespace {

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    std::memcpy(savedHan_, HangulFont, sizeof savedHan_);
    std::memcpy(savedEng_, LatinFont, sizeof savedEng_);
  }
  void TearDown() override {
    std::memcpy(HangulFont, savedHan_, sizeof savedHan_);
    std::memcpy(LatinFont, savedEng_, sizeof savedEng_);
  }
  ScratchDir dir{"font"};

 private:
  uint8_t savedHan_[kHangulFontBytes];
  uint8_t savedEng_[kLatinFontBytes];
};

}  // namespace

TEST_F(FontFileTest, TablesHaveTheFileSizes) {
  EXPECT_EQ(sizeof HangulFont, 75200u);
  EXPECT_EQ(sizeof LatinFont, 4096u);
}

TEST_F(FontFileTest, HandWrittenBytesLandInTheirGlyphs) {
  // Hangul glyphs are 32 bytes, two per row, at index (lead - 0xB0) * 94 + (trail - 0xA1): for
  // 0xC8FE that is 24 * 94 + 93 = 2349, the last of the 2350 glyphs that fill 75200 bytes, and
  // byte 31 is the right half of row 15.
  std::string han(75200, '\0');
  han[0] = '\x80';                 // glyph 0 (0xB0A1), row 0, leftmost pixel
  han[2349 * 32 + 31] = '\x01';    // glyph 2349 (0xC8FE), row 15, rightmost pixel
  ScratchDir::Write("han.fnt", han);
  std::string eng(4096, '\0');
  // Latin glyphs are 16 bytes, one per row, so row 3 of 'A' is byte 65 * 16 + 3 = 1043.
  eng['A' * 16 + 3] = '\x7E';
  ScratchDir::Write("eng.fnt", eng);
  EXPECT_EQ(LoadHangulFont("han.fnt"), 1);
  EXPECT_EQ(LoadLatinFont("eng.fnt"), 1);
  EXPECT_EQ(HangulFont[0], 0x80);
  EXPECT_EQ(HangulFont[(0xC8 - 0xB0) * 94 * 32 + (0xFE - 0xA1) * 32 + 31], 0x01);
  EXPECT_EQ(LatinFont[65 * 16 + 3], 0x7E);
  EXPECT_EQ(LatinFont[65 * 16 + 2], 0);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(FontFileTest, ShortLongAndMissingFiles) {
  datakit::LatinFontSpec eng;
  eng.glyphs.resize(256);
  // Every row of glyph c holds c | 1: glyph 7 gives 7 at byte 112, glyph 255 gives 255 at byte
  // 4095, and glyph 6 also gives 7.
  for (int c = 0; c < 256; ++c) eng.glyphs[c].fill(static_cast<uint8_t>(c | 1));
  ASSERT_TRUE(datakit::SaveLatinFont("full.fnt", eng));
  eng.truncateTo = 100;
  ASSERT_TRUE(datakit::SaveLatinFont("short.fnt", eng));
  // With truncateTo at SIZE_MAX the whole 4096-byte table is expected, then 904 bytes of 0xAB are
  // appended that the load must ignore.
  std::vector<uint8_t> longer = datakit::WriteLatinFont(datakit::LatinFontSpec{eng.glyphs, SIZE_MAX});
  longer.resize(5000, 0xAB);
  ScratchDir::Write("long.fnt", longer);

  // Each case first fills LatinFont with 0x5A, so 0x5A in a result marks a byte the file did not
  // supply; FULL.FNT expects full.fnt to be found under a name of different case.
  struct Case {
    const char* file;
    int result;
    int glyph7Row0;    // byte 112
    int glyph255Row15; // byte 4095
  } cases[] = {
      {"full.fnt", 1, 7, 255},
      {"short.fnt", 1, 0x5A, 0x5A},  // the rest of the table stays as it was
      {"long.fnt", 1, 7, 255},
      {"FULL.FNT", 1, 7, 255},
  };
  for (const Case& c : cases) {
    std::memset(LatinFont, 0x5A, sizeof LatinFont);
    EXPECT_EQ(LoadLatinFont(c.file), c.result) << c.file;
    EXPECT_EQ(LatinFont[112], c.glyph7Row0) << c.file;
    EXPECT_EQ(LatinFont[4095], c.glyph255Row15) << c.file;
  }
  // A short file loaded over a full table replaces only what it holds.
  ASSERT_EQ(LoadLatinFont("full.fnt"), 1);
  EXPECT_EQ(LoadLatinFont("short.fnt"), 1);
  // Bytes 99 and 100 both lie in glyph 6 (bytes 96 to 111): 99 comes from the short file and 100
  // is left from the full one, and each reads 6 | 1 = 7.
  EXPECT_EQ(LatinFont[99], 6 | 1);
  EXPECT_EQ(LatinFont[100], 6 | 1);
  EXPECT_EQ(LatinFont[4095], 255);
  std::string han(75200, '\x11');
  ScratchDir::Write("han.fnt", han);
  ScratchDir::Write("hanshort.fnt", std::string(40, '\x22'));
  ASSERT_EQ(LoadHangulFont("han.fnt"), 1);
  EXPECT_EQ(LoadHangulFont("hanshort.fnt"), 1);
  EXPECT_EQ(HangulFont[39], 0x22);
  EXPECT_EQ(HangulFont[40], 0x11);
  EXPECT_EQ(HangulFont[75199], 0x11);

  std::memset(LatinFont, 0x5A, sizeof LatinFont);
  EXPECT_EQ(LoadLatinFont("gone.fnt"), 0);
  EXPECT_EQ(LatinFont[0], 0x5A);  // a missing file changes nothing
  EXPECT_EQ(LoadHangulFont("gone.fnt"), 0);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(FontFileTest, HangulWriterPlacesSyllablesInCodeOrder) {
  datakit::HangulFontSpec spec;
  spec.glyphs.resize(datakit::kHangulGlyphs);
  // For lead 0xC7 and trail 0xD1 the glyph starts at (23 * 94 + 48) * 32 = 70720; each 16-bit row
  // is expected high byte first, so 0x8001 gives 0x80, 0x01 and row 15's 0x1234 lands at bytes 30
  // and 31.
  int g = datakit::HangulGlyphIndex(0xC7, 0xD1);  // the syllable "han"
  spec.glyphs[g][0] = 0x8001;
  spec.glyphs[g][15] = 0x1234;
  ASSERT_TRUE(datakit::SaveHangulFont("han.fnt", spec));
  EXPECT_EQ(std::filesystem::file_size("han.fnt"), 75200u);
  ASSERT_EQ(LoadHangulFont("han.fnt"), 1);
  size_t at = static_cast<size_t>((0xC7 - 0xB0) * 94 + (0xD1 - 0xA1)) * 32;
  EXPECT_EQ(HangulFont[at], 0x80);
  EXPECT_EQ(HangulFont[at + 1], 0x01);
  EXPECT_EQ(HangulFont[at + 30], 0x12);
  EXPECT_EQ(HangulFont[at + 31], 0x34);
  EXPECT_EQ(HangulFont[at + 32], 0);
}

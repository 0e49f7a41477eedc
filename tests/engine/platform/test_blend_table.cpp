// The translucency table: nearest palette colour to a 70/30 mix.
#include <gtest/gtest.h>

#include "engine/platform/blend_table.h"
#include "engine/platform/game_palette.h"

namespace {

// Saves and restores the global palette around each test, so the ramps set here do not reach other
// tests.
class BlendTableTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = TheGamePalette; }
  void TearDown() override { TheGamePalette = saved_; }
  static void Grey(int index, int level) {
    // Sets one master entry to an equal-channel grey.
    TheGamePalette.master[index] = PalEntry{uint8_t(level), uint8_t(level), uint8_t(level), 0};
  }
  GamePalette saved_;
};

// The source is drawn at 70 percent over the destination at 30 percent. Both are palette indices,
// and the expected value is the index picked.
struct PickCase {
  const char* name;
  int src, dst;
  int expected;
};

class BlendPickTest : public BlendTableTest, public ::testing::WithParamInterface<PickCase> {};

// A grey ramp: entry k is (k, k, k).
TEST_P(BlendPickTest, PicksTheNearestGreyOfTheRamp) {
  // With a grey ramp, index and level are the same, so the expected index is the mixed level.
  for (int k = 0; k < 256; ++k) Grey(k, k);
  const PickCase& c = GetParam();
  EXPECT_EQ(NearestBlendColour(c.src, c.dst, 0.7f), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, BlendPickTest,
                         ::testing::Values(
                             // 100 * 0.7f is 69.99999..., truncated to 69.
                             PickCase{"HundredOverBlack", 100, 0, 69},
                             PickCase{"BlackOverHundred", 0, 100, 30},
                             PickCase{"SameColour", 200, 200, 200},
                             PickCase{"WhiteOverBlack", 255, 0, 178},
                             PickCase{"BlackOverBlack", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlendTableTest, TiesTakeTheFirstIndex) {
  // Every other entry is 255, far from the mix, so only the entries set below compete.
  for (int k = 0; k < 256; ++k) Grey(k, 255);
  Grey(7, 68);   // 69 - 1
  Grey(3, 70);   // 69 + 1: as near as entry 7, and first
  Grey(200, 0);
  Grey(100, 100);
  // Source grey 100 and destination grey 0 mix to 69. Entries 3 and 7 are both 1 away, and the
  // lower index wins.
  EXPECT_EQ(NearestBlendColour(100, 200, 0.7f), 3);
  Grey(2, 70);  // an equal colour earlier still
  // An exact match at an even lower index wins outright.
  EXPECT_EQ(NearestBlendColour(100, 200, 0.7f), 2);
}

TEST_F(BlendTableTest, BuiltTableAndSpanUseDstTimes256PlusSrc) {
  for (int k = 0; k < 256; ++k) Grey(k, k);
  // Fills TheBlendTable for every destination and source pair, which BlendSpan then reads.
  BuildBlendTable(0.7f);
  EXPECT_EQ(TheBlendTable[0 * 256 + 100], 69);  // 100 over 0
  EXPECT_EQ(TheBlendTable[100 * 256 + 0], 30);  // 0 over 100
  uint8_t dst[3] = {0, 100, 50};
  const uint8_t src[3] = {100, 0, 50};
  // Blends in place: each destination byte becomes the table entry at its own value times 256 plus
  // the source byte.
  BlendSpan(dst, src, 3);
  EXPECT_EQ(dst[0], 69);
  EXPECT_EQ(dst[1], 30);
  EXPECT_EQ(dst[2], 50);
}

}  // namespace

// The three number sets of the status display: widths, one sprite frame per
// character with its top-left corner at the pen, and the three alignments.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/res/spr.h"
#include "game/screens/stage/number_draw.h"
#include "tests/support/target_buffer.h"

namespace {

// Expected widths of one value in the normal, small and large sets; the name becomes the test's
// suffix through the name generator below.
struct WidthCase {
  const char* name;
  int32_t value;
  int normal, small, large;
};

class NumberWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(NumberWidths, SumOfTheAdvancesOfEachSet) {
  const WidthCase& c = GetParam();
  EXPECT_EQ(NumberWidth(c.value), c.normal);
  EXPECT_EQ(SmallNumberWidth(c.value), c.small);
  EXPECT_EQ(LargeNumberWidth(c.value), c.large);
}

// The cases imply these advances: normal digits 25 but '1' 20, with '-' 25; small digits 20, '1'
// 17, '-' 20; large digits 35, '1' 25, '-' 35. For example, INT32_MIN draws as "-2147483648", so
// its large width is 35 + 25 + 9 × 35 = 375.
INSTANTIATE_TEST_SUITE_P(Values, NumberWidths,
                         ::testing::Values(WidthCase{"Zero", 0, 25, 20, 35},
                                           WidthCase{"Hundred", 100, 70, 57, 95},
                                           WidthCase{"Thousand", 1000, 95, 77, 130},
                                           WidthCase{"Eleven", 11, 40, 34, 50},
                                           WidthCase{"MinusOne", -1, 45, 37, 60},
                                           WidthCase{"Int32Min", INT32_MIN, 270, 217, 375}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each set's digits run on from its own '0' frame, so '9' is nine frames past it, and the minus
// sign has a frame of its own.
TEST(NumberFrames, EachSetCountsFromItsOwnCharacter) {
  EXPECT_EQ(NumberFrame('0'), 5);
  EXPECT_EQ(NumberFrame('9'), 14);
  EXPECT_EQ(NumberFrame('-'), 2);
  EXPECT_EQ(SmallNumberFrame('0'), 15);
  EXPECT_EQ(SmallNumberFrame('-'), 12);
  EXPECT_EQ(LargeNumberFrame('0'), 18);
  EXPECT_EQ(LargeNumberFrame('9'), 27);
  EXPECT_EQ(LargeNumberFrame('-'), 15);
}

class NumberDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // Frame f is one pixel of colour f + 100.
    for (int f = 0; f < 40; ++f) spr.frames.push_back(SprFrame{1, 1, {static_cast<uint8_t>(f + 100)}});
    // Forty frames reach past the highest frame these tests use, the large '9' at 27.
    spr.frameCount = 40;
    spr.EncodeFrames();
    // All drawing goes into this buffer until TearDown clears the target, so no later test draws
    // into a buffer that is gone.
    SetFixedDrawTarget(buffer.Target().pixels, buffer.Target().pitch);
  }
  void TearDown() override { SetFixedDrawTarget(nullptr, 0); }
  // The colours drawn on row y, left to right, with their x.
  std::vector<std::pair<int, int>> Row(int y) const {
    // Zero is the buffer's fill, so only drawn pixels are kept, and subtracting 100 turns each
    // colour back into its frame number.
    std::vector<std::pair<int, int>> found;
    for (int x = 0; x < 640; ++x)
      if (buffer.At(x, y) != 0) found.emplace_back(x, buffer.At(x, y) - 100);
    return found;
  }
  CSpr spr;
  TargetBuffer buffer{0};
};

TEST_F(NumberDraw, NormalSetStartsAtThePen) {
  DrawNumber(100, 10, -10, &spr);
  // The '-' (frame 2) sits at the pen, 100; the '1' (frame 6) follows 25 later at 125, and the '0'
  // (frame 5) 20 later at 145.
  EXPECT_EQ(Row(10), (std::vector<std::pair<int, int>>{{100, 2}, {125, 6}, {145, 5}}));
}

TEST_F(NumberDraw, SmallSetIsCentredWithTheHalfTruncated) {
  DrawSmallNumberCentred(320, 33, 1000, &spr);  // width 77: starts at 320 - 38
  // The '1' (frame 16) advances 17, and then the three '0's (frame 15) follow every 20.
  EXPECT_EQ(Row(33), (std::vector<std::pair<int, int>>{{282, 16}, {299, 15}, {319, 15}, {339, 15}}));
}

TEST_F(NumberDraw, LargeSetEndsAtThePen) {
  DrawLargeNumberRight(590, 130, 11, &spr);  // width 50
  EXPECT_EQ(Row(130), (std::vector<std::pair<int, int>>{{540, 19}, {565, 19}}));
  DrawLargeNumberRight(600, 200, INT32_MIN, &spr);  // width 375: starts at 225
  const auto row = Row(200);
  ASSERT_EQ(row.size(), 11u);
  EXPECT_EQ(row.front(), (std::pair<int, int>{225, 15}));  // '-'
  EXPECT_EQ(row[1], (std::pair<int, int>{260, 20}));        // '2'
  EXPECT_EQ(row[2], (std::pair<int, int>{295, 19}));        // '1', then 25 on
  EXPECT_EQ(row[3], (std::pair<int, int>{320, 22}));        // '4'
  // The last '8' starts at 565 = 600 − 35, so the advances end exactly at the pen.
  EXPECT_EQ(row.back(), (std::pair<int, int>{565, 26}));    // '8'
  EXPECT_TRUE(buffer.GuardsIntact());
}

// A null sprite, a pen far to the left, and pens near INT32_MIN and INT32_MAX all leave row 10
// empty and the guards intact.
TEST_F(NumberDraw, NoSpriteOrFarPensDrawNothingOutside) {
  DrawNumber(100, 10, 5, nullptr);
  DrawNumber(-100000, 10, 5, &spr);
  DrawLargeNumberRight(INT32_MIN + 10, 10, 123, &spr);
  DrawSmallNumberCentred(INT32_MAX, 10, INT32_MIN, &spr);
  EXPECT_TRUE(Row(10).empty());
  EXPECT_TRUE(buffer.GuardsIntact());
}

}  // namespace

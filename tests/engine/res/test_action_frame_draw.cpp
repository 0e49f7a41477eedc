// Drawing one animation frame for menus and status displays: every part in
// order, opaque and never mirrored; numbers outside the files draw nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "tests/support/target_buffer.h"

namespace {

class ActionFrameDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Frame 0: 4x2 of colour 7; frame 1: 2x2 of colour 9.
    spr.frames = {SprFrame{4, 2, std::vector<uint8_t>(8, 7)}, SprFrame{2, 2, std::vector<uint8_t>(4, 9)}};
    spr.frameCount = 2;
    spr.EncodeFrames();
    ActionFrame f;
    f.parts = {FramePart{-4, -2, 0}, FramePart{1, -1, 1}, FramePart{0, 0, 99}, FramePart{0, 0, -1}};
    f.partCount = 4;
    ActionList list;
    list.frames = {f, ActionFrame{}};
    list.frameCount = 2;
    act.actions = {list};
    act.actionCount = 1;
    SetFixedDrawTarget(buffer.Target().pixels, buffer.Target().pitch);
  }
  void TearDown() override { SetFixedDrawTarget(nullptr, 0); }

  CSpr spr;
  CAct act;
  TargetBuffer buffer{0};
};

TEST_F(ActionFrameDrawTest, DrawsThePartsInOrderAroundThePoint) {
  DrawActionFrame(100, 50, &act, &spr, 0, 0);
  EXPECT_EQ(buffer.At(96, 48), 7);
  EXPECT_EQ(buffer.At(99, 49), 7);
  EXPECT_EQ(buffer.At(101, 49), 9);  // the later part covers the earlier one
  EXPECT_EQ(buffer.At(102, 50), 9);
  EXPECT_EQ(buffer.At(100, 50), 0);
  EXPECT_EQ(buffer.At(95, 48), 0);
}

TEST_F(ActionFrameDrawTest, NumbersOutsideTheFilesAndEmptyFramesDrawNothing) {
  const std::vector<uint8_t> before = buffer.Picture();
  DrawActionFrame(100, 50, &act, &spr, 0, 1);  // a frame without parts
  DrawActionFrame(100, 50, &act, &spr, 1, 0);
  DrawActionFrame(100, 50, &act, &spr, -1, 0);
  DrawActionFrame(100, 50, &act, &spr, 0, 2);
  DrawActionFrame(100, 50, nullptr, &spr, 0, 0);
  DrawActionFrame(100, 50, &act, nullptr, 0, 0);
  CSpr empty;
  empty.EncodeFrames();
  DrawActionFrame(100, 50, &act, &empty, 0, 0);
  EXPECT_EQ(buffer.Picture(), before);
}

TEST_F(ActionFrameDrawTest, FramesAtTheScreenEdgesAreCut) {
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {639, 479}, {-3, 240}, {642, 240}, {320, -1},
                                                     {320, 481}, {-2147483647, 5}, {2147483647, 5}}) {
    DrawActionFrame(x, y, &act, &spr, 0, 0);
  }
  EXPECT_TRUE(buffer.GuardsIntact());
  EXPECT_EQ(buffer.At(1, 0), 9);  // the lower row of the second part of the frame at (0, 0)
  EXPECT_EQ(buffer.At(0, 0), 0);
  EXPECT_EQ(buffer.At(638, 478), 7);  // the first part of the frame at (639, 479)
}

}  // namespace

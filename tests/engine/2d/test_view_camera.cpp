// The views' camera: steps toward the target, clamps to the map, parallax
// ratios, autoscroll and the camera lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/dview_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/2d/view_2d.h"
#include "tests/fixtures/view_setup.h"
#include "tests/fixtures/view_scene.h"

namespace {

// One camera step from a start scroll toward a target; map and view sizes are in 32-pixel cells,
// while the target and scroll are in pixels.
struct CameraCase {
  const char* name;
  int mapW, mapH;  // cells
  int viewW, viewH;
  float tx, ty;
  bool mirrored;
  // The scroll before the single UpdateCamera call, and the scroll expected after it.
  int startX, startY;
  int wantX, wantY;
};

class CameraTest : public ViewScene, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraTest, ClosesPartOfTheDistanceAndStaysOnTheMap) {
  const CameraCase& c = GetParam();
  CMap map;
  MakeMap(map, c.mapW, c.mapH, [](int, int) { return 0; });
  C2dView view;
  InitView(view, {.map = &map, .width = c.viewW, .height = c.viewH});
  view.scrollX = c.startX;
  view.scrollY = c.startY;
  C2dActor* hero = AddActor(nullptr, 0, c.tx, c.ty, 1.0f);
  hero->mirrored = c.mirrored;
  view.SetTarget(hero);
  // One call moves the scroll by the remaining distance divided by 16 across and by 10 down,
  // truncated, then clamps it to 0..(map − view) × 32. For example, 516 − 80 − 320 − 100 = 16
  // moves it one pixel, and 15 leaves it where it was.
  view.UpdateCamera();
  EXPECT_EQ(view.scrollX, c.wantX);
  EXPECT_EQ(view.scrollY, c.wantY);
}

// Mirrored adds the 80-pixel look-ahead instead of subtracting it, so (1000 + 80 − 320) / 16 = 47.
// A target at 483 gives −17 / 16 = −1. The right-end clamps are (30 − 20) × 32 = 320 and (200 −
// 20) × 32 = 5760.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraTest,
    ::testing::Values(
        // (1000 - 80 - 320 - 0) / 16 = 37; (300 - 300) / 10 = 0.
        CameraCase{"FarTargetMoves37", 200, 20, 20, 15, 1000.f, 300.f, false, 0, 0, 37, 0},
        CameraCase{"MirroredLooksAhead", 200, 20, 20, 15, 1000.f, 300.f, true, 0, 0, 47, 0},
        CameraCase{"LastFifteenPixelsStay", 200, 20, 20, 15, 515.f, 300.f, false, 100, 0, 100, 0},
        CameraCase{"SixteenMoveOne", 200, 20, 20, 15, 516.f, 300.f, false, 100, 0, 101, 0},
        CameraCase{"NegativeTruncatesTowardZero", 200, 20, 20, 15, 483.f, 300.f, false, 100, 0, 99, 0},
        CameraCase{"VerticalTenth", 200, 40, 20, 15, 400.f, 400.f, false, 0, 0, 0, 10},
        CameraCase{"NarrowMapKeepsZero", 10, 10, 20, 15, 1000.f, 1000.f, false, 0, 0, 0, 0},
        CameraCase{"ClampsAtTheRightEnd", 30, 20, 20, 15, 5000.f, 300.f, false, 300, 0, 320, 0},
        CameraCase{"ClampsAtTheLeftEnd", 200, 20, 20, 15, -5000.f, 300.f, false, 10, 0, 0, 0},
        CameraCase{"HugePositionSaturates", 200, 20, 20, 15, 3e38f, 300.f, false, 0, 0, 5760, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// After Init with no map there is nothing to scroll over, so any scroll is clamped to 0.
TEST_F(ViewScene, WithoutTargetOrMapTheScrollIsClampedOnly) {
  C2dView view;
  view.Init();
  view.scrollX = 500;
  view.UpdateCamera();  // no map: pinned at 0
  EXPECT_EQ(view.scrollX, 0);
}

// The OnEvent call sets the camera lock. Once it is set, neither the target, the scroll nor the
// autoscroll counter moves, so all three stay at 0.
TEST_F(ViewScene, LockedCameraMovesNothingNotEvenTheAutoscroll) {
  CMap map;
  MakeMap(map, 200, 20, [](int, int) { return 0; });
  C2dTView view;
  InitView(view, {.map = &map, .backMap = &map});
  view.autoscroll = 1;
  view.autoscrollWrap = 100;
  view.SetTarget(AddActor(nullptr, 0, 1000.f, 300.f, 1.f));
  view.OnEvent(nullptr, 0, 1, 0, 0);
  view.UpdateCamera();
  EXPECT_EQ(view.scrollX, 0);
  EXPECT_EQ(view.backX, 0);
  EXPECT_EQ(view.autoscrollCounter, 0);
}

// Clearing the context deletes the target actor. The camera has to drop it rather than read it, so
// the scroll stays at 0.
TEST_F(ViewScene, TargetDeletedFromTheContextIsForgotten) {
  CMap map;
  MakeMap(map, 200, 20, [](int, int) { return 0; });
  C2dView view;
  InitView(view, {.map = &map});
  view.SetTarget(AddActor(nullptr, 0, 1000.f, 300.f, 1.f));
  context->Clear();
  view.UpdateCamera();
  EXPECT_EQ(view.scrollX, 0);
}

TEST_F(ViewScene, ParallaxLayersFollowTheMiddleScrollByTheirRatios) {
  CMap wide, backMap, frontMap;
  MakeMap(wide, 200, 40, [](int, int) { return 0; });
  MakeMap(backMap, 25, 40, [](int, int) { return 0; });
  MakeMap(frontMap, 400, 40, [](int, int) { return 0; });
  C2dTView view;
  InitView(view, {.map = &wide, .backMap = &backMap, .frontMap = &frontMap});
  view.scrollX = 1000;
  view.scrollY = 100;
  view.backRatioX = 0.5;
  view.backRatioY = 0.25;
  view.frontRatioX = 1.5;
  view.frontRatioY = 1.0;
  view.UpdateCamera();
  EXPECT_EQ(view.backX, 160);  // 500 clamped to (25 - 20) * 32
  EXPECT_EQ(view.backY, 25);
  EXPECT_EQ(view.frontX, 1500);
  EXPECT_EQ(view.frontY, 100);

  // C2dDView has a front layer as well, which follows at 64 × 0.5 = 32.
  C2dDView dview;
  InitView(dview, {.map = &wide, .frontMap = &backMap});
  dview.scrollX = 64;
  dview.frontRatioX = 0.5;
  dview.UpdateCamera();
  EXPECT_EQ(dview.frontX, 32);
  EXPECT_EQ(dview.frontY, 0);
}

// Each tick adds one to the counter, and the back layer shows counter / autoscroll, so with 4 it
// first reaches 1 on the fourth call. When the counter hits autoscroll × wrap = 400, it resets
// after this tick's value has been used.
TEST_F(ViewScene, AutoscrollRunsToTheWrapAndStartsAgain) {
  CMap wide;
  MakeMap(wide, 200, 20, [](int, int) { return 0; });
  C2dTView view;
  InitView(view, {.map = &wide, .backMap = &wide});
  view.autoscroll = 4;
  view.autoscrollWrap = 100;
  std::vector<int> xs;
  for (int tick = 0; tick < 404; ++tick) {
    view.UpdateCamera();
    xs.push_back(view.backX);
  }
  EXPECT_EQ((std::vector<int>(xs.begin(), xs.begin() + 5)), (std::vector<int>{0, 0, 0, 1, 1}));
  EXPECT_EQ(xs[398], 99);
  EXPECT_EQ(xs[399], 100);  // counter 400: wraps, keeps this tick's value
  EXPECT_EQ(xs[400], 0);    // counter 1 again
  EXPECT_EQ(xs[403], 1);
}

}  // namespace

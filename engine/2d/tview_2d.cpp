/*
 * Runs the stage view with three layers. Init takes the back and front tile sets and maps, their
 * parallax ratios and the autoscroll settings from the current frame. Each tick UpdateCamera
 * derives the back and front scroll from the middle camera. Draw paints the back layer, then the
 * actor bands and keyed layers, and Exit drops the layer pointers.
 */
#include "engine/2d/tview_2d.h"

#include <cstdint>
#include <new>

#include "engine/2d/actor_draw.h"
#include "engine/core/frame.h"
#include "engine/core/resource_table.h"
#include "engine/core/saturate.h"
#include "engine/platform/screen.h"
#include "engine/res/map.h"
#include "engine/res/tile.h"

static const RegisterClass<C2dTView> kRegister2dTView;

CObject* C2dTView::CreateObject() const { return new (std::nothrow) C2dTView; }

void C2dTView::Init() {
  C2dView::Init();
  backTile = nullptr;
  backMap = nullptr;
  frontTile = nullptr;
  frontMap = nullptr;
  autoscrollCounter = 0;
  // Without a running frame the view keeps the null layers and zero counter set just above.
  // dynamic_cast yields null for a resource of another class, and a layer whose tile or map is
  // null draws nothing.
  if (!CurrentFrame) return;
  const CFrame& f = *CurrentFrame;
  backTile = dynamic_cast<CTile*>(f.GetResOfType("backtile"));
  backMap = dynamic_cast<CMap*>(f.GetResOfType("backmap"));
  frontTile = dynamic_cast<CTile*>(f.GetResOfType("fronttile"));
  frontMap = dynamic_cast<CMap*>(f.GetResOfType("frontmap"));
  backRatioX = ParseSettingDouble(f.GetSetting("back_ratiox"));
  backRatioY = ParseSettingDouble(f.GetSetting("back_ratioy"));
  frontRatioX = ParseSettingDouble(f.GetSetting("front_ratiox"));
  frontRatioY = ParseSettingDouble(f.GetSetting("front_ratioy"));
  autoscroll = f.GetSettingInt("autoscroll");
  autoscrollDir = f.GetSettingInt("autoscrolldir");
  autoscrollWrap = f.GetSettingInt("autoscrollwrap");
}

void C2dTView::Exit() {
  C2dView::Exit();
  backTile = nullptr;
  backMap = nullptr;
  frontTile = nullptr;
  frontMap = nullptr;
}

void C2dTView::UpdateCamera() {
  if (cameraLocked) return;
  MoveMiddleCamera();
  int64_t bx;
  if (autoscroll != 0) {
    // The counter stops at INT32_MAX instead of overflowing. With autoscroll 4 and the counter at
    // 10, bx is 2. Once bx reaches autoscrollWrap the counter restarts at 0, but this tick still
    // uses the value it reached.
    if (autoscrollCounter < INT32_MAX) ++autoscrollCounter;
    bx = int64_t(autoscrollCounter) / autoscroll;
    if (bx >= autoscrollWrap) autoscrollCounter = 0;
  } else {
    bx = TruncToInt(scrollX * backRatioX);
  }
  const int64_t by = TruncToInt(scrollY * backRatioY);
  const int64_t fx = TruncToInt(scrollX * frontRatioX);
  const int64_t fy = TruncToInt(scrollY * frontRatioY);
  // A missing map counts as 0 cells, so the limit is negative and the scroll ends at 0. With a
  // 40-wide map and a 20-wide view the limit is 640: scrollX 1600 at ratio 0.5 gives 800, which is
  // cut to 640.
  backX = ClampScroll(bx, backMap ? backMap->width : 0, viewWidth);
  backY = ClampScroll(by, backMap ? backMap->height : 0, viewHeight);
  frontX = ClampScroll(fx, frontMap ? frontMap->width : 0, viewWidth);
  frontY = ClampScroll(fy, frontMap ? frontMap->height : 0, viewHeight);
}

void C2dTView::Draw() {
  const TileLayer back = BackLayer(), middle = MiddleLayer(), front = FrontLayer();
  // The first of these layers that has a tile store decides. Software layers keep the buffer
  // locked for the whole pass; blitted layers leave it unlocked and the bands lock it themselves.
  if (LayersDrawBySoftware(middle, back, front)) {
    TheScreen.LockBackBuffer();
    const DepthMap actors = CollectActorsByDepth();
    DrawBackLayer(back, viewWidth, viewHeight, middle, front);
    DrawBandsAndLayers(actors, middle, front, true);
    TheScreen.UnlockBackBuffer();
    return;
  }
  const DepthMap actors = CollectActorsByDepth();
  DrawBackLayer(back, viewWidth, viewHeight, middle, front);
  DrawBandsAndLayers(actors, middle, front, false);
}

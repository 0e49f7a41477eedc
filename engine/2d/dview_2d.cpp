/*
 * Extends the 2D view with a front tile layer that scrolls at its own ratio of the middle scroll.
 * Init and Exit pick up and drop the frame's front resources. UpdateCamera moves the middle camera
 * and then derives the front scroll from it. Draw gathers the actors by depth and draws the bands
 * and layers, locking the back buffer only when the layers are drawn by software.
 */
#include "engine/2d/dview_2d.h"

#include <cstdint>
#include <new>

#include "engine/2d/actor_draw.h"
#include "engine/core/frame.h"
#include "engine/core/resource_table.h"
#include "engine/core/saturate.h"
#include "engine/platform/screen.h"
#include "engine/res/map.h"
#include "engine/res/tile.h"

static const RegisterClass<C2dDView> kRegister2dDView;

CObject* C2dDView::CreateObject() const { return new (std::nothrow) C2dDView; }

void C2dDView::Init() {
  C2dView::Init();
  frontTile = nullptr;
  frontMap = nullptr;
  if (!CurrentFrame) return;
  frontTile = dynamic_cast<CTile*>(CurrentFrame->GetResOfType("fronttile"));
  frontMap = dynamic_cast<CMap*>(CurrentFrame->GetResOfType("frontmap"));
  frontRatioX = ParseSettingDouble(CurrentFrame->GetSetting("front_ratiox"));
  frontRatioY = ParseSettingDouble(CurrentFrame->GetSetting("front_ratioy"));
}

void C2dDView::Exit() {
  C2dView::Exit();
  frontTile = nullptr;
  frontMap = nullptr;
}

void C2dDView::UpdateCamera() {
  if (cameraLocked) return;
  MoveMiddleCamera();
  // Example: scrollX 200 at ratio 0.5 gives 100. ClampScroll then bounds that against the front
  // map's width, or 0 without a map.
  frontX = ClampScroll(TruncToInt(scrollX * frontRatioX), frontMap ? frontMap->width : 0, viewWidth);
  frontY = ClampScroll(TruncToInt(scrollY * frontRatioY), frontMap ? frontMap->height : 0, viewHeight);
}

void C2dDView::Draw() {
  const TileLayer middle = MiddleLayer(), front = FrontLayer();
  // The last argument tells DrawBandsAndLayers whether the back buffer is already locked.
  if (LayersDrawBySoftware(middle, front)) {
    TheScreen.LockBackBuffer();
    DrawBandsAndLayers(CollectActorsByDepth(), middle, front, true);
    TheScreen.UnlockBackBuffer();
    return;
  }
  DrawBandsAndLayers(CollectActorsByDepth(), middle, front, false);
}

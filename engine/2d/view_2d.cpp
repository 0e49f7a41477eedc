/*
 * Runs the tile-map view with one layer, plus the helpers its layered variants reuse. Init reads
 * the tile set, map, view size and start scroll from the current frame. Each tick the camera eases
 * the scroll toward a target actor, within the map's bounds, and Draw paints the single layer.
 * DrawBandsAndLayers puts the actor depth bands between the keyed layers for the variants.
 */
#include "engine/2d/view_2d.h"

#include <algorithm>
#include <new>

#include "engine/2d/actor_2d.h"
#include "engine/2d/depth_bands.h"
#include "engine/core/frame.h"
#include "engine/core/saturate.h"
#include "engine/platform/screen.h"
#include "engine/res/map.h"
#include "engine/res/tile.h"

static const RegisterClass<C2dView> kRegister2dView;

CObject* C2dView::CreateObject() const { return new (std::nothrow) C2dView; }

void C2dView::Init() {
  CView::Init();
  tile = nullptr;
  map = nullptr;
  if (CurrentFrame) {
    tile = dynamic_cast<CTile*>(CurrentFrame->GetResOfType("tile"));
    map = dynamic_cast<CMap*>(CurrentFrame->GetResOfType("map"));
    viewWidth = std::clamp(CurrentFrame->GetSettingInt("view_width"), 0, kMaxViewWidth);
    viewHeight = std::clamp(CurrentFrame->GetSettingInt("view_height"), 0, kMaxViewHeight);
    // Scrolls are never negative: the grid arithmetic relies on it.
    scrollX = std::clamp(CurrentFrame->GetSettingInt("view_xoffset"), 0, INT32_MAX / 2);
    scrollY = std::clamp(CurrentFrame->GetSettingInt("view_yoffset"), 0, INT32_MAX / 2);
  }
  // These camera values are set even when there is no frame.
  lookAhead = 80;
  anchorX = 320;
  anchorY = 300;
}

void C2dView::Exit() {
  tile = nullptr;
  map = nullptr;
}

void C2dView::MoveMiddleCamera() {
  int64_t dx = 0, dy = 0;
  if (C2dActor* t = target.Get()) {
    const int64_t tx = int64_t(TruncToInt(t->x)) + (t->mirrored ? lookAhead : -lookAhead);
    const int64_t ty = TruncToInt(t->y);
    // Each tick closes a sixteenth of the horizontal gap and a tenth of the vertical one,
    // truncated toward zero. An actor at x 1000, mirrored, gives tx 1080; with scrollX 400 and
    // anchorX 320 the gap is 360, so dx is 22.
    dx = (tx - anchorX - scrollX) / 16;
    dy = (ty - anchorY - scrollY) / 10;
  }
  // The clamp runs even with no target, so the scroll always ends between 0 and the map size minus
  // the view size, in pixels.
  scrollX = ClampScroll(scrollX + dx, map ? map->width : 0, viewWidth);
  scrollY = ClampScroll(scrollY + dy, map ? map->height : 0, viewHeight);
}

void C2dView::UpdateCamera() {
  if (cameraLocked) return;
  MoveMiddleCamera();
}

void C2dView::Draw() {
  const TileLayer layer = MiddleLayer();
  // With no middle store this is false, and the blitter path runs, where DrawPlainLayer returns at
  // once.
  if (LayersDrawBySoftware(layer)) {
    TheScreen.LockBackBuffer();
    DrawPlainLayer(layer, viewWidth, viewHeight);
    TheScreen.UnlockBackBuffer();
    return;
  }
  // The lock refreshes the screen's pointer and pitch; the blitter copies
  // need the buffer unlocked.
  TheScreen.LockBackBuffer();
  TheScreen.UnlockBackBuffer();
  DrawPlainLayer(layer, viewWidth, viewHeight);
  TheScreen.UnlockBackBuffer();
}

void C2dView::DrawBandsAndLayers(const DepthMap& actors, const TileLayer& middle, const TileLayer& front,
                                 bool software) const {
  auto band = [&](int64_t low, int64_t high) {
    if (software) {
      DrawDepthBand(actors, low, high, scrollX, scrollY);
      return;
    }
    TheScreen.LockBackBuffer();
    DrawDepthBand(actors, low, high, scrollX, scrollY);
    TheScreen.UnlockBackBuffer();
  };
  // The order is back band, middle layer, middle band, front layer, front band; each later step
  // paints over the earlier ones.
  band(kBackBandLow, kBackBandHigh);
  DrawKeyedLayer(middle, viewWidth, viewHeight);
  band(kMiddleBandLow, kMiddleBandHigh);
  DrawKeyedLayer(front, viewWidth, viewHeight);
  band(kFrontBandLow, kFrontBandHigh);
}

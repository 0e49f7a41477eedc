/*
 * Draws the one-layer view, then every collected actor in a single band that spans all depths,
 * with the back buffer locked around the actors.
 */
#include "engine/2d/view_2d2.h"

#include <cstdint>
#include <new>

#include "engine/2d/actor_draw.h"
#include "engine/platform/screen.h"

static const RegisterClass<C2dView2> kRegister2dView2;

CObject* C2dView2::CreateObject() const { return new (std::nothrow) C2dView2; }

void C2dView2::Draw() {
  C2dView::Draw();
  const DepthMap actors = CollectActorsByDepth();
  TheScreen.LockBackBuffer();
  DrawDepthBand(actors, INT64_MIN, INT64_MAX, scrollX, scrollY);
  TheScreen.UnlockBackBuffer();
}

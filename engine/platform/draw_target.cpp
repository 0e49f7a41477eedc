/*
 * Picks where drawers write: the fixed frame buffer when set, else the back buffer only while it
 * is locked.
 */
#include "engine/platform/draw_target.h"

#include "engine/platform/screen.h"

namespace {
DrawTarget g_fixed;
}

DrawTarget CurrentDrawTarget() {
  if (g_fixed.pixels) return g_fixed;
  DrawTarget t;
  if (TheScreen.locked && TheScreen.pixels) {
    t.pixels = TheScreen.pixels;
    t.pitch = TheScreen.pitch;
  }
  return t;
}

void SetFixedDrawTarget(uint8_t* pixels, int pitch) {
  g_fixed.pixels = pixels;
  g_fixed.pitch = pixels ? pitch : 0;
}

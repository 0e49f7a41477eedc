// Drawing one animation frame for menus and status displays.
#include <cstdint>

#include "engine/res/act.h"
#include "engine/res/spr.h"

void DrawActionFrame(int x, int y, const CAct* act, const CSpr* spr, int action, int frame) {
  if (!act || !spr) return;
  const ActionFrame* f = act->Frame(action, frame);
  if (!f) return;
  // Far-off positions stay far off instead of wrapping around.
  auto near = [](int64_t v) { return static_cast<int>(v < -(1 << 28) ? -(1 << 28) : v > (1 << 28) ? (1 << 28) : v); };
  for (const FramePart& part : f->parts)
    spr->set.Draw(part.sprFrame, near(int64_t(x) + part.x), near(int64_t(y) + part.y));
}

// Drawing one animation frame for menus and status displays.
#include "engine/res/act.h"
#include "engine/res/spr.h"

void DrawActionFrame(int x, int y, const CAct* act, const CSpr* spr, int action, int frame) {
  if (!act || !spr) return;
  const ActionFrame* f = act->Frame(action, frame);
  if (!f) return;
  for (const FramePart& part : f->parts) spr->set.Draw(part.sprFrame, x + part.x, y + part.y);
}

/*
 * Draws 2D actors through their sprite's RLE frame set and orders them by depth for the views.
 * DrawActorAt picks one of three drawing modes and draws each part of an animated actor's current
 * action frame at its offset. CollectActorsByDepth gathers the context's 2D actors into a multimap
 * by truncated depth. DrawDepthBand walks one key range of that map, turning world positions into
 * screen positions.
 */
#include "engine/2d/actor_draw.h"

#include "engine/2d/actor_2d.h"
#include "engine/core/context.h"
#include "engine/core/saturate.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"

namespace {

enum class Mode { Opaque, Filled, Blended };

void DrawPiece(const CSpr& spr, int i, int x, int y, bool mirrored, Mode mode, uint8_t colour) {
  const RleFrameSet& set = spr.set;
  switch (mode) {
    case Mode::Filled:
      mirrored ? set.DrawFilledMirrored(i, x, y, colour) : set.DrawFilled(i, x, y, colour);
      break;
    case Mode::Blended:
      mirrored ? set.DrawBlendedMirrored(i, x, y) : set.DrawBlended(i, x, y);
      break;
    case Mode::Opaque:
      mirrored ? set.DrawMirrored(i, x, y) : set.Draw(i, x, y);
      break;
  }
}

// Keeps screen positions far from the int limits, so that adding part offsets
// and widths cannot overflow; anything this far away is off screen anyway.
int Near(int64_t v) {
  // 2^28 leaves ample room below the int limit for a part offset plus a piece width.
  constexpr int64_t kLimit = 1 << 28;
  return static_cast<int>(v < -kLimit ? -kLimit : v > kLimit ? kLimit : v);
}

}  // namespace

void DrawActorAt(const C2dActor& a, int ax, int ay) {
  if (a.hidden || !a.spr) return;
  const CSpr& spr = *a.spr;
  // Fill colour wins over translucency: an actor with both set draws filled.
  const Mode mode = a.fillColour ? Mode::Filled : a.translucent ? Mode::Blended : Mode::Opaque;
  const uint8_t colour = static_cast<uint8_t>(a.fillColour);
  const bool mirrored = a.mirrored != 0;
  ax = Near(ax);
  ay = Near(ay);
  if (a.act) {
    const ActionFrame* f = a.act->Frame(a.action, a.frame);
    if (!f) return;
    for (const FramePart& part : f->parts) {
      const SprFrame* piece = spr.Frame(part.sprFrame);
      if (!piece) continue;
      const int px = Near(part.x), py = Near(part.y);
      // Mirrored, the part's offset flips about the actor's x and the piece's right edge lands
      // there: ax 100, part x 10, width 20 draws from 70 to 90.
      if (mirrored)
        DrawPiece(spr, part.sprFrame, ax - px - piece->width, ay + py, true, mode, colour);
      else
        DrawPiece(spr, part.sprFrame, ax + px, ay + py, false, mode, colour);
    }
    return;
  }
  const SprFrame* piece = spr.Frame(a.sprFrame);
  if (!piece) return;
  // Mirrored, a single-frame actor puts its right edge at ax: ax 100, width 20 draws from 80.
  DrawPiece(spr, a.sprFrame, mirrored ? ax - piece->width : ax, ay, mirrored, mode, colour);
}

DepthMap CollectActorsByDepth() {
  DepthMap actors;
  CContext* context = GetContext();
  if (!context) return actors;
  for (CActor* actor : context->Actors())
    if (const C2dActor* a = dynamic_cast<const C2dActor*>(actor)) actors.emplace(TruncToInt(a->depth), a);
  return actors;
}

void DrawDepthBand(const DepthMap& actors, int64_t low, int64_t high, int scrollX, int scrollY) {
  for (const auto& [key, a] : actors) {
    if (key < low || key > high) continue;
    // The difference is taken in 64 bits and then brought near the screen, so a large scroll
    // cannot overflow.
    const int64_t ax = int64_t(TruncToInt(a->x)) - scrollX;
    const int64_t ay = int64_t(TruncToInt(a->y)) - scrollY;
    DrawActorAt(*a, Near(ax), Near(ay));
  }
}

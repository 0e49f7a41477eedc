// The hero's vertical motion with the moving platforms, its check of the
// ground under its feet and of the event areas (exits and doors).
#include <algorithm>

#include "engine/2d/context_2d.h"
#include "engine/2d/tile_layer.h"
#include "engine/2d/view_2d.h"
#include "engine/core/frame.h"
#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "engine/res/map.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/hero/player.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"

// On boarding, the hero stands, or holds-stands, unless dying. It sends the platform EV_STOMP with
// a = 0 and records the platform's x, which the next ticks use to move the hero by the platform's
// motion.
void CPlayer::Board(C2dActor* p) {
  onPlatform = 1;
  airborne = false;
  if (state != PS_DIE) SetState(held ? PS_HOLD_STAND : PS_STAND);
  platform = p;
  p->OnEvent(this, EV_STOMP, 0, 0, 0);
  platformX = p->x;
}

void CPlayer::MoveVertical() {
  C2dContext* context = Get2dContext();
  const float stdGravity = context ? context->stdGravity : 0.0f;
  const float maxGravity = context ? context->maxGravity : 0.0f;
  // y0 is the tick's starting row. The step corrections below never carry the hero past it.
  const float y0 = static_cast<float>(TruncToInt(y));
  if (vy > maxGravity) vy = maxGravity;

  if (onPlatform) {
    C2dActor* under = context ? dynamic_cast<C2dActor*>(context->FindPlatformUnder(this)) : nullptr;
    C2dActor* ridden = platform.Get();
    // A platform that has left the stage carries no one: the hero falls.
    if (!under || !ridden) {
      if (state != PS_DIE) SetState(held ? PS_HOLD_FALL : PS_FALL);
      platform = nullptr;
      onPlatform = 0;
      vy = 0.0f;
      return;
    }
    // Each tick of riding sends EV_STOMP with a = 1. The hero moves by the platform's x change and
    // takes its y: a platform going from 200 to 203 moves the hero 3 pixels right.
    ridden->OnEvent(this, EV_STOMP, 1, 0, 0);
    x += ridden->x - platformX;
    y = ridden->y;
    platformX = ridden->x;
    return;
  }

  if (airborne) {
    y += vy;
    vy += stdGravity;
    // The hero is never moved above the top of the map.
    if (y < 0.0f) y = 0.0f;
    if (vy < 0.0f) {
      // Hitting a ceiling while rising turns the motion into a fall, and the hero is stepped down
      // out of the ceiling, but not below y0.
      if (HitCeiling()) {
        vy = stdGravity;
        while (HitCeiling() && y < y0 && StepDown(y)) {
        }
      }
      return;
    }
    // A platform under a falling hero is boarded first. Board sets airborne to false, and the
    // ground test below can still act in the same tick.
    if (C2dActor* p = context ? dynamic_cast<C2dActor*>(context->FindPlatformUnder(this)) : nullptr) Board(p);
    if (IsSupportedAt(0)) {
      vy = 0.0f;
      airborne = false;
      // Landing in the ground steps the hero up out of it, but no higher than y0.
      while (IsSupportedAt(0) && y > y0 && StepUp(y)) {
      }
    }
    return;
  }

  // A grounded hero inside the ground is stepped up as far as StepUp allows.
  if (IsSupportedAt(0)) {
    while (IsSupportedAt(0) && StepUp(y)) {
    }
    return;
  }
  if (C2dActor* p = context ? dynamic_cast<C2dActor*>(context->FindPlatformUnder(this)) : nullptr) {
    Board(p);
    return;
  }
  // The hero follows a downward slope one pixel at a time, for up to 15 pixels. Past that it
  // starts to fall with vy = stdGravity, from the y already lowered by the 15 probes.
  for (int i = 0; i < 15; ++i) {
    if (IsSupportedAt(1)) return;
    y += 1.0f;
  }
  airborne = true;
  onPlatform = 0;
  vy = stdGravity;
}

void CPlayer::CheckGround() {
  const C2dContext* context = Get2dContext();
  // Reads the map attribute one pixel under the feet: 5 kills, 4 starts a sink, and 3 hurts.
  const int t = context ? context->AttrAt(TruncToInt(x), TruncToInt(static_cast<double>(y) + 1.0)) : 0;
  if (state != PS_DIE && state != PS_SINK_DIE) {
    // Type 5 while sinking ends in the sink death, not the plain death.
    if (t == 5) SetState(state == PS_SINK ? PS_SINK_DIE : PS_DIE);
    if (state != PS_SINK && t == 4) SetState(PS_SINK);
  }
  // Harmful ground hurts as a hit from the hero itself: the knock-back goes right.
  if (t == 3) OnEvent(this, EV_DAMAGE, 1, 0, 0);
}

// Jumps the view to show the hero arriving through a door.
static void JumpCamera(const CPlayer& hero) {
  C2dView* view = CurrentFrame ? dynamic_cast<C2dView*>(CurrentFrame->view) : nullptr;
  if (!view) return;
  const double ahead = hero.facing ? -100.0 : 100.0;
  const int32_t mapWidth = view->map ? view->map->width : 0;
  const int32_t mapHeight = view->map ? view->map->height : 0;
  // The view is placed 320 pixels left of the hero, and 100 more toward the side the hero faces
  // away from. For example, hero x 1000 facing right gives scrollX 580 before clamping.
  view->scrollX = ClampScroll(TruncToInt(static_cast<double>(hero.x) - 320.0 + ahead), mapWidth, view->viewWidth);
  view->scrollY = ClampScroll(TruncToInt(static_cast<double>(hero.y) - 300.0), mapHeight, view->viewHeight);
}

void CPlayer::CheckEventArea() {
  // The door walk ended on an earlier tick. The hero is placed 32 pixels below the target's y,
  // turned to the target's facing, and the view jumps to it.
  if (doorArrival == 1) {
    x = static_cast<float>(doorX);
    y = static_cast<float>(int64_t{doorY} + 32);
    vx = 0.0f;
    Face(doorFacing);
    JumpCamera(*this);
    doorArrival = 0;
    SetState(PS_STAND);
  }
  const C2dContext* context = Get2dContext();
  const ScriptRecord* area = context ? context->FindEventArea(TruncToInt(x), TruncToInt(y)) : nullptr;
  // A dying hero takes no exit and no door.
  if (!area || state == PS_IDLE2 || state == PS_DIE || state == PS_SINK_DIE) return;
  const int32_t kind = area->args[2];
  // An exit keeps the power in GameState. Targets in 0xFFFA..0xFFFE send FM_STAGE_CLEAR to the
  // frame, and any other target loads that stage.
  if (kind == 1) {
    GameState.heroPower = power;
    const int32_t target = area->args[3];
    if (target >= 0xFFFA && target <= 0xFFFE) {
      if (CurrentFrame) CurrentFrame->OnEvent(this, FM_STAGE_CLEAR, 0, 0, 0);
    } else {
      PlayWave("nextstg.wav");
      GotoStage(target);
    }
  } else if (kind == 2 && Button(PB_UP) == BS_PRESSED && !held) {
    doorX = area->args[3];
    doorY = area->args[4];
    doorFacing = area->args[5];
    doorAreaX = area->args[0];
    SetState(PS_DOOR);
  }
}

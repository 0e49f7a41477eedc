// The hero's steps in the water: the dive, the four swimming directions, the
// screw attacks and the leap out. Gravity still acts, but every step sets the
// speeds anew.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/platform/controller.h"
#include "game/actors/base/part.h"
#include "game/actors/hero/player.h"

namespace {

// A swimming direction's answer to the pad: another swimming state, or
// speeds to swim at, re-entering the state at the animation's end.
struct Stroke {
  // Nonzero names the swimming state to switch to; StepWater then ignores the speed fields.
  int32_t next;  // the state to enter, 0: stay
  // Each flag says whether its speed replaces the base speed that the current swimming state set
  // before the lookup. A cleared flag keeps that base speed.
  bool setVx, setVy;
  float vx, vy;
};

// Returned for any pad direction not listed, and used as the starting value: no state change and
// no speed change, so the swim keeps its base speed.
constexpr Stroke kStay{0, false, false, 0.0f, 0.0f};

// Swimming left, any direction with a rightward part turns the swim right. Straight up or down
// switches to vertical swimming. The three left-leaning directions speed up in place: 2.4 on each
// axis for diagonals, 3 for straight left.
Stroke SwimLeft(int d) {
  switch (d) {
    case PD_UP: return {PS_SWIM_UP, false, false, 0, 0};
    case PD_UP_RIGHT: case PD_RIGHT: case PD_DOWN_RIGHT: return {PS_SWIM_RIGHT, false, false, 0, 0};
    case PD_DOWN: return {PS_SWIM_DOWN, false, false, 0, 0};
    case PD_DOWN_LEFT: return {0, true, true, -2.4f, 2.4f};
    case PD_LEFT: return {0, true, false, -3.0f, 0};
    case PD_UP_LEFT: return {0, true, true, -2.4f, -2.4f};
    default: return kStay;
  }
}

Stroke SwimRight(int d) {
  switch (d) {
    case PD_UP: return {PS_SWIM_UP, false, false, 0, 0};
    case PD_UP_RIGHT: return {0, true, true, 2.4f, -2.4f};
    case PD_RIGHT: return {0, true, false, 3.0f, 0};
    case PD_DOWN_RIGHT: return {0, true, true, 2.4f, 2.4f};
    case PD_DOWN: return {PS_SWIM_DOWN, false, false, 0, 0};
    case PD_DOWN_LEFT: case PD_LEFT: case PD_UP_LEFT: return {PS_SWIM_LEFT, false, false, 0, 0};
    default: return kStay;
  }
}

// Swimming up, every direction with a downward part turns into swimming down. Straight sideways
// turns into the side swims. The upward directions speed up in place.
Stroke SwimUp(int d) {
  switch (d) {
    case PD_UP: return {0, false, true, 0, -3.0f};
    case PD_UP_RIGHT: return {0, true, true, 2.4f, -2.4f};
    case PD_UP_LEFT: return {0, true, true, -2.4f, -2.4f};
    case PD_RIGHT: return {PS_SWIM_RIGHT, false, false, 0, 0};
    case PD_DOWN_RIGHT: case PD_DOWN: case PD_DOWN_LEFT: return {PS_SWIM_DOWN, false, false, 0, 0};
    case PD_LEFT: return {PS_SWIM_LEFT, false, false, 0, 0};
    default: return kStay;
  }
}

Stroke SwimDown(int d) {
  switch (d) {
    case PD_UP: case PD_UP_RIGHT: case PD_UP_LEFT: return {PS_SWIM_UP, false, false, 0, 0};
    case PD_RIGHT: return {PS_SWIM_RIGHT, false, false, 0, 0};
    case PD_DOWN_RIGHT: return {0, true, true, 2.4f, 2.4f};
    case PD_DOWN: return {0, false, true, 0, 3.0f};
    case PD_DOWN_LEFT: return {0, true, true, -2.4f, 2.4f};
    case PD_LEFT: return {PS_SWIM_LEFT, false, false, 0, 0};
    default: return kStay;
  }
}

}  // namespace

void CPlayer::StepWater(int32_t s) {
  switch (s) {
    case PS_DIVE:
      // The dive ends only when its animation does, and it always continues as swimming down.
      if (animDone) SetState(PS_SWIM_DOWN);
      return;
    case PS_LEAP:
      if (RightHeld()) {
        // Steering adds 1.5 a tick up to a cap of 4. For example, vx 3.0 becomes 4.5, which is
        // clamped to 4.0.
        vx = std::min(vx + 1.5f, 4.0f);
        Face(1);
      } else if (LeftHeld()) {
        vx = std::max(vx - 1.5f, -4.0f);
        Face(0);
      }
      // Both checks run on every tick, so a tick that is below water and also grounded calls
      // SetState twice, and PS_STAND comes last.
      if (BelowWater()) SetState(PS_DIVE);
      if (!airborne) SetState(PS_STAND);
      return;
    case PS_SWIM_LEFT:
    case PS_SWIM_RIGHT:
    case PS_SWIM_UP:
    case PS_SWIM_DOWN: {
      airborne = true;
      Stroke stroke = kStay;
      int32_t screw = 0;
      switch (s) {
        case PS_SWIM_LEFT:
          // Horizontal swims zero vy and drift at 1.5. Vertical swims set only vy and leave vx as
          // it was.
          vy = 0.0f;
          vx = -1.5f;
          stroke = SwimLeft(Direction());
          screw = PS_SCREW_LEFT;
          break;
        case PS_SWIM_RIGHT:
          vy = 0.0f;
          vx = 1.5f;
          stroke = SwimRight(Direction());
          screw = PS_SCREW_RIGHT;
          break;
        case PS_SWIM_UP:
          vy = -1.5f;
          stroke = SwimUp(Direction());
          screw = PS_SCREW_UP;
          break;
        default:
          vy = 1.5f;
          stroke = SwimDown(Direction());
          screw = PS_SCREW_DOWN;
          break;
      }
      // A new state wins over speeds. A speed stroke restarts its own state each time the
      // animation ends, which keeps the stroke animating.
      if (stroke.next) {
        SetState(stroke.next);
      } else if (stroke.setVx || stroke.setVy) {
        if (stroke.setVx) vx = stroke.vx;
        if (stroke.setVy) vy = stroke.vy;
        if (animDone) SetState(s);
      }
      // Facing is updated after the stroke, even on a tick whose stroke switched the state.
      if (s == PS_SWIM_LEFT) Face(0);
      if (s == PS_SWIM_RIGHT) Face(1);
      // B is checked last, so a screw overrides any state change made earlier in the same tick.
      if (Pressed(PB_B)) SetState(screw);
      return;
    }
    default: {
      // The screws: fast for their first four frames, then slow.
      const bool sideways = s == PS_SCREW_LEFT || s == PS_SCREW_RIGHT;
      if (stateTicks % 5 == 0) {
        const int r1 = Random();
        const int r2 = Random();
        // The bubble's x offset is r1 % 40 - 21. For example, r1 = 45 gives 45 % 40 - 21 = -16.
        SpawnPart(this, sideways ? 23 : 24, PART_BUBBLE, r1 % 40 - 21, -(r2 % 20));
      }
      airborne = true;
      // For example, frames 0 to 3 move at 6 per tick and frame 4 onward at 2, on the one axis the
      // screw runs along.
      const float speed = frame < 4 ? 6.0f : 2.0f;
      if (sideways) {
        vy = 0.0f;
        vx = s == PS_SCREW_LEFT ? -speed : speed;
      } else {
        vx = 0.0f;
        vy = s == PS_SCREW_UP ? -speed : speed;
      }
      if (animDone) {
        static constexpr int32_t kSwimAfter[4] = {PS_SWIM_LEFT, PS_SWIM_RIGHT, PS_SWIM_UP, PS_SWIM_DOWN};
        // The index requires the four screw states to be consecutive from PS_SCREW_LEFT, in the
        // order left, right, up, down, matching this table.
        SetState(kSwimAfter[s - PS_SCREW_LEFT]);
      }
      return;
    }
  }
}

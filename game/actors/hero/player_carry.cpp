// The hero's steps while it grabs, carries, throws and absorbs a monster.
#include <algorithm>

#include "engine/core/context.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/actors/base/part.h"
#include "game/actors/hero/player.h"
#include "game/actors/shots/throw_actor.h"
#include "game/actors/shots/throw_kind.h"

// Makes a CThrow only after ConsumeHeld has set pendingThrow, so a throw whose monster was already
// gone makes none. The flag is cleared before the actor is made, so a second call makes no second
// CThrow, even when creation fails. The CThrow starts 4 pixels below the hands point, facing the
// hero's way, with the held monster's heldKind.
void CPlayer::MakeThrow() {
  if (!pendingThrow) return;
  pendingThrow = 0;
  CContext* context = GetContext();
  CThrow* thrown = context ? dynamic_cast<CThrow*>(context->CreateActor("throw")) : nullptr;
  if (!thrown) return;
  float hx = 0.0f, hy = 0.0f;
  HandsPoint(&hx, &hy);
  thrown->Setup(x + hx, y + hy + 4.0f, facing, heldKind);
}

void CPlayer::StepCarry(int32_t s) {
  switch (s) {
    case PS_GRAB:
      if (animDone) SetState(PS_HOLD_STAND);
      break;
    case PS_HOLD_STAND:
    case PS_HOLD_WALK: {
      const bool walking = s == PS_HOLD_WALK;
      if (airborne) SetState(PS_HOLD_FALL);
      // Walking and standing swap on whether vx is zero: a hold-stand with vx 1.5 becomes a
      // hold-walk. The test uses the state the tick began in, so a later SetState below still
      // overrides it.
      if (walking ? vx == 0.0f : vx != 0.0f) SetState(walking ? PS_HOLD_STAND : PS_HOLD_WALK);
      if (Pressed(PB_A)) {
        PlayWave("jump.wav");
        SetState(PS_HOLD_TAKEOFF);
      }
      if (Pressed(PB_B)) SetState(PS_THROW);
      if (Down(PB_DOWN)) SetState(PS_ABSORB);
      // Standing accelerates by 2 a tick and walking by 1; WalkToward caps the speed at 4 either
      // way.
      const float step = walking ? 1.0f : 2.0f;
      if (RightHeld()) WalkToward(true, step);
      if (LeftHeld()) WalkToward(false, step);
      if (walking) {
        // A dust puff every 10 ticks of the walk while carrying, against every 12 without a
        // monster.
        if (stateTicks % 10 == 0) SpawnPart(this, 4, PART_ONCE_B, 0, 0);
        if (BelowWater()) SetState(PS_DIVE);
      }
      break;
    }
    case PS_HOLD_TAKEOFF:
      TakeOffStep(PS_HOLD_RISE);
      break;
    case PS_HOLD_RISE:
    case PS_HOLD_FALL:
      // The rise turns into a fall as soon as vy points down.
      if (s == PS_HOLD_RISE && vy > 0.0f) SetState(PS_HOLD_FALL);
      // The high speed of F3 does not carry a monster.
      AirControl(4.0f);
      // A carried bird slows the fall while A is down.
      if (held && Down(PB_A) && HeldCarryKind() == TK_BIRD && vy > 3.0f) vy = 3.0f;
      if (Pressed(PB_B)) SetState(PS_AIR_THROW);
      if (!airborne) Landed(PS_HOLD_LAND);
      if (BelowWater()) SetState(PS_DIVE);
      break;
    case PS_HOLD_LAND:
      if (Pressed(PB_A)) {
        PlayWave("jump.wav");
        SetState(PS_HOLD_TAKEOFF);
      }
      if (animDone) SetState(PS_HOLD_STAND);
      break;
    case PS_THROW:
    case PS_AIR_THROW: {
      const bool air = s == PS_AIR_THROW;
      if (air) {
        if (RightHeld()) {
          vx = std::min(vx + 1.5f, 4.0f);
          Face(1);
        } else if (LeftHeld()) {
          vx = std::max(vx - 1.5f, -4.0f);
          Face(0);
        }
      }
      // The monster leaves the stage one tick before its CThrow appears.
      if (stateTicks == (air ? 17 : 13)) ConsumeHeld();
      // If ConsumeHeld found no monster at the tick before, pendingThrow is 0 and nothing is made
      // here.
      if (stateTicks == (air ? 18 : 14)) MakeThrow();
      if (animDone) {
        // holding is cleared again here, so the hero ends the throw empty-handed even if
        // ConsumeHeld never ran.
        holding = 0;
        SetState(air ? PS_FALL : PS_STAND);
      }
      if (!air && BelowWater()) SetState(PS_DIVE);
      break;
    }
    case PS_ABSORB:
      // The absorb lasts until stateTicks passes 50; then PS_TAKE_POWER's set-up turns the monster
      // into the power.
      if (stateTicks > 50) SetState(PS_TAKE_POWER);
      break;
    case PS_TAKE_POWER:
      if (animDone) SetState(PS_STAND);
      break;
    default:
      break;
  }
}

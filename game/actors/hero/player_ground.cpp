// The hero's state machine: the order of one tick, and the steps of standing,
// walking, crouching, jumping, falling, doors, hurts, dying and the stage's end.
// Within a step the tests run in order; a later test sees a state entered by
// an earlier one (its stateTicks, its animation), and the last change counts.
#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/host/host.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "engine/res/act.h"
#include "game/actors/base/part.h"
#include "game/actors/hero/player.h"
#include "game/screens/progress/progress.h"

// SlidePreamble runs before the step of any slide state. Each step receives the state the tick
// began in, and Tail runs after it with that same state.
bool CPlayer::HandleState(int32_t s) {
  if (IsSlideState(s)) SlidePreamble();
  switch (s) {
    case PS_STAND:
    case PS_WALK:
    case PS_CROUCH_DOWN:
    case PS_CROUCH:
    case PS_IDLE2:
    case PS_IDLE:
    case PS_LAND:
      StepGround(s);
      break;
    case PS_TAKEOFF:
    case PS_RISE:
    case PS_FALL:
    case PS_KNOCKBACK:
      StepAir(s);
      break;
    case PS_GRAB:
    case PS_HOLD_STAND:
    case PS_HOLD_WALK:
    case PS_HOLD_TAKEOFF:
    case PS_HOLD_RISE:
    case PS_HOLD_FALL:
    case PS_HOLD_LAND:
    case PS_THROW:
    case PS_AIR_THROW:
    case PS_ABSORB:
    case PS_TAKE_POWER:
      StepCarry(s);
      break;
    case PS_DIVE:
    case PS_LEAP:
    case PS_SWIM_LEFT:
    case PS_SWIM_RIGHT:
    case PS_SWIM_UP:
    case PS_SWIM_DOWN:
    case PS_SCREW_LEFT:
    case PS_SCREW_RIGHT:
    case PS_SCREW_UP:
    case PS_SCREW_DOWN:
      StepWater(s);
      break;
    case PS_SLIDE:
    case PS_SLIDE_PUSH:
    case PS_SLIDE_BRAKE:
    case PS_SLIDE_FALL:
    case PS_SLIDE_JUMP:
      StepSlide(s);
      break;
    case PS_LASER_ATTACK:
    case PS_BOOM_ATTACK:
    case PS_FIRE_ATTACK:
    case PS_GAS_ATTACK:
    case PS_PENGUIN_ATTACK:
    case PS_NINJA_ATTACK:
    case PS_AIR_LASER_ATTACK:
    case PS_AIR_BOOM_ATTACK:
    case PS_AIR_FIRE_ATTACK:
    case PS_AIR_PENGUIN_ATTACK:
    case PS_AIR_NINJA_ATTACK:
    case PS_TWISTER_START:
    case PS_TWISTER:
    case PS_TWISTER_END:
      StepAttack(s);
      break;
    default:
      StepOther(s);
      break;
  }
  Tail(s);
  return true;
}

// The held monster is sent EV_HOLD_AT with the truncated hands point 4 pixels lower and the
// facing. The attack check and the leap test use the tick's starting state s, not the state a step
// may have just set, so their SetState overrides the step's change.
void CPlayer::Tail(int32_t s) {
  if (holding) {
    if (CGameActor* monster = held.Get()) {
      float hx = 0.0f, hy = 0.0f;
      HandsPoint(&hx, &hy);
      monster->OnEvent(this, EV_HOLD_AT, TruncToInt(static_cast<double>(x) + hx),
                       TruncToInt(static_cast<double>(y) + hy + 4.0), facing);
    }
  }
  if (s == PS_STAND || s == PS_WALK || s == PS_RISE || s == PS_FALL) AttackCheck(s);
  // A water state whose y has risen above the water line leaves the water in a leap.
  if (IsWaterState(s) && static_cast<double>(y) < WaterLine()) SetState(PS_LEAP);
}

// Plays the landing sound and dust, then enters landState. Callers pass PS_LAND or PS_HOLD_LAND.
void CPlayer::Landed(int32_t landState) {
  PlayWave("step.wav");
  SpawnPart(this, LandingDustKind(), PART_ONCE_B, 0, 0);
  SetState(landState);
}

// Air control of the falls: toward the pressed side up to the limit, a stop
// without a direction.
void CPlayer::AirControl(float limit) {
  if (RightHeld()) {
    vx = std::min(vx + 1.5f, limit);
    Face(1);
  } else if (LeftHeld()) {
    vx = std::max(vx - 1.5f, -limit);
    Face(0);
  } else {
    vx = 0.0f;
  }
}

// vx moves by step toward the pressed side and is capped at 4. For example, vx -3 with step 2 to
// the right gives -1; the hero faces right at once, even before vx changes sign.
void CPlayer::WalkToward(bool right, float step) {
  if (right) {
    vx = std::min(vx + step, 4.0f);
  } else {
    vx = std::max(vx - step, -4.0f);
  }
  Face(right ? 1 : 0);
}

void CPlayer::StepGround(int32_t s) {
  switch (s) {
    case PS_STAND:
    case PS_WALK: {
      const bool walking = s == PS_WALK;
      if (airborne) SetState(PS_FALL);
      if (walking ? vx == 0.0f : vx != 0.0f) SetState(walking ? PS_STAND : PS_WALK);
      if (Pressed(PB_A)) {
        PlayWave("jump.wav");
        SetState(PS_TAKEOFF);
      }
      if (Down(PB_DOWN)) SetState(PS_CROUCH_DOWN);
      const float step = walking ? 1.0f : 2.0f;
      if (RightHeld()) WalkToward(true, step);
      if (LeftHeld()) WalkToward(false, step);
      if (walking) {
        if (stateTicks % 12 == 0) SpawnPart(this, 4, PART_ONCE_B, 0, 0);
        if (BelowWater()) SetState(PS_DIVE);
      } else if (stateTicks > 400) {
        SetState(Random() % 2 == 0 ? PS_IDLE2 : PS_IDLE);
      }
      break;
    }
    case PS_CROUCH_DOWN:
      if (animDone) SetState(PS_CROUCH);
      break;
    case PS_CROUCH:
      // Pressing A while crouched gives up the current power.
      if (Down(PB_A) && power != 0) {
        // The power is dropped.
        power = 0;
        SpawnPart(this, 7, PART_ONCE_B, 0, 0);
        PlayWave("drop.wav");
      }
      if (!Down(PB_DOWN)) SetState(PS_STAND);
      break;
    case PS_IDLE2:
    case PS_IDLE:
      if (animDone) SetState(PS_STAND);
      break;
    case PS_LAND:
      if (Pressed(PB_A)) {
        PlayWave("jump.wav");
        SetState(PS_TAKEOFF);
      }
      if (animDone) SetState(PS_STAND);
      break;
    default:
      break;
  }
}

// The take-off gathers jump power while A is down in its first six ticks.
void CPlayer::TakeOffStep(int32_t riseState) {
  // The take-off holds vy at 0 while it gathers power.
  vy = 0.0f;
  // Each of ticks 0..5 with A down adds 1, so jumpPower ends between 0 and 6. PS_RISE then takes
  // off at vy -(5 + jumpPower), that is -5..-11. The end of the animation also ends the take-off
  // early.
  if (stateTicks < 6 && Down(PB_A)) {
    ++jumpPower;
  } else {
    SetState(riseState);
  }
  if (animDone) SetState(riseState);
}

void CPlayer::StepAir(int32_t s) {
  switch (s) {
    case PS_TAKEOFF:
      TakeOffStep(PS_RISE);
      break;
    case PS_RISE:
    case PS_FALL: {
      if (s == PS_RISE && vy > 0.0f) SetState(PS_FALL);
      // While F3 is down, air speed may reach 16 and A starts a new jump in mid-air.
      const bool f3 = host::KeyDown(host::kVkF3);
      AirControl(f3 ? 16.0f : 4.0f);
      if (!airborne) Landed(PS_LAND);
      if (BelowWater()) SetState(PS_DIVE);
      // A new jump in mid-air.
      if (f3 && Pressed(PB_A)) {
        PlayWave("jump.wav");
        SetState(PS_TAKEOFF);
      }
      break;
    }
    case PS_KNOCKBACK:
      // The knock-back keeps the same horizontal speed every tick until the hero lands.
      vx = static_cast<float>(knockDir);
      if (!airborne) {
        vx = 0.0f;
        SetState(PS_STAND);
        PlayWave("step.wav");
      }
      if (BelowWater()) SetState(PS_DIVE);
      break;
    default:
      break;
  }
}

void CPlayer::StepOther(int32_t s) {
  switch (s) {
    case PS_DOOR:
      // The door walk moves at 2 pixels a tick until the hero is within 2 pixels of the door
      // area's x. Once the animation has ended, doorArrival is set, and CheckEventArea moves the
      // hero on its next call.
      if (static_cast<double>(x) > static_cast<double>(doorAreaX) + 2.0) {
        vx = -2.0f;
        Face(0);
      } else if (static_cast<double>(x) < static_cast<double>(doorAreaX) - 2.0) {
        vx = 2.0f;
        Face(1);
      } else if (animDone) {
        vx = 0.0f;
        PlayWave("open.wav");
        doorArrival = 1;
      }
      break;
    case PS_HURT:
      vx = 0.0f;
      vy = 0.0f;
      airborne = true;
      // The hurt holds the hero still and airborne. A throw interrupted here keeps pendingThrow,
      // because SetState clears it neither for PS_HURT nor for the return to a throw.
      if (animDone) SetState(stateBeforeHurt);
      break;
    case PS_SINK:
      if (stateTicks > 100) SetState(PS_SINK_DIE);
      break;
    case PS_DIE:
    case PS_SINK_DIE:
      // The death runs on a timeline: at tick 50 a part appears and safe ends, after 70 the hero
      // is hidden, and after 200 LoseLife is called. The lifeLost flag makes that call happen only
      // once.
      if (stateTicks == 50) {
        SpawnPart(this, 8, PART_ONCE_B, 0, 0);
        safe = 0;
      }
      if (stateTicks > 70) hidden = 1;
      if (stateTicks > 200 && !lifeLost) {
        lifeLost = 1;
        LoseLife();
      }
      break;
    case PS_STAGE_CLEAR:
      if (animDone) SetState(PS_FLY_AWAY);
      break;
    case PS_FLY_AWAY:
      // The stage-clear exit moves the hero 8 pixels right and 8 up each tick, with its speeds
      // zeroed so nothing else moves it.
      x += 8.0f;
      y -= 8.0f;
      vx = 0.0f;
      vy = 0.0f;
      airborne = true;
      break;
    default:
      break;
  }
}

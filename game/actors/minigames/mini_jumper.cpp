/*
 * Carries the shared jumper as free functions on C2dActor, with the hero's own jumpPower and
 * controller passed in. UpdateJumper picks the tick's steps by state and calls hero->SetState,
 * which reaches the hero's own override and, through it, SetJumperState; there SetJumperLook sets
 * the animation, speed and power before the base records the state. JumperRules decide where
 * "jump.wav" plays, whether standing falls off ledges, and how being hit looks.
 */
#include "game/actors/minigames/mini_jumper.h"

#include "engine/2d/actor_2d.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/minigames/mini_actor.h"

namespace {

// Indexed by state minus JS_STAND.
struct JumperLook {
  int32_t action;
  int32_t ticksPerFrame;
  int32_t playMode;
};

// States 1..6.
constexpr JumperLook kLooks[] = {
    {0, 3, PM_LOOP},  // stand
    {3, 2, PM_LOOP},  // walk
    {4, 3, PM_ONCE},  // take-off
    {5, 2, PM_LOOP},  // rise
    {6, 4, PM_LOOP},  // fall
    {7, 2, PM_ONCE},  // land
};

// With jumpPower p the rise starts at vy = -(5 + p); for example, p = 6 gives -11.
constexpr float kJumpSpeed = 5.0f;
// A hit throws the hero up at vy = -5, whatever jumpPower was.
constexpr float kHitSpeed = 5.0f;
// Power grows only while stateTicks is below this.
constexpr int32_t kPowerTicks = 6;

// Exactly one of Jump and TakeOff plays the sound, chosen by jumpSoundOnPress.
void Jump(C2dActor* hero, const JumperRules& rules) {
  if (rules.jumpSoundOnPress) PlayWave("jump.wav");
  hero->SetState(JS_TAKE_OFF);
}

void TakeOff(C2dActor* hero, const JumperRules& rules) {
  if (!rules.jumpSoundOnPress) PlayWave("jump.wav");
  hero->SetState(JS_RISE);
}

// A fall's steps, also run by a rise in the same tick.
void Fall(C2dActor* hero, const CController* pad) {
  PushHero(hero, pad, 1.5f, true);
  if (!hero->airborne) {
    PlayWave("step.wav");
    // The landing overrides a fall set earlier in the same tick.
    hero->SetState(JS_LAND);
  }
}

void SetJumperLook(C2dActor* hero, int32_t s, int32_t* jumpPower, const JumperRules& rules) {
  switch (s) {
    case JS_HIT:
      // JS_HIT and JS_DOWN have no row in kLooks, so they return before the range check.
      hero->SetAction(rules.hitAction, 4, rules.hitPlayMode, 0);
      hero->airborne = true;
      hero->vy = -kHitSpeed;
      return;
    case JS_DOWN:
      hero->SetAction(26, 4, PM_ONCE, 0);
      PlayWave("zibbodie.wav");
      return;
    default:
      break;
  }
  // For any other state outside 1..6 the animation is left to the hero.
  if (s < JS_STAND || s > JS_LAND) return;
  const JumperLook& look = kLooks[s - JS_STAND];
  hero->SetAction(look.action, look.ticksPerFrame, look.playMode, 0);
  switch (s) {
    case JS_TAKE_OFF:
      hero->vx = 0.0f;
      *jumpPower = 0;
      break;
    case JS_RISE:
      hero->vy = -kJumpSpeed - static_cast<float>(*jumpPower);
      hero->airborne = true;
      break;
    case JS_FALL:
      hero->airborne = true;
      break;
    default:
      break;
  }
}

}  // namespace

void StartJumper(C2dActor* hero, float width, float height, float x, float y) {
  hero->C2dActor::Init();
  SetUpMiniActor(hero, "zibbo.spr", "zibbo.act", width, height, x, y);
  hero->facing = hero->mirrored = 1;
  // This goes through the virtual SetState, so the hero's own override sets the standing look.
  hero->SetState(JS_STAND);
}

void SetJumperState(C2dActor* hero, int32_t s, int32_t* jumpPower, const JumperRules& rules) {
  SetJumperLook(hero, s, jumpPower, rules);
  hero->C2dActor::SetState(s);
}

bool UpdateJumper(C2dActor* hero, int32_t* jumpPower, const CController* pad, const JumperRules& rules) {
  switch (hero->state) {
    case JS_STAND:
    case JS_WALK: {
      const bool walking = hero->state == JS_WALK;
      // Standing with speed turns into walking, and walking without speed turns into standing.
      if (walking ? hero->vx == 0.0f : hero->vx != 0.0f) hero->SetState(walking ? JS_STAND : JS_WALK);
      if (rules.fallsOffLedges && hero->airborne) hero->SetState(JS_FALL);
      // A press of A overrides both changes above.
      if (PadPressed(pad, PB_A)) Jump(hero, rules);
      // Neither direction leaves the speed to friction.
      PushHero(hero, pad, walking ? 1.0f : 2.0f, false);
      return true;
    }
    case JS_TAKE_OFF:
      hero->vy = 0.0f;
      if (hero->stateTicks < kPowerTicks && !PadButtonUp(pad, PB_A)) {
        // Capped at INT32_MAX so the count cannot overflow.
        if (*jumpPower < INT32_MAX) ++*jumpPower;
      } else {
        TakeOff(hero, rules);
      }
      // If the animation ends, the rise starts as well; TakeOff can then run twice in one tick.
      if (hero->animDone) TakeOff(hero, rules);
      return true;
    case JS_RISE:
      // A rise runs the fall's steps; its state changes only once vy is positive.
      if (hero->vy > 0.0f) hero->SetState(JS_FALL);
      Fall(hero, pad);
      return true;
    case JS_FALL:
      Fall(hero, pad);
      return true;
    case JS_LAND:
      if (PadPressed(pad, PB_A)) Jump(hero, rules);
      if (hero->animDone) hero->SetState(JS_STAND);
      return true;
    case JS_HIT:
      // The hit ends on the ground with no slide; what follows JS_DOWN is the hero's own Update.
      if (!hero->airborne) {
        hero->vx = 0.0f;
        hero->SetState(JS_DOWN);
        PlayWave("step.wav");
      }
      return true;
    default:
      // False tells the hero to run the steps of its own states.
      return false;
  }
}

void MoveJumper(C2dActor* hero) {
  MoveHorizontal(hero);
  ApplyGravity(hero);
  hero->Animate();
}

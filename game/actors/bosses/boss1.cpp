// The first boss and its minions.
#include "game/actors/bosses/boss1.h"

#include <new>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/bosses/boss_rules.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/shots/throw_kind.h"

// These names are what scripts and SpawnPlaced create by. ThrowMinion asks for "boss1jako", so
// that string must match the second registration.
static const RegisterActor<CBoss1> kRegBoss1("boss1");
static const RegisterActor<CBoss1Jako> kRegBoss1Jako("boss1jako");

// With nothrow, a failed allocation yields null instead of throwing.
CObject* CBoss1::CreateObject() const { return new (std::nothrow) CBoss1; }

// It starts in B1_WAIT, where AI holds it in the air until the hero is within 300 px.
void CBoss1::Init() { SetUpEnemy(this, "boss1.spr", "boss1.act", 62.0f, 120.0f, 3, B1_WAIT); }

bool CBoss1::Update() {
  // While frozen, the boss stays alive but skips blinking, contact, hits and AI.
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  // A hero sliding fast answers the touch with a stomp, which may kill.
  if (state != B1_DIE) HurtTouchingHero(this);
  // Every tick of overlap drops its items and plays the sound; only a flying
  // throw's answer costs a hit point.
  if (state != B1_DIE && TakeThrowHit()) PlayWave("boss1hit.wav");
  // No hero shots and no water line.
  return ThinkAndMove();
}

void CBoss1::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  // Swallowing EV_GRAB is what makes the boss impossible to grab. Every other event still gets
  // CEnemy's answer.
  if (code == EV_GRAB) return;
  CEnemy::OnEvent(sender, code, a, b, c);
}

// The switch must run before EnterOwnState. Rows marked kKeepAnimation keep the still frame chosen
// here rather than starting an animation. Negative vy lifts it: B1_JUMP at -10 rises higher than
// B1_HOP at -6.
void CBoss1::SetState(int32_t s) {
  // The still frames and the extras first; the table then turns to the hero
  // where its row says, starts the animation (the still ones kept) and enters
  // the state. States without a row are the base's.
  switch (s) {
    case B1_DROP:
    case B1_WAIT:
      SetStillFrame(4, 3);
      break;
    case B1_HOP:
      airborne = true;
      vy = -6.0f;
      break;
    case B1_CHOOSE:
      SetStillFrame(3, 0);
      break;
    case B1_JUMP:
      PlayWave("boss1jump.wav");
      SetStillFrame(4, 3);
      airborne = true;
      vy = -10.0f;
      break;
    case B1_BOUNCE:
      airborne = true;
      vy = -5.0f;
      break;
    case B1_DIE:
      // Its own dying state: no part and no items from the base.
      PlayWave("boss1die.wav");
      break;
    // A blink of 50 starts the blink counter that TickBlink counts down, and the -5 kick throws it
    // up as it recoils.
    case B1_HURT:
      blink = 50;
      airborne = true;
      vy = -5.0f;
      break;
    case B1_RUN:
      PlayWave("boss1run.wav");
      break;
    default:
      break;
  }
  if (!EnterOwnState(this, s,
                     {{B1_DROP, kNoFace, kKeepAnimation, 0, PM_ONCE},
                      {B1_HOP, kNoFace, 0, 5, PM_ONCE},
                      {B1_LAND, kNoFace, 1, 5, PM_ONCE},
                      {B1_RECOVER, kNoFace, 2, 5, PM_ONCE},
                      {B1_CHOOSE, kNoFace, kKeepAnimation, 0, PM_ONCE},
                      {B1_WALK, 50, 3, 5, PM_LOOP},
                      {B1_JUMP, 100, kKeepAnimation, 0, PM_ONCE},
                      {B1_CROUCH, kNoFace, 4, 5, PM_ONCE},
                      {B1_BOUNCE, kNoFace, 0, 5, PM_ONCE},
                      {B1_DIE, kNoFace, 10, 5, PM_ONCE},
                      {B1_THROW_ONE, kNoFace, 5, 5, PM_ONCE},
                      {B1_WAIT, kNoFace, kKeepAnimation, 0, PM_ONCE},
                      {B1_BRAKE, kNoFace, 8, 5, PM_ONCE},
                      {B1_HURT, kNoFace, 9, 5, PM_ONCE},
                      {B1_THROW_THREE, kNoFace, 6, 5, PM_ONCE},
                      {B1_RUN, kNoFace, 7, 5, PM_LOOP}}))
    CEnemy::SetState(s);
}

void CBoss1::ThrowMinion() {
  PlayWave("throw.wav");
  // The minion appears on the side the boss faces. For example, at x = 400 facing 1 it is spawned
  // at x = 430.
  const float ahead = facing ? 30.0f : -30.0f;
  // The third of Place's numbers carries the boss's facing as 1 or 0.
  SpawnPlaced("boss1jako", TruncToInt(x + ahead), TruncToInt(y - 70.0f), facing ? 1 : 0, 0, 0);
}

// Only B1_DIE returns false, once its animation has ended; every other state returns true or the
// base's answer.
bool CBoss1::AI(int32_t s) {
  switch (s) {
    case B1_WAIT:
      vy = 0.0f;  // hangs where it was placed
      // With no hero the distance is INT32_MAX, so the boss never drops.
      if (HeroDistance(this) <= 300) SetState(B1_DROP);
      return true;
    case B1_DROP:
      if (!airborne) SetState(B1_HOP);
      return true;
    case B1_HOP:
      return EnterWhenAnimEnds(this, B1_LAND);
    case B1_LAND:
      return EnterWhenAnimEnds(this, B1_CHOOSE);
    case B1_CHOOSE: {
      // The boss stands for 101 ticks, then picks one of five moves from Random() % 5.
      if (stateTicks <= 100) return true;
      static constexpr int32_t kMoves[5] = {B1_CROUCH, B1_THROW_THREE, B1_RUN, B1_THROW_ONE, B1_WALK};
      SetState(kMoves[Random() % 5]);
      return true;
    }
    case B1_WALK:
      SetVxByFacing(this, 2.0f);
      if (stateTicks > 200) SetState(B1_CHOOSE);
      return true;
    case B1_CROUCH:
      // Crouch leads into a jump, the jump lands into a bounce, and the bounce returns to
      // choosing.
      return EnterWhenAnimEnds(this, B1_JUMP);
    case B1_JUMP:
      SetVxByFacing(this, 5.0f);
      if (!airborne) SetState(B1_BOUNCE);
      return true;
    case B1_BOUNCE:
      SetVxByFacing(this, 0.5f);
      return EnterWhenAnimEnds(this, B1_CHOOSE);
    case B1_THROW_ONE:
      // The test is an exact tick, so the throw happens once per entry into the state.
      if (stateTicks == 20) ThrowMinion();
      return EnterWhenAnimEnds(this, B1_CHOOSE);
    case B1_THROW_THREE:
      // Up to three minions are thrown at ticks 20, 45 and 80 of the same state.
      if (stateTicks == 20 || stateTicks == 45 || stateTicks == 80) ThrowMinion();
      return EnterWhenAnimEnds(this, B1_CHOOSE);
    case B1_RUN:
      SetVxByFacing(this, 5.0f);
      if (stateTicks > 100) SetState(B1_BRAKE);
      return true;
    case B1_BRAKE:
      // Facing and mirrored flip together between 0 and 1, so the sprite turns with the direction
      // it will next move in.
      if (animDone) {
        facing = 1 - facing;
        mirrored = 1 - mirrored;
        SetState(B1_CHOOSE);
      }
      return true;
    case B1_HURT:
      // After a hurt comes a recover and then a 101-tick run, so each hit makes it charge.
      return EnterWhenAnimEnds(this, B1_RECOVER);
    case B1_RECOVER:
      return EnterWhenAnimEnds(this, B1_RUN);
    case B1_DIE:
      if (!animDone) return true;
      // The stage clear is reported first, then part kind 28 is left on its spot, and the boss is
      // removed.
      ReportStageClear(this);
      SpawnPart(this, 28, PART_ONCE_B, 0, 0);
      return false;
    default:
      return CEnemy::AI(s);
  }
}

CObject* CBoss1Jako::CreateObject() const { return new (std::nothrow) CBoss1Jako; }

void CBoss1Jako::Init() { SetUpEnemy(this, "boss1j.spr", "boss1j.act", 32.0f, 32.0f, 2, BJ_THROWN); }

void CBoss1Jako::SetState(int32_t s) {
  switch (s) {
    case BJ_THROWN:
      SetStillFrame(0, 0);
      airborne = true;
      // Random() % 5 is 0 to 4, so the launch speed is one of -6 to -10.
      vy = -static_cast<float>(6 + Random() % 5);
      break;
    case ES_DIE:
      PlayWave("boss1jdie.wav");
      SetStillFrame(1, 0);
      break;
    case ES_HURT:
      SetStillFrame(1, 0);
      break;
    default:
      break;
  }
  // ES_DIE and ES_HURT keep the still frame 1 that the switch set.
  if (!EnterOwnState(this, s,
                     {{BJ_THROWN, 10, kKeepAnimation, 0, PM_ONCE},
                      {BJ_LANDED, kNoFace, 1, 5, PM_ONCE},
                      {BJ_WALK, kNoFace, 3, 3, PM_LOOP},
                      {ES_DIE, kNoFace, kKeepAnimation, 0, PM_ONCE},
                      {ES_HURT, kNoFace, kKeepAnimation, 0, PM_ONCE}}))
    CEnemy::SetState(s);
}

bool CBoss1Jako::AI(int32_t s) {
  switch (s) {
    case BJ_THROWN:
      SetVxByFacing(this, 3.0f);
      if (!airborne) SetState(BJ_LANDED);
      return true;
    case BJ_LANDED:
      return EnterWhenAnimEnds(this, BJ_WALK);
    case BJ_WALK:
      SetVxByFacing(this, 1.5f);
      // While walking, the minion turns each tick to the nearest player as the call's 100 allows.
      FaceNearestPlayer(this, 100);
      return true;
    case ES_HURT:
      return true;  // stunned until grabbed or stomped again
    case ES_DIE:
      // A dead minion lies for 51 ticks, then drops three star items and a part before leaving.
      if (stateTicks <= 50) return true;
      DropStarItems(this, 3);
      SpawnPart(this, 28, PART_ONCE_B, 0, 0);
      return false;
    default:
      return CEnemy::AI(s);
  }
}

// This kind reports what the minion is when the hero throws it.
int32_t CBoss1Jako::GetThrowKind() { return TK_BOSS1J; }

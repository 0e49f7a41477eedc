// The bird: it keeps 100 to 150 pixels above the hero, dives past its feet,
// pulls out and climbs; knocked down it lies stunned, then flies off again.
#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/monsters/land/bird.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CBird> kRegBird("bird");

CObject* CBird::CreateObject() const { return new (std::nothrow) CBird; }

void CBird::Init() { SetUpEnemy(this, "bird.spr", "bird.act", 32.0f, 40.0f, 3, kHover); }

void CBird::SetState(int32_t s) {
  if (s == ES_STUNNED) {
    // Knocked up into the air first.
    airborne = true;
    vy = -6.0f;
  }
  // Its death drops neither the explosion nor star items.
  if (!EnterOwnState(this, s,
                     {{kFalling, kNoFace, 6, 3, PM_LOOP},
                      {ES_DIE, kNoFace, 8, 3, PM_LOOP},
                      {kDive, kNoFace, 2, 3, PM_LOOP},
                      {kDiveWindUp, 100, 1, 3, PM_ONCE},
                      {kPullOut, kNoFace, 3, 3, PM_ONCE},
                      {kClimb, kNoFace, 4, 3, PM_LOOP},
                      {ES_HURT, kNoFace, 5, 3, PM_ONCE},
                      {ES_STUNNED, kNoFace, 7, 3, PM_ONCE},
                      {kHover, 200, 0, 3, PM_LOOP}}))
    CEnemy::SetState(s);
}

// Every flying state sets airborne, so that the gravity step moves the bird by
// the vy set here (and lands it when it meets support).
bool CBird::AI(int32_t s) {
  const C2dContext* context = Get2dContext();
  // Signed: the bird's y minus the hero's; above the hero it is negative.
  const int32_t e = context ? context->NearestDy(this) : INT32_MAX;
  if (OutOfRange(this)) return true;
  switch (s) {
    case kHover:
      vy = e > -100 ? -1.0f : (e < -150 ? 1.0f : 0.0f);
      airborne = true;
      FaceNearestPlayer(this, 270);
      SetVxByFacing(this, 3.0f);
      if (HeroDistance(this) > 150 && Random() % 50 == 0) SetState(kDiveWindUp);
      return true;
    case kDiveWindUp:
      vy = -1.0f;
      airborne = true;
      return EnterWhenAnimEnds(this, kDive);
    case kDive:
      SetVxByFacing(this, 5.0f);
      vy = 5.0f;
      airborne = true;
      if (e > 0) SetState(kPullOut);  // below the hero's feet
      return true;
    case kPullOut:
      SetVxByFacing(this, 2.0f);
      vy = 2.0f;
      airborne = true;
      return EnterWhenAnimEnds(this, kClimb);
    case kClimb:
      SetVxByFacing(this, 1.0f);
      airborne = true;
      if (stateTicks > 70) SetState(kHover);
      vy = -2.0f;  // also on the tick it starts hovering
      return true;
    case ES_HURT:
      return EnterWhenAnimEnds(this, kFalling);
    case kFalling:
      if (!airborne) SetState(ES_STUNNED);
      return true;
    case ES_STUNNED:
      // Flies off instead of getting up.
      if (!airborne && stateTicks > 80) SetState(kHover);
      return true;
    case ES_DIE:
      if (stateTicks <= 100) return true;
      PlayWave("effect1.wav");
      return false;
    default:
      return CEnemy::AI(s);
  }
}

int32_t CBird::GetThrowKind() { return TK_BIRD; }

int32_t CBird::GetCarryKind() { return TK_BIRD; }  // carried, higher jumps

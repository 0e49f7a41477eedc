// The roller: it rolls at the hero from its first tick and is stunned by a
// hit without the stars.
#include <new>

#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/monsters/land/roll.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CRoll> kRegRoll("roll");

CObject* CRoll::CreateObject() const { return new (std::nothrow) CRoll; }

// It starts in ES_WALK, so it rolls from its first tick with no idle wait.
void CRoll::Init() { SetUpEnemy(this, "turn.spr", "turn.act", 32.0f, 40.0f, 3, ES_WALK); }

void CRoll::SetState(int32_t s) {
  // Recover reuses the rolling picture; hurt, held and stunned share one looping picture.
  if (!EnterOwnState(this, s,
                     {{ES_WALK, kNoFace, 0, 3, PM_LOOP},
                      {ES_RECOVER, kNoFace, 0, 3, PM_LOOP},
                      {ES_HURT, kNoFace, 1, 3, PM_LOOP},
                      {ES_HELD, kNoFace, 1, 3, PM_LOOP},
                      {ES_STUNNED, kNoFace, 1, 3, PM_LOOP}}))
    CEnemy::SetState(s);
}

bool CRoll::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    // If idle is ever entered, it is left on the next AI tick.
    case ES_IDLE:
      SetState(ES_WALK);
      return true;
    case ES_WALK:
      // Every tick it turns to a hero within 150 and rolls at speed 4.
      FaceNearestPlayer(this, 150);
      SetVxByFacing(this, 4.0f);
      LedgeStop(this);
      return true;
    case ES_HURT:
      // Hurt becomes stunned on its next AI tick, with no wait for the hurt animation.
      SetState(ES_STUNNED);
      return true;
    default:
      return CEnemy::AI(s);
  }
}

int32_t CRoll::GetThrowKind() { return TK_TURN; }

// Carried, it counts as the same kind as thrown.
int32_t CRoll::GetCarryKind() { return TK_TURN; }

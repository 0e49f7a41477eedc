/*
 * Builds the shared enemy habits on CEnemy and the physics helpers: setup in a fixed order, hero
 * distances from the 2D context, ledge stops, random pauses and attacks, and a table through which
 * a subclass's SetState enters its own states.
 */
#include "game/actors/base/enemy_rules.h"

#include <cstdlib>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy.h"
#include "game/actors/base/stage_helpers.h"

void SetUpEnemy(CEnemy* enemy, const char* sprName, const char* actName, float width, float height, int32_t hp,
                int32_t firstState) {
  LoadActorFiles(enemy, sprName, actName);
  enemy->width = width;
  enemy->height = height;
  // The call is qualified so that the base Init runs, not the subclass Init that called
  // SetUpEnemy. hp is set after it because the base Init zeroes it.
  enemy->CEnemy::Init();
  enemy->hp = hp;
  // SetState is virtual, so a subclass's own first state is entered through its own SetState.
  enemy->SetState(firstState);
}

int32_t HeroDx(const C2dActor* self) {
  const C2dContext* context = Get2dContext();
  return context ? context->NearestDx(self) : INT32_MAX;
}

int32_t HeroDy(const C2dActor* self) {
  const C2dContext* context = Get2dContext();
  return context ? context->NearestDy(self) : INT32_MAX;
}

// The distance is widened first so that the absolute value of INT32_MIN cannot overflow.
// INT32_MAX, meaning no hero, always counts as far.
bool Far(int32_t d) { return std::llabs(static_cast<int64_t>(d)) > kActivityRange; }

bool OutOfRange(const CEnemy* enemy) { return HeroDistance(enemy) > kActivityRange; }

void LedgeStop(CEnemy* enemy) {
  if (!LedgeAhead(enemy)) return;
  enemy->vx = 0.0f;
  enemy->SetState(ES_IDLE);
}

void RandomPause(CEnemy* enemy) {
  if (enemy->stateTicks <= 200) return;
  if (Random() % 200 == 100) enemy->SetState(ES_IDLE);
}

bool EnterOwnState(CEnemy* enemy, int32_t s, std::initializer_list<StateLook> looks) {
  for (const StateLook& look : looks) {
    if (look.state != s) continue;
    if (look.face != kNoFace) FaceNearestPlayer(enemy, look.face);
    if (look.action != kKeepAnimation) enemy->SetAction(look.action, look.ticksPerFrame, look.playMode, 0);
    // The state is set directly rather than through SetState, so entering a listed state drops
    // nothing and cannot recurse into the caller's SetState.
    enemy->state = s;
    enemy->stateTicks = 0;
    return true;
  }
  return false;
}

bool EnterWhenAnimEnds(C2dActor* actor, int32_t next) {
  if (actor->animDone) actor->SetState(next);
  return true;
}

void WalkAndAttackAtRandom(CEnemy* enemy, float speed) {
  SetVxByFacing(enemy, speed);
  RandomPause(enemy);
  if (Random() % 300 == 100) enemy->SetState(ES_ATTACK);
  LedgeStop(enemy);
}

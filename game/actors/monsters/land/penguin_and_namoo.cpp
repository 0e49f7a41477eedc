/*
 * Registers and runs the penguin and the namoo, two CEnemy walkers. Each SetState picks an
 * animation for its own states, records the state and restarts stateTicks, and hands every other
 * state to the base. Their AI does nothing while the hero is out of range. Otherwise it moves them
 * by facing and chooses an attack at random; each attack spawns its bullet on a fixed tick of the
 * attack state and then returns to idle.
 */
#include "game/actors/monsters/land/penguin_and_namoo.h"

#include <new>

#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/shots/bullet.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CPenguin> kRegPenguin("penguin");
static const RegisterActor<CNamoo> kRegNamoo("namoo");

// ---- penguin

CObject* CPenguin::CreateObject() const { return new (std::nothrow) CPenguin; }

void CPenguin::Init() { SetUpEnemy(this, "penguin.spr", "penguin.act", 32.0f, 40.0f, 3, ES_IDLE); }

int32_t CPenguin::GetThrowKind() { return TK_PENGUIN; }
// Thrown and carried, it counts as the same kind.
int32_t CPenguin::GetCarryKind() { return TK_PENGUIN; }

void CPenguin::SetState(int32_t s) {
  switch (s) {
    case ES_IDLE: SetAction(3, 3, PM_LOOP, 0); break;
    case ES_WALK: SetAction(0, 3, PM_LOOP, 0); break;
    case PG_SLIDE: SetAction(2, 3, PM_LOOP, 0); break;
    case PG_LEAP:
      // Entering the leap launches it: airborne, upward speed 5.
      airborne = true;
      vy = -5.0f;
      SetAction(1, 3, PM_ONCE, 0);
      break;
    case ES_ATTACK: SetAction(7, 3, PM_ONCE, 0); break;
    case ES_WINDUP:
    // Wind-up and recover reuse the idle picture, played once, so a state that waits for its end
    // moves on.
    case ES_RECOVER: SetAction(3, 3, PM_ONCE, 0); break;
    case ES_HURT: SetAction(5, 3, PM_ONCE, 0); break;
    case ES_HELD: SetAction(11, 3, PM_ONCE, 0); break;
    case ES_STUNNED: SetAction(6, 3, PM_LOOP, 0); break;
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

bool CPenguin::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_WALK:
      FaceNearestPlayer(this, 250);
      SetVxByFacing(this, 2.0f);
      // One walking tick in 150, it turns to the hero at any distance, then winds up a throw or
      // leaps, each on half of the draws.
      if (Random() % 150 == 0) {
        FaceNearestPlayer(this, 0);
        const int r2 = Random();
        SetState(r2 % 2 == 0 ? static_cast<int32_t>(ES_WINDUP) : static_cast<int32_t>(PG_LEAP));
      }
      return true;
    case ES_WINDUP:
      return EnterWhenAnimEnds(this, ES_ATTACK);
    case ES_ATTACK:
      // The ball leaves on tick 24. The attack ends after tick 80, not at the animation's end.
      if (stateTicks == 24) SpawnBullet(this, 7, 0, 0, 0, 0);
      if (stateTicks > 80) SetState(ES_IDLE);
      return true;
    case PG_LEAP:
      SetVxByFacing(this, 6.0f);
      // It flies forward at 6 until the leap's picture ends, then slides.
      return EnterWhenAnimEnds(this, PG_SLIDE);
    case PG_SLIDE:
      // It slides at 4 for ticks 0 to 49, then at 2, and stands once past tick 100.
      SetVxByFacing(this, stateTicks < 50 ? 4.0f : 2.0f);
      if (stateTicks > 100) SetState(ES_IDLE);
      return true;
    default:
      return CEnemy::AI(s);
  }
}

// ---- namoo

CObject* CNamoo::CreateObject() const { return new (std::nothrow) CNamoo; }

void CNamoo::Init() { SetUpEnemy(this, "namoo.spr", "namoo.act", 40.0f, 44.0f, 3, ES_IDLE); }

int32_t CNamoo::GetThrowKind() { return TK_NAMOO; }

void CNamoo::SetState(int32_t s) {
  switch (s) {
    case ES_IDLE: SetAction(6, 3, PM_LOOP, 0); break;
    case ES_WALK:
      FaceNearestPlayer(this, 100);
      SetAction(2, 3, PM_LOOP, 0);
      break;
    case ES_ATTACK: SetAction(3, 4, PM_ONCE, 0); break;
    case kNamooTurn: SetAction(4, 4, PM_ONCE, 0); break;
    case ES_HURT: SetAction(0, 3, PM_ONCE, 0); break;
    case ES_HELD: SetAction(1, 3, PM_LOOP, 0); break;
    case ES_RECOVER: SetAction(1, 4, PM_ONCE, 0); break;
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

bool CNamoo::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_IDLE:
      // After 100 idle ticks, an odd draw walks and an even one turns first; the turn then leads
      // to the walk.
      if (stateTicks > 100) SetState(Random() % 2 != 0 ? ES_WALK : kNamooTurn);
      return true;
    case kNamooTurn:
      return EnterWhenAnimEnds(this, ES_WALK);
    case ES_WALK:
      WalkAndAttackAtRandom(this, 1.2f);
      return true;
    case ES_ATTACK:
      if (stateTicks == 25) {
        PlayWave("fire.wav");
        // One low bolt, kind 9, on tick 25, toward its facing; it goes idle when the animation
        // ends.
        SpawnBullet(this, 9, facing ? 4 : -4, 0, 0, 0);
      }
      return EnterWhenAnimEnds(this, ES_IDLE);
    default:
      return CEnemy::AI(s);
  }
}

// The four monsters that shoot: the fire spitter, the laser gunner, the bubble
// blower and the gas bomber. Each shot leaves from the spawn point of the
// shooter's current animation frame.
#include <new>

#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/monsters/land/shooters.h"
#include "game/actors/shots/bullet.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CFire> kRegFire("fire");
static const RegisterActor<CLaser> kRegLaser("laser");
static const RegisterActor<CBubble> kRegBubble("bubble");
static const RegisterActor<CGas> kRegGas("gas");

namespace {

// The bullets' own speed replaces this one, which only says which way.
int32_t Ahead(const CEnemy* shooter) { return shooter->facing ? 4 : -4; }

}  // namespace

CObject* CFire::CreateObject() const { return new (std::nothrow) CFire; }

void CFire::Init() { SetUpEnemy(this, "fire.spr", "fire.act", 40.0f, 44.0f, 2, ES_IDLE); }

void CFire::SetState(int32_t s) {
  if (s == ES_ATTACK) PlayWave("fire.wav");
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, kNoFace, 1, 3, PM_LOOP},
                      {ES_WALK, 100, 0, 3, PM_LOOP},
                      {ES_ATTACK, kNoFace, 2, 4, PM_ONCE},
                      {ES_HURT, kNoFace, 3, 4, PM_ONCE},
                      {ES_HELD, kNoFace, 6, 3, PM_LOOP},
                      {ES_STUNNED, kNoFace, 4, 4, PM_LOOP},
                      {ES_RECOVER, kNoFace, 5, 4, PM_ONCE}}))
    CEnemy::SetState(s);
}

bool CFire::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_WALK:
      WalkAndAttackAtRandom(this, 1.2f);
      return true;
    case ES_ATTACK:
      // A fireball on every fourth tick of frames 9 to 14.
      if (frame >= 9 && frame <= 14 && stateTicks % 4 == 0) SpawnBullet(this, 1, Ahead(this), 0, 0, 0);
      return EnterWhenAnimEnds(this, ES_IDLE);
    default:
      return CEnemy::AI(s);
  }
}

int32_t CFire::GetCarryKind() { return TK_FIRE; }  // the base throw kind's power

CObject* CLaser::CreateObject() const { return new (std::nothrow) CLaser; }

void CLaser::Init() { SetUpEnemy(this, "laser.spr", "laser.act", 35.0f, 60.0f, 3, ES_IDLE); }

void CLaser::SetState(int32_t s) {
  if (s == ES_ATTACK) {
    PlayWave("la.wav");
    vx = 0.0f;
  }
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, kNoFace, 2, 4, PM_LOOP},
                      {ES_WALK, 100, 0, 3, PM_LOOP},
                      {ES_ATTACK, 50, 1, 4, PM_ONCE},
                      {kTurn, 100, 3, 2, PM_ONCE},
                      {ES_HURT, kNoFace, 4, 4, PM_ONCE},
                      {ES_HELD, kNoFace, 9, 3, PM_LOOP},
                      {ES_STUNNED, kNoFace, 5, 3, PM_LOOP},
                      {ES_RECOVER, kNoFace, 6, 3, PM_ONCE}}))
    CEnemy::SetState(s);
}

bool CLaser::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_WALK:
      SetVxByFacing(this, 3.0f);
      if (stateTicks > 100) {
        const int32_t before = facing;
        FaceNearestPlayer(this, 90);
        if (facing != before) {
          // The picture keeps facing the old way while it skids round.
          mirrored = 1 - mirrored;
          SetState(kTurn);
        }
      }
      LedgeStop(this);
      if (Random() % 300 == 100) SetState(ES_ATTACK);
      return true;
    case kTurn:
      SetVxByFacing(this, -1.5f);
      return EnterWhenAnimEnds(this, ES_WALK);
    case ES_ATTACK:
      // One segment on every tick of frame 8.
      if (frame == 8) SpawnBullet(this, 5, 0, 0, 0, 0);
      return EnterWhenAnimEnds(this, ES_IDLE);
    default:
      return CEnemy::AI(s);
  }
}

int32_t CLaser::GetThrowKind() { return TK_LASER; }

int32_t CLaser::GetCarryKind() { return TK_LASER; }

CObject* CBubble::CreateObject() const { return new (std::nothrow) CBubble; }

void CBubble::Init() { SetUpEnemy(this, "bubble.spr", "bubble.act", 32.0f, 40.0f, 3, ES_IDLE); }

void CBubble::SetState(int32_t s) {
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, kNoFace, 10, 3, PM_LOOP},
                      {ES_WALK, kNoFace, 0, 3, PM_LOOP},
                      {ES_ATTACK, kNoFace, 2, 3, PM_ONCE},
                      {ES_WINDUP, kNoFace, 1, 3, PM_ONCE},
                      {ES_RECOIL, kNoFace, 3, 3, PM_ONCE},
                      {ES_HURT, kNoFace, 4, 3, PM_ONCE},
                      {ES_HELD, kNoFace, 9, 3, PM_LOOP},
                      {ES_STUNNED, kNoFace, 5, 3, PM_LOOP}}))
    CEnemy::SetState(s);
}

bool CBubble::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_IDLE:
      // Never walks off: it turns to the hero and now and then winds up.
      FaceNearestPlayer(this, 10);
      if (Random() % 150 == 0) SetState(ES_WINDUP);
      return true;
    case ES_ATTACK:
      if (stateTicks % 6 == 5) {
        PlayWave("boss3bu.wav");
        SpawnBullet(this, 2, Ahead(this), 0, 0, 0);
      }
      return EnterWhenAnimEnds(this, ES_RECOIL);
    default:
      return CEnemy::AI(s);
  }
}

int32_t CBubble::GetThrowKind() { return TK_BUBBLE; }

CObject* CGas::CreateObject() const { return new (std::nothrow) CGas; }

void CGas::Init() { SetUpEnemy(this, "gas.spr", "gas.act", 32.0f, 40.0f, 3, ES_IDLE); }

void CGas::SetState(int32_t s) {
  if (s == ES_WALK) {
    // It always sets off to the right: the hero's side is not asked (the
    // attack turns it to the hero).
    facing = 1;
    mirrored = 1;
  }
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, kNoFace, 1, 3, PM_LOOP},
                      {ES_WALK, kNoFace, 0, 3, PM_LOOP},
                      {ES_ATTACK, kNoFace, 2, 4, PM_ONCE},
                      {ES_HURT, kNoFace, 3, 3, PM_ONCE},
                      {ES_HELD, kNoFace, 11, 3, PM_LOOP},
                      {ES_STUNNED, kNoFace, 4, 3, PM_LOOP},
                      {ES_RECOVER, kNoFace, 5, 3, PM_ONCE}}))
    CEnemy::SetState(s);
}

bool CGas::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  const int64_t d = HeroDistance(this);
  switch (s) {
    case ES_IDLE:
      // Stands while the hero is 200 px away or more.
      if (stateTicks > 100 && d < 200) SetState(ES_WALK);
      return true;
    case ES_WALK:
      SetVxByFacing(this, 1.0f);
      if (d > 50 && stateTicks > 250) SetState(ES_ATTACK);
      return true;
    case ES_ATTACK:
      FaceNearestPlayer(this, 0);
      if (stateTicks == 15) SpawnBullet(this, 14, 0, 0, 0, 0);
      return EnterWhenAnimEnds(this, ES_IDLE);
    default:
      return CEnemy::AI(s);
  }
}

int32_t CGas::GetThrowKind() { return TK_GAS; }

int32_t CGas::GetCarryKind() { return TK_GAS; }

/*
 * Implements the three rock sizes and the bulldozer. CRock2 and CRock3 differ from CRock only in
 * the size, hit points and action their Init passes to InitRock; they share its Place, SetState,
 * AI and Update. Update runs AI, then hurts a touching hero by 1, then animates. A rock cycles
 * between hiding at spawnY and falling under gravity. The bulldozer's Update does its whole tick
 * itself and never consults its state.
 */
#include "game/actors/monsters/hazards/falling_rocks.h"

#include <new>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"

static const RegisterActor<CRock> kRegRock("rock");
static const RegisterActor<CRock2> kRegRock2("rock2");
static const RegisterActor<CRock3> kRegRock3("rock3");
static const RegisterActor<CBuldodger> kRegBuldodger("buldodger");

namespace {

// Loads the shared stage-5 sprite and action files, then sets the collision box; the rock and
// bulldozer Init call it before CEnemy::Init.
void LoadStage5Set(C2dActor* actor, float w, float h) {
  LoadActorFiles(actor, "st5ani.spr", "st5ani.act");
  actor->width = w;
  actor->height = h;
}

}  // namespace

CObject* CRock::CreateObject() const { return new (std::nothrow) CRock; }

// hp and the action are assigned after CEnemy::Init, so these values are the ones in force when it
// returns; the final SetState(RS_WAIT) hides the rock and snaps y to spawnY.
void CRock::InitRock(float w, float h, int32_t hitPoints, int32_t rockAction) {
  LoadStage5Set(this, w, h);
  CEnemy::Init();
  hp = hitPoints;
  SetAction(rockAction, 2, PM_LOOP, 0);
  SetState(RS_WAIT);
}

void CRock::Init() { InitRock(50.0f, 25.0f, 3, 5); }

void CRock::Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  spawnY = py;
  facing = p4;
}

void CRock::SetState(int32_t s) {
  if (s == RS_WAIT) {
    hidden = 1;
    y = static_cast<float>(spawnY);
  } else if (s == RS_FALL) {
    hidden = 0;
    vy = 0.0f;
  } else {
    CEnemy::SetState(s);
  }
  // Reached by every branch, including after CEnemy::SetState, so stateTicks restarts from 0 on
  // each state change.
  state = s;
  stateTicks = 0;
}

bool CRock::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  if (s == RS_WAIT) {
    // One draw on every waiting update within range.
    if (Random() % 50 == 0) SetState(RS_FALL);
    return true;
  }
  if (s == RS_FALL) {
    ApplyGravity(this);
    // Landing, or more than 200 ticks of falling, returns it hidden to spawnY, ready to wait
    // again.
    if (!airborne) SetState(RS_WAIT);
    if (stateTicks > 200) SetState(RS_WAIT);
    return true;
  }
  return CEnemy::AI(s);
}

bool CRock::Update() {
  if (!AI(state)) return false;
  // Also while it waits hidden at its spawn point.
  if (C2dActor* hero = TouchingHero(this)) hero->OnEvent(this, EV_DAMAGE, 1, 0, 0);
  Animate();
  return true;
}

CObject* CRock2::CreateObject() const { return new (std::nothrow) CRock2; }
void CRock2::Init() { InitRock(30.0f, 15.0f, 3, 6); }

CObject* CRock3::CreateObject() const { return new (std::nothrow) CRock3; }
void CRock3::Init() { InitRock(40.0f, 20.0f, 0, 7); }

CObject* CBuldodger::CreateObject() const { return new (std::nothrow) CBuldodger; }

void CBuldodger::Init() {
  LoadStage5Set(this, 150.0f, 100.0f);
  CEnemy::Init();
  hp = 4;
  SetAction(4, 2, PM_LOOP, 0);
}

bool CBuldodger::Update() {
  // Out of range, nothing happens that tick: no touch, animation or motion.
  if (OutOfRange(this)) return true;
  FaceNearestPlayer(this, 50);
  SetVxByFacing(this, 1.0f);
  if (C2dActor* hero = TouchingHero(this)) hero->OnEvent(this, EV_DAMAGE, 1, 0, 0);
  // The thrown monster's answer costs one hit point, the blow one more.
  if (TakeThrowHit()) {
    // Subtracts in 64 bits and saturates, so hp at INT32_MIN cannot wrap; from 4 this step leaves
    // 3, and hp at 0 or below ends the bulldozer by returning false.
    hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
    PlayWave("break1.wav");
    SpawnPart(this, 1, PART_ONCE_B, 0, -30);
    if (hp <= 0) {
      SpawnPart(this, 10, PART_ONCE_B, 0, -30);
      PlayWave("kwang.wav");
      return false;
    }
  }
  Animate();
  ApplyGravity(this);
  MoveHorizontal(this);
  return true;
}

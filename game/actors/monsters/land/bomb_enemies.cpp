// The bomb and the large bomb. What they share is written once here over
// either class: waiting at the spawn point, the arrival, the primed walk and
// the turn, the explosion on the hero, and the way back after each end.
#include "game/actors/monsters/land/bomb_enemies.h"

#include <new>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CBoom> kRegBoom("boom");
static const RegisterActor<CSBoom> kRegSBoom("sboom");

namespace {

template <class Bomb>
void PlaceBomb(Bomb* bomb, int32_t px, int32_t py, int32_t pfacing) {
  bomb->x = static_cast<float>(px);
  bomb->y = static_cast<float>(py);
  bomb->spawnX = TruncToInt(bomb->x);
  bomb->spawnY = TruncToInt(bomb->y);
  bomb->facing = pfacing;
}

// Waiting, arriving or gone, a bomb neither meets the hero nor is hit by
// thrown monsters and shots.
bool OutOfReach(int32_t s) { return s == ES_DORMANT || s == BS_ARRIVAL || s == ES_GONE; }

// The base's tick without what is out of reach. Asked before each contact:
// a primed bomb that explodes on the hero is gone for the rest of the tick.
template <class Bomb>
bool UpdateBomb(Bomb* bomb, bool drowns) {
  if (!TickFreeze(bomb->freeze)) return true;
  TickBlink(bomb, bomb->blink);
  if (!OutOfReach(bomb->state)) bomb->TouchHero();
  if (!OutOfReach(bomb->state)) bomb->TakeThrowHit();
  if (!OutOfReach(bomb->state)) bomb->TakeShotHit();
  if (drowns) bomb->CheckWaterLine();
  return bomb->ThinkAndMove();
}

// A touch costs the hero 1 hit point, 2 when primed, which also explodes the
// bomb (only the small one is heard).
template <class Bomb>
void TouchBomb(Bomb* bomb, CObject* sender, bool heard) {
  const int32_t s = bomb->state;
  if (s == ES_HURT || s == ES_HELD || s == ES_STUNNED || s == ES_RECOVER) return;
  C2dActor* hero = dynamic_cast<C2dActor*>(sender);
  if (s != BS_PRIMED) {
    if (hero) hero->OnEvent(bomb, EV_DAMAGE, 1, 0, 0);
    return;
  }
  if (hero) hero->OnEvent(bomb, EV_DAMAGE, 2, 0, 0);
  bomb->SetState(ES_GONE);
  if (heard) PlayWave("break1.wav");
  SpawnPart(bomb, 1, PART_ONCE_B, 0, -30);
}

// What entering a state does besides the animation, alike for both bombs:
// full size standing, shrunk and hidden waiting, hidden dying, the ship and
// its sound arriving.
template <class Bomb>
void EnterSharedSideEffects(Bomb* bomb, int32_t s) {
  if (s == ES_IDLE) bomb->width = bomb->height = 50.0f;
  if (s == ES_DIE || s == ES_DORMANT) bomb->hidden = 1;
  if (s == ES_DORMANT) bomb->width = bomb->height = 0.0f;
  if (s == BS_ARRIVAL) {
    SpawnPart(bomb, 9, PART_BOMB_SHIP, 0, 50);
    PlayWave("evileye.wav");
  }
}

template <class Bomb>
void BackToSpawn(Bomb* bomb) {
  bomb->x = static_cast<float>(bomb->spawnX);
  bomb->y = static_cast<float>(bomb->spawnY);
  bomb->SetState(ES_DORMANT);
}

// One tick of the states both bombs share; false for a state that is not one
// of them.
template <class Bomb>
bool SharedBombStep(Bomb* bomb, int32_t s, int32_t fullHp, bool heardTurn) {
  switch (s) {
    case ES_DORMANT:
      // Set again every tick: the tick shows every actor that does not blink.
      bomb->hp = fullHp;
      bomb->vx = bomb->vy = 0.0f;
      bomb->hidden = 1;
      if (HeroDistance(bomb) < 300 && bomb->stateTicks > 100) bomb->SetState(BS_ARRIVAL);
      return true;
    case BS_ARRIVAL:
      if (bomb->stateTicks > 100) {
        bomb->hidden = 0;
        bomb->SetState(ES_IDLE);
      } else {
        bomb->hidden = 1;
        bomb->vx = bomb->vy = 0.0f;
      }
      return true;
    case ES_ATTACK:
      bomb->vx = 0.0f;
      return EnterWhenAnimEnds(bomb, BS_PRIMED);
    case BS_PRIMED: {
      SetVxByFacing(bomb, 3.0f);
      if (bomb->stateTicks <= 100) return true;
      const int32_t before = bomb->facing;
      FaceNearestPlayer(bomb, 90);
      if (bomb->facing != before) {
        bomb->mirrored = 1 - bomb->mirrored;
        if (heardTurn) PlayWave("st-34.wav");
        bomb->SetState(BS_PRIMED_TURN);
      }
      return true;
    }
    case BS_PRIMED_TURN:
      SetVxByFacing(bomb, -1.5f);
      return EnterWhenAnimEnds(bomb, BS_PRIMED);
    case ES_GONE:
      BackToSpawn(bomb);
      return true;
    case ES_DIE:
      bomb->hidden = 1;
      if (bomb->stateTicks > 400) BackToSpawn(bomb);
      return true;
    default:
      return false;
  }
}

}  // namespace

CObject* CBoom::CreateObject() const { return new (std::nothrow) CBoom; }

void CBoom::Init() {
  SetUpEnemy(this, "boom.spr", "boom.act", 50.0f, 50.0f, 2, ES_DORMANT);
  spawnX = TruncToInt(x);
  spawnY = TruncToInt(y);
}

bool CBoom::Update() { return UpdateBomb(this, true); }

void CBoom::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (code == EV_TOUCH) {
    TouchBomb(this, sender, true);
    return;
  }
  CEnemy::OnEvent(sender, code, a, b, c);
}

void CBoom::Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5) { PlaceBomb(this, px, py, pfacing); }

void CBoom::SetState(int32_t s) {
  EnterSharedSideEffects(this, s);
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, kNoFace, 0, 2, PM_LOOP},
                      {ES_WALK, 100, 1, 1, PM_LOOP},
                      {ES_DIE, kNoFace, kKeepAnimation, 0, 0},
                      {ES_ATTACK, 50, 2, 4, PM_ONCE},
                      {ES_DORMANT, kNoFace, kKeepAnimation, 0, 0},
                      {ES_HURT, kNoFace, 5, 4, PM_ONCE},
                      {ES_HELD, kNoFace, 6, 4, PM_ONCE},
                      {BS_PRIMED, 100, 3, 2, PM_LOOP},
                      {BS_PRIMED_TURN, kNoFace, 4, 2, PM_ONCE},
                      {BS_ARRIVAL, kNoFace, kKeepAnimation, 0, 0}}))
    CEnemy::SetState(s);
}

bool CBoom::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  if (s == ES_WALK) {
    // No ledge stop.
    SetVxByFacing(this, 1.2f);
    RandomPause(this);
    if (Random() % 300 == 100) SetState(ES_ATTACK);
    return true;
  }
  if (SharedBombStep(this, s, 2, true)) return true;
  return CEnemy::AI(s);
}

int32_t CBoom::GetThrowKind() { return TK_BOOM; }

int32_t CBoom::GetCarryKind() { return TK_BOOM; }

CObject* CSBoom::CreateObject() const { return new (std::nothrow) CSBoom; }

// Its 10 hit points last until its first dormant tick sets 3.
void CSBoom::Init() {
  SetUpEnemy(this, "sboom.spr", "sboom.act", 50.0f, 50.0f, 10, ES_DORMANT);
  spawnX = TruncToInt(x);
  spawnY = TruncToInt(y);
}

// No water line.
bool CSBoom::Update() { return UpdateBomb(this, false); }

void CSBoom::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (code == EV_TOUCH) {
    TouchBomb(this, sender, false);
    return;
  }
  CEnemy::OnEvent(sender, code, a, b, c);
}

void CSBoom::Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5) { PlaceBomb(this, px, py, pfacing); }

void CSBoom::SetState(int32_t s) {
  EnterSharedSideEffects(this, s);
  if (s == kLanding) vx = 0.0f;
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, kNoFace, 0, 3, PM_LOOP},
                      {ES_WALK, 100, 1, 3, PM_LOOP},
                      {kRise, 50, 10, 3, PM_ONCE},
                      {kJumpWindUp, kNoFace, 8, 3, PM_ONCE},
                      {kLanding, kNoFace, 12, 3, PM_ONCE},
                      {ES_DIE, kNoFace, kKeepAnimation, 0, 0},
                      {ES_ATTACK, 50, 6, 4, PM_ONCE},
                      {ES_DORMANT, kNoFace, kKeepAnimation, 0, 0},
                      {ES_HURT, kNoFace, 4, 4, PM_ONCE},
                      {ES_HELD, kNoFace, 5, 4, PM_ONCE},
                      {ES_STUNNED, kNoFace, 5, 4, PM_ONCE},
                      {BS_PRIMED, 100, 3, 2, PM_LOOP},
                      {BS_PRIMED_TURN, kNoFace, 7, 2, PM_ONCE},
                      {kDive, kNoFace, 11, 3, PM_LOOP},
                      {BS_ARRIVAL, kNoFace, kKeepAnimation, 0, 0}}))
    CEnemy::SetState(s);
}

bool CSBoom::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_WALK:
      SetVxByFacing(this, 1.2f);
      LedgeStop(this);
      RandomPause(this);
      if (Random() % 300 == 100) {
        // A second draw: two times in three it jumps.
        const int r2 = Random();
        SetState(r2 % 3 != 0 ? kJumpWindUp : ES_ATTACK);
      }
      return true;
    case kJumpWindUp:
      return EnterWhenAnimEnds(this, kRise);
    case kRise:
      airborne = true;
      vy = -4.0f;
      if (stateTicks > 40) SetState(kDive);
      return true;
    case kDive:
      SetVxByFacing(this, 6.0f);
      vy = 6.0f;
      if (!airborne) SetState(kLanding);
      return true;
    case kLanding:
      return EnterWhenAnimEnds(this, ES_IDLE);
    default:
      break;
  }
  if (SharedBombStep(this, s, 3, false)) return true;
  return CEnemy::AI(s);
}

int32_t CSBoom::GetThrowKind() { return TK_SBOOM; }

int32_t CSBoom::GetCarryKind() { return TK_BOOM; }  // absorbed, the bomb power

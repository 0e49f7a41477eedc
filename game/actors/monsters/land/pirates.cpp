// The walking pirate and the hopping pirate.
#include <new>

#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CPirate1> kRegPirate1("pirate1");
static const RegisterActor<CPirate2> kRegPirate2("pirate2");

CObject* CPirate1::CreateObject() const { return new (std::nothrow) CPirate1; }

void CPirate1::Init() { SetUpEnemy(this, "pirate.spr", "pirate.act", 35.0f, 55.0f, 2, ES_IDLE); }

void CPirate1::SetState(int32_t s) {
  // Each row names a state, how far it looks to turn to the hero (kNoFace: not at all) and the
  // animation to play. Recover keeps the current animation. EnterOwnState returns false for any
  // state not listed, which then goes to the base.
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, kNoFace, 0, 4, PM_LOOP},
                      {ES_WALK, 100, 1, 3, PM_LOOP},
                      {ES_HURT, kNoFace, 2, 4, PM_ONCE},
                      {ES_HELD, kNoFace, 4, 4, PM_LOOP},
                      {ES_STUNNED, kNoFace, 4, 4, PM_LOOP},
                      {ES_RECOVER, kNoFace, kKeepAnimation, 0, 0}}))
    CEnemy::SetState(s);
}

// The base's tick, but a dying pirate still touches the hero (only a hurt one
// does not), and no water line.
bool CPirate1::Update() {
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  // The hurt check comes first, so a hurt pirate is not even tested for touch.
  if (state != ES_HURT)
    if (C2dActor* hero = TouchingHero(this)) hero->OnEvent(this, EV_CONTACT, 0, 0, 0);
  TakeThrowHit();
  TakeShotHit();
  return ThinkAndMove();
}

bool CPirate1::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  // Only walking is its own; every other state, idle included, runs the base AI.
  if (s != ES_WALK) return CEnemy::AI(s);
  SetVxByFacing(this, 1.5f);
  RandomPause(this);
  LedgeStop(this);
  return true;
}

int32_t CPirate1::GetThrowKind() { return TK_PIRATE; }

CObject* CPirate2::CreateObject() const { return new (std::nothrow) CPirate2; }

void CPirate2::Init() { SetUpEnemy(this, "pirate2.spr", "pirate2.act", 32.0f, 40.0f, 2, ES_IDLE); }

void CPirate2::SetState(int32_t s) {
  if (!EnterOwnState(this, s,
                     {{ES_IDLE, 50, 1, 3, PM_LOOP}, {kHop, 50, 0, 4, PM_LOOP}, {ES_HURT, kNoFace, 2, 4, PM_ONCE}}))
    CEnemy::SetState(s);
}

bool CPirate2::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    // Idle lasts a single AI tick: it goes straight to hopping, which turns it to a hero within
    // 50.
    case ES_IDLE:
      SetState(kHop);
      return true;
    case kHop:
      SetVxByFacing(this, 2.0f);
      // Each time it is back on the ground it jumps again at upward speed 7, so it hops for as
      // long as it is in kHop.
      if (!airborne) {
        PlayWave("spring.wav");
        airborne = true;
        vy = -7.0f;
      }
      return true;
    case ES_HURT:
      // No stun: straight back to hopping, turned to the hero.
      return EnterWhenAnimEnds(this, ES_IDLE);
    default:
      return CEnemy::AI(s);
  }
}

void CPirate2::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  // Grabs stop here, before the base, so it is never held.
  if (code == EV_GRAB) return;
  CEnemy::OnEvent(sender, code, a, b, c);
}

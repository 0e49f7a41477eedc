// The fly: it hangs where it was placed, flinches when stomped and hurts a
// hero that runs into it.
#include <new>

#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/monsters/land/fly.h"

static const RegisterActor<CFly> kRegFly("fly");

CObject* CFly::CreateObject() const { return new (std::nothrow) CFly; }

void CFly::Init() { SetUpEnemy(this, "fly.spr", "fly.act", 32.0f, 40.0f, 1, ES_IDLE); }

void CFly::SetState(int32_t s) {
  if (!EnterOwnState(this, s, {{ES_IDLE, kNoFace, 0, 3, PM_LOOP}, {ES_HURT, kNoFace, 1, 3, PM_ONCE}}))
    CEnemy::SetState(s);
}

// No AI, gravity, motion, counters, thrown monsters, shots or water: only the
// flinch, the contact (b = 1: the hero bounces off without a combo) and the
// animation, and nothing at all while the hero is far.
bool CFly::Update() {
  if (OutOfRange(this)) return true;
  if (state == ES_HURT && animDone) SetState(ES_IDLE);
  C2dActor* hero = TouchingHero(this);
  if (hero && state != ES_HURT) hero->OnEvent(this, EV_CONTACT, 0, 1, 0);
  Animate();
  return true;
}

void CFly::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case EV_TOUCH: {
      if (state == ES_HURT || state == ES_HELD || state == ES_STUNNED || state == ES_RECOVER || state == ES_DIE) break;
      if (C2dActor* other = dynamic_cast<C2dActor*>(sender)) other->OnEvent(this, EV_DAMAGE, 1, 0, 0);
      break;
    }
    case EV_STOMP:
      SetState(ES_HURT);  // a flinch; no hit point lost
      break;
    case EV_CONSUMED:
      SetState(ES_GONE);
      break;
    default:
      // Grabs are ignored.
      CGameActor::OnEvent(sender, code, a, b, c);
      break;
  }
}

/*
 * Gives every game actor hit points that damage, healing and kill events change. The sums are
 * widened to 64 bits and saturated, so no event wraps hp.
 */
#include "game/actors/base/game_actor.h"

#include <new>

#include "engine/core/saturate.h"

static const RegisterActor<CGameActor> kRegGameActor("gameActor");

CObject* CGameActor::CreateObject() const { return new (std::nothrow) CGameActor; }

void CGameActor::Init() {
  translucent = 0;
  fillColour = 0;
  C2dActor::Init();
  hp = 0;
}

void CGameActor::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case EV_DAMAGE: {
      // Widened: a hit of any size must not wrap hp around.
      const int64_t left = static_cast<int64_t>(hp) - a;
      // Example: hp 3 and a = 5 give -2, so hp becomes 0 and the actor enters kStateDying. A
      // negative a raises hp instead.
      if (left <= 0) {
        hp = 0;
        SetState(kStateDying);
      } else {
        hp = SaturateToInt32(left);
      }
      break;
    }
    case EV_HEAL: {
      const int64_t healed = static_cast<int64_t>(hp) + a;
      hp = SaturateToInt32(healed);
      break;
    }
    case EV_KILL:
      hp = 0;
      SetState(kStateDying);
      break;
    default:
      break;
  }
}

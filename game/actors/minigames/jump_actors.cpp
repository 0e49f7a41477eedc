/*
 * Registers the jump mini-game's fly and nail obstacles. Each is set up with its own sprite and
 * action files at the position it was placed at, and loops its animation. On every update it sends
 * the hero it touches an event naming the obstacle, M4_FLY or M4_NAIL, before stepping its
 * animation. Neither ever asks to be removed.
 */
#include "game/actors/minigames/jump_actors.h"

#include <new>

#include "game/actors/base/stage_helpers.h"
#include "game/actors/minigames/mini4_player.h"
#include "game/actors/minigames/mini_actor.h"

static const RegisterActor<CMiniFly> kRegMiniFly("minifly");
static const RegisterActor<CMiniNail> kRegMiniNail("mininail");

namespace {

// Tells the hero touching the obstacle, then animates it.
bool TouchAndAnimate(C2dActor* self, int32_t code) {
  if (C2dActor* hero = TouchingHero(self)) hero->OnEvent(self, code, 0, 0, 0);
  self->Animate();
  return true;
}

}  // namespace

CObject* CMiniFly::CreateObject() const { return new (std::nothrow) CMiniFly; }

void CMiniFly::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, "fly.spr", "fly.act", 32.0f, 40.0f, x, y);
  SetAction(0, 3, PM_LOOP, 0);
  state = 0;
}

bool CMiniFly::Update() { return TouchAndAnimate(this, M4_FLY); }

CObject* CMiniNail::CreateObject() const { return new (std::nothrow) CMiniNail; }

void CMiniNail::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, "mini4.spr", "mini4.act", 34.0f, 34.0f, x, y);
  SetAction(0, 6, PM_LOOP, 0);
}

bool CMiniNail::Update() { return TouchAndAnimate(this, M4_NAIL); }

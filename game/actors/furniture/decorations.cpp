/*
 * Registers the scenery actors by name and sets each one up. The picture decorations load their
 * world's sprite and action files, loop one action, and take CStageEffect's update, which only
 * advances the animation and keeps the actor. The world 5 door is a four-state machine fed by one
 * hero-touch test per update. Its opening and closing actions play once, and it moves on only when
 * animDone reports their end, so a touch or a leave during either animation is acted on only after
 * the next resting state is reached.
 */
#include "game/actors/furniture/decorations.h"

#include <new>

#include "engine/platform/sound.h"
#include "game/actors/base/stage_helpers.h"

// Each string is the name an actor is created by, as the gift box makes fruit with
// CreateActor("fruit").
static const RegisterActor<CStageEffect> kRegStageEffect("stef");
static const RegisterActor<CSt2ef1> kRegSt2ef1("st2ef1");
static const RegisterActor<CSt3ef1> kRegSt3ef1("st3ef1");
static const RegisterActor<CSt3ef2> kRegSt3ef2("st3ef2");
static const RegisterActor<CSt3ef3> kRegSt3ef3("st3ef3");
static const RegisterActor<CSt3ef4> kRegSt3ef4("st3ef4");
static const RegisterActor<CSt3ef5> kRegSt3ef5("st3ef5");
static const RegisterActor<CSt3ef6> kRegSt3ef6("st3ef6");
static const RegisterActor<CSt3ef7> kRegSt3ef7("st3ef7");
static const RegisterActor<CSt5ef1> kRegSt5ef1("st5ef1");
static const RegisterActor<CSt5ef2> kRegSt5ef2("st5ef2");
static const RegisterActor<CSt5door> kRegSt5door("st5door");

namespace {

void InitDecoration(CGameActor* self, const char* spr, const char* act, int32_t action) {
  // The base Init is called by name, not through the virtual Init, because the caller is itself an
  // Init override and would be entered again.
  self->CGameActor::Init();
  LoadActorFiles(self, spr, act);
  self->SetAction(action, 3, PM_LOOP, 0);
}

}  // namespace

CObject* CStageEffect::CreateObject() const { return new (std::nothrow) CStageEffect; }

void CStageEffect::Init() { CGameActor::Init(); }

bool CStageEffect::Update() { return AnimateOnly(this); }

bool CStageEffect::AnimateOnly(C2dActor* self) {
  self->Animate();
  return true;
}

CObject* CSt2ef1::CreateObject() const { return new (std::nothrow) CSt2ef1; }
void CSt2ef1::Init() { InitDecoration(this, "st2ani.spr", "st2ani.act", 0); }
CObject* CSt3ef1::CreateObject() const { return new (std::nothrow) CSt3ef1; }
void CSt3ef1::Init() { InitDecoration(this, "st3ani.spr", "st3ani.act", 0); }
CObject* CSt3ef2::CreateObject() const { return new (std::nothrow) CSt3ef2; }
void CSt3ef2::Init() { InitDecoration(this, "st3ani.spr", "st3ani.act", 1); }
CObject* CSt3ef3::CreateObject() const { return new (std::nothrow) CSt3ef3; }
void CSt3ef3::Init() { InitDecoration(this, "st3ani.spr", "st3ani.act", 2); }
CObject* CSt3ef4::CreateObject() const { return new (std::nothrow) CSt3ef4; }
void CSt3ef4::Init() { InitDecoration(this, "st3ani.spr", "st3ani.act", 3); }
CObject* CSt3ef5::CreateObject() const { return new (std::nothrow) CSt3ef5; }
void CSt3ef5::Init() { InitDecoration(this, "st3ani.spr", "st3ani.act", 4); }
CObject* CSt3ef6::CreateObject() const { return new (std::nothrow) CSt3ef6; }
void CSt3ef6::Init() { InitDecoration(this, "st3ani.spr", "st3ani.act", 5); }
CObject* CSt3ef7::CreateObject() const { return new (std::nothrow) CSt3ef7; }
void CSt3ef7::Init() { InitDecoration(this, "st3ani.spr", "st3ani.act", 6); }
CObject* CSt5ef1::CreateObject() const { return new (std::nothrow) CSt5ef1; }
// Actions 1 and 2 of the st5ani set are the door's closing and opening, below; the world 5
// decorations loop 0 and 3.
void CSt5ef1::Init() { InitDecoration(this, "st5ani.spr", "st5ani.act", 0); }
CObject* CSt5ef2::CreateObject() const { return new (std::nothrow) CSt5ef2; }
void CSt5ef2::Init() { InitDecoration(this, "st5ani.spr", "st5ani.act", 3); }

CObject* CSt5door::CreateObject() const { return new (std::nothrow) CSt5door; }

void CSt5door::Init() {
  CGameActor::Init();
  LoadActorFiles(this, "st5ani.spr", "st5ani.act");
  width = 128.0f;
  height = 192.0f;
  depth = 0.0f;  // the first depth band, behind the middle tile layer
  SetState(DOOR_CLOSED);
  // Frame 0 of the opening action is the picture the door rests on until the first touch.
  SetStillFrame(2, 0);
}

bool CSt5door::Update() {
  // Taken once, before the switch, so every state reads the same touch result.
  const bool touched = TouchingHero(this) != nullptr;
  switch (state) {
    case DOOR_CLOSED:
      if (touched) {
        SetAction(2, 3, PM_ONCE, 0);
        SetState(DOOR_OPENING);
        PlayWave("sp-open.wav");
      }
      break;
    case DOOR_OPENING:
      if (animDone) SetState(DOOR_OPEN);
      break;
    case DOOR_OPEN:
      if (!touched) {
        SetAction(1, 3, PM_ONCE, 0);
        SetState(DOOR_CLOSING);
      }
      break;
    case DOOR_CLOSING:
      if (animDone) SetState(DOOR_CLOSED);
      break;
    default:
      break;
  }
  // Runs after the switch, so an action set above takes its first step in this same update, while
  // animDone was read from the previous one.
  Animate();
  return true;
}

/*
 * Reads every pad button through ButtonOf, which turns a null pad or a button outside
 * 0..kPadButtons-1 into BS_UP, so the heroes can pass a null controller. PushHero builds on
 * PadRight and PadLeft. TellFrame forwards an event to the running frame, and RestartOnCodeZero
 * forwards one to the actor's SetState.
 */
#include "game/actors/minigames/mini_actor.h"

#include "engine/2d/actor_2d.h"
#include "engine/core/frame.h"
#include "engine/platform/controller.h"
#include "game/actors/base/stage_helpers.h"

namespace {

// PushHero clamps vx to this in either direction; for example, vx 3.5 pushed right by 1 stops at
// 4.
constexpr float kTopSpeed = 4.0f;

int ButtonOf(const CController* pad, int button) {
  return pad && button >= 0 && button < kPadButtons ? pad->state[button] : BS_UP;
}

}  // namespace

void SetUpMiniActor(C2dActor* actor, const char* sprName, const char* actName, float width, float height, float x,
                    float y) {
  LoadActorFiles(actor, sprName, actName);
  actor->fillColour = 0;
  actor->translucent = 0;
  actor->width = width;
  actor->height = height;
  actor->x = x;
  actor->y = y;
}

bool PadPressed(const CController* pad, int button) { return ButtonOf(pad, button) == BS_PRESSED; }

bool PadButtonUp(const CController* pad, int button) { return ButtonOf(pad, button) == BS_UP; }

bool PadRight(const CController* pad) {
  return pad && (pad->direction == PD_UP_RIGHT || pad->direction == PD_RIGHT);
}

bool PadLeft(const CController* pad) { return pad && (pad->direction == PD_LEFT || pad->direction == PD_UP_LEFT); }

bool PushHero(C2dActor* actor, const CController* pad, float p, bool stopWhenNeither) {
  if (PadRight(pad)) {
    actor->vx += p;
    if (actor->vx > kTopSpeed) actor->vx = kTopSpeed;
    actor->facing = actor->mirrored = 1;
    return true;
  }
  if (PadLeft(pad)) {
    actor->vx -= p;
    if (actor->vx < -kTopSpeed) actor->vx = -kTopSpeed;
    actor->facing = actor->mirrored = 0;
    return true;
  }
  // Otherwise vx keeps its value and the caller's move decides what slows it.
  if (stopWhenNeither) actor->vx = 0.0f;
  return false;
}

void TellFrame(CObject* sender, int32_t code) {
  // Nothing is sent while no frame runs.
  if (CurrentFrame) CurrentFrame->OnEvent(sender, code, 0, 0, 0);
}

void RestartOnCodeZero(C2dActor* actor, int32_t code) {
  if (code == 0) actor->SetState(0);
}

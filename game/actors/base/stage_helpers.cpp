/*
 * Answers the questions that stage actors share by reading the current 2D context, context or
 * frame afresh on every call; nothing is kept between calls. When that context or frame is
 * missing, each function falls back instead of failing: null for an actor or file, and the far
 * distance for the hero.
 */
#include "game/actors/base/stage_helpers.h"

#include <cstdint>
#include <cstdlib>

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"

C2dActor* TouchingHero(const C2dActor* self) {
  const C2dContext* context = Get2dContext();
  return context ? dynamic_cast<C2dActor*>(context->FindOverlapActor(self)) : nullptr;
}

int64_t HeroDistance(const C2dActor* self) {
  const C2dContext* context = Get2dContext();
  // With no context the distance is INT32_MAX. The value is widened to 64 bits before llabs, so
  // even INT32_MIN turns positive without overflow; a dx of -250 gives 250.
  const int32_t d = context ? context->NearestDx(self) : INT32_MAX;
  return std::llabs(static_cast<int64_t>(d));
}

void LoadActorFiles(C2dActor* actor, const char* sprName, const char* actName) {
  // Both pointers are written on every call, so a missing frame or file clears a sprite or
  // animation that was set before.
  actor->spr = CurrentFrame ? dynamic_cast<CSpr*>(CurrentFrame->GetRes(sprName)) : nullptr;
  actor->act = CurrentFrame ? dynamic_cast<CAct*>(CurrentFrame->GetRes(actName)) : nullptr;
}

C2dActor* SpawnPlaced(const char* scriptName, int32_t px, int32_t py, int32_t a3, int32_t a4, int32_t a5) {
  CContext* context = GetContext();
  C2dActor* actor = context ? dynamic_cast<C2dActor*>(context->CreateActor(scriptName)) : nullptr;
  // Place runs only when the created object is a 2D actor; otherwise the caller gets null.
  if (actor) actor->Place(px, py, a3, a4, a5);
  return actor;
}

#include "game/actors/base/actor_physics.h"

#include <cstdlib>

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"

namespace {

struct Physics {
  float stdGravity = 0.0f;
  float maxGravity = 0.0f;
  float airFriction = 0.0f;
  float earthFriction = 0.0f;
};

// Read at the moment of the call: they are settings of each stage.
Physics CurrentPhysics() {
  Physics p;
  if (const C2dContext* context = Get2dContext()) {
    p.stdGravity = context->stdGravity;
    p.maxGravity = context->maxGravity;
    p.airFriction = context->airFriction;
    p.earthFriction = context->earthFriction;
  }
  return p;
}

}  // namespace

// Far from the origin a float no longer changes by 1, and NaN never changes at
// all (yet reads as pixel 0); a loop waiting for either to move would never
// end, so such a step reports false and ends the loop.
bool StepUp(float& v) {
  const float before = v;
  v -= 1.0f;
  return v < before;
}

bool StepDown(float& v) {
  const float before = v;
  v += 1.0f;
  return v > before;
}

void ApplyGravity(C2dActor* actor) {
  if (!actor) return;
  const Physics physics = CurrentPhysics();
  const float startY = actor->y;
  if (actor->vy > physics.maxGravity) actor->vy = physics.maxGravity;

  if (!actor->airborne) {
    if (actor->IsSupportedAt(0)) {
      while (actor->IsSupportedAt(0) && StepUp(actor->y)) {
      }
      return;
    }
    for (int i = 0; i < 15; ++i) {
      if (actor->IsSupportedAt(1)) return;
      actor->y += 1.0f;
    }
    actor->airborne = true;
    actor->vy = physics.stdGravity;
    return;
  }

  actor->y += actor->vy;
  actor->vy += physics.stdGravity;
  if (actor->y < 0.0f) actor->y = 0.0f;
  if (actor->vy >= 0.0f) {
    if (!actor->IsSupportedAt(0)) return;
    actor->vy = 0.0f;
    actor->airborne = false;
    while (actor->IsSupportedAt(0) && actor->y > startY && StepUp(actor->y)) {
    }
    return;
  }
  if (!actor->HitCeiling()) return;
  actor->vy = physics.stdGravity;
  while (actor->HitCeiling() && actor->y < startY && StepDown(actor->y)) {
  }
}

void MoveHorizontal(C2dActor* actor) {
  if (!actor) return;
  const Physics physics = CurrentPhysics();
  const float startX = actor->x;
  actor->x += actor->vx;
  if (actor->x < 0.0f) actor->x = 0.0f;
  if (actor->HitWallLeft()) {
    while (actor->x < startX + 2.0f && StepDown(actor->x)) {
      if (!actor->HitWallLeft()) break;
    }
  }
  if (actor->HitWallRight()) {
    while (actor->x > startX - 2.0f && StepUp(actor->x)) {
      if (!actor->HitWallRight()) break;
    }
  }
  const float f = actor->airborne ? physics.airFriction : physics.earthFriction;
  if (actor->vx > 0.0f) {
    actor->vx = actor->vx > f ? actor->vx - f : 0.0f;
  } else {
    actor->vx = actor->vx < -f ? actor->vx + f : 0.0f;
  }
}

void FaceNearestPlayer(C2dActor* actor, int32_t minDist) {
  if (!actor) return;
  const C2dContext* context = Get2dContext();
  const int32_t d = context ? context->NearestDx(actor) : INT32_MAX;
  if (std::llabs(static_cast<int64_t>(d)) < minDist) return;
  actor->facing = actor->mirrored = d <= 0 ? 1 : 0;
}

void SetVxByFacing(C2dActor* actor, float speed) {
  if (!actor) return;
  actor->vx = actor->facing ? speed : -speed;
}

bool TickFreeze(int32_t& counter) {
  // A negative counter is taken as 0 rather than counted down for ever.
  if (counter <= 0) return true;
  --counter;
  return false;
}

void TickBlink(C2dActor* actor, int32_t& counter) {
  if (counter > 0) {
    --counter;
  } else {
    counter = 0;
  }
  if (actor) actor->hidden = counter != 0 && counter % 3 == 0 ? 1 : 0;
}

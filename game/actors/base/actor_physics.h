// The physics steps and small helpers that nearly every moving actor runs once
// a tick. They read gravity and friction from the current frame's context and
// test ground, walls and ceiling through the actor's own virtual probes, so a
// class's probe overrides change its physics.
#pragma once

#include <cstdint>

class C2dActor;

// Vertical motion: falling, following the ground down, landing, ceilings.
void ApplyGravity(C2dActor* actor);
// Horizontal motion: walls push back at most 2 pixels; friction slows.
void MoveHorizontal(C2dActor* actor);
// One-pixel steps (y up, y down) for loops that move an actor pixel by pixel:
// false when the value did not move, which ends the loop.
bool StepUp(float& v);
bool StepDown(float& v);
// Turns the actor toward the nearest player unless it is closer than minDist.
void FaceNearestPlayer(C2dActor* actor, int32_t minDist);
void SetVxByFacing(C2dActor* actor, float speed);
// True when the actor may act this tick; otherwise counts the counter down.
bool TickFreeze(int32_t& counter);
// Counts the blink counter down; hidden one tick in three while it runs.
void TickBlink(C2dActor* actor, int32_t& counter);

// Drawing the actors of a 2D frame: one actor at a screen position, and the
// context's actors ordered by depth for the views.
#pragma once

#include <cstdint>
#include <map>

class C2dActor;

// Draws the actor with (ax, ay) as its position on the screen: the parts of its
// current animation frame, or its one sprite frame, in its drawing mode (fill
// colour, else translucent, else opaque), mirrored when it is. Hidden actors,
// actors without a sprite file and frames outside the files draw nothing. The
// back buffer must be locked.
void DrawActorAt(const C2dActor& actor, int ax, int ay);

// The current frame's actors keyed by their truncated depth; equal keys keep
// the list order. Lives for one draw.
using DepthMap = std::multimap<int32_t, const C2dActor*>;
DepthMap CollectActorsByDepth();

// Draws the actors whose key lies in [low, high] (both included) in key order,
// each at its world position less the scroll.
void DrawDepthBand(const DepthMap& actors, int64_t low, int64_t high, int scrollX, int scrollY);

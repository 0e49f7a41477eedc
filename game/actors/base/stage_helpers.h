// Small services that many actors of a stage share: the two questions they ask
// about the hero each tick (does it touch me, how far away is it), loading
// their picture files, and making another actor by script name at a place.
#pragma once

#include <cstdint>

class C2dActor;

// The first player of the current context whose box touches the actor's, as a
// 2D actor that events can be sent to; null when there is none.
C2dActor* TouchingHero(const C2dActor* self);
// |NearestDx|: 0x7FFFFFFF with no player or no context.
int64_t HeroDistance(const C2dActor* self);
// Reads an actor's sprite and animation files from the current frame's
// tables; a file that is not loaded leaves the pointer null.
void LoadActorFiles(C2dActor* actor, const char* sprName, const char* actName);
// Makes an actor by script name in the current context and places it with the
// five numbers; null (and nothing placed) when the name makes no 2D actor.
C2dActor* SpawnPlaced(const char* scriptName, int32_t px, int32_t py, int32_t a3, int32_t a4, int32_t a5);

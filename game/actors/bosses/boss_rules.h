// The habits the bosses share: they hurt a touching hero without the stomp
// handshake, shoot from the corner of their frame's attack box, scatter
// explosions round themselves while they die, and end the stage.
#pragma once

#include <cstdint>

class C2dActor;

// EV_DAMAGE (a = 1) to the hero that overlaps the boss; no EV_CONTACT, so the
// hero cannot stomp it.
void HurtTouchingHero(C2dActor* boss);
// The point where a boss's own shots start: the first corner of the attack
// box of its current animation frame, x mirrored while it faces right, added
// to its position; its position itself without a frame.
void ShotPoint(const C2dActor* shooter, float* sx, float* sy);
// One particle of `kind` (mode 0) at a random offset: x in
// [-spanX / 2, spanX / 2), y in (-spanY, 0]; two draws, x first.
void SpawnPartScattered(const C2dActor* boss, int32_t kind, int32_t spanX, int32_t spanY);
// One step of a dying boss: on every tenth tick of its dying state
// "bomb.wav" and one explosion (kind 10) scattered round it.
void ExplodeWhileDying(C2dActor* boss);
// FM_STAGE_CLEAR from the boss to the running frame.
void ReportStageClear(C2dActor* boss);

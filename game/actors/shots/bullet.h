// The enemies' and bosses' projectile: one class for every bullet kind, each
// with its own pictures, size, speed, motion and lifetime. A bullet hurts the
// hero by the same contact handshake as an enemy body and is never stopped by it.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

class CBullet : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // Motion and lifetime by kind, then contact with the hero.
  bool Update() override;
  // EV_TOUCH costs the hero 1 hit point.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // Position, speeds and facing first; then the kind's pictures, size and
  // speeds; the kind last.
  void Setup(int32_t newKind, float px, float py, float pvx, float pvy, int32_t pfacing);

  int32_t kind = 0;  // 0 until Setup: a bullet without a kind ends at its first update
};

// Makes a bullet of `kind` at the spawn point of the owner's current animation
// frame, mirrored about the owner's x when it faces right, moved by (dx, dy).
void SpawnBullet(const C2dActor* owner, int32_t kind, int32_t vx, int32_t vy, int32_t dx, int32_t dy);

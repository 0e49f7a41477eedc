// Two land enemies that wait hidden until the hero comes into their window:
// the bound, which jumps out and bounces at the hero, and the ninja, which
// drops in above the hero, attacks, and vanishes again.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CBound : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // The third number chooses the side it ambushes from; facing stays.
  void Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;

  int32_t side = 0;  // 0: the hero comes from its left, else from its right
};

// Bound states: jumping out, then the jump's last frames.
enum BoundState { BD_AMBUSH = 0, BD_LEAP = 1 };

class CNinja : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;

 private:
  // Somewhere within 100 px of the hero's x, 200 px above its feet.
  void Reappear(int32_t s, int32_t e);
};

// Ninja states: falling, dropping in, landing.
enum NinjaState { NS_FALL = 8, NS_DROP_IN = 9, NS_LAND = 10 };

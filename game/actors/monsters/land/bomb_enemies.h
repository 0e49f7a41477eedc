// The bomb enemies: they wait hidden at the point the script placed them until
// the hero comes near, arrive under a bomber ship, walk, and at random prime
// themselves; primed they walk fast and explode on the hero for 2 hit points.
// Killed, absorbed, thrown or exploded they go back to wait at their point.
// The large one also jumps high and dives at the hero.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

// The states of the bomb enemies besides the base's.
enum BombState {
  BS_PRIMED = 124,       // walks fast; touching the hero explodes it
  BS_PRIMED_TURN = 125,  // skids while it turns, primed
  BS_ARRIVAL = 133,      // the ship brings it: hidden for 100 more ticks
};

class CBoom : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // Also the spawn point: where it waits again.
  void Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;

  int32_t spawnX = 0;
  int32_t spawnY = 0;
};

class CSBoom : public CEnemy {
 public:
  static constexpr int32_t kRise = 8;
  static constexpr int32_t kJumpWindUp = 9;
  static constexpr int32_t kLanding = 10;
  static constexpr int32_t kDive = 130;

  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;

  int32_t spawnX = 0;
  int32_t spawnY = 0;
};

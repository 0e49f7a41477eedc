// The metal enemies: the metal pirate, which punches a hero within reach of its
// arm, and the hero's metal double, which runs, jumps, shoots fire and laser
// and breaks at the first hit.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CMPirate : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // The enemy tick with a punch: while attacking, the current frame's hit box
  // hurts the hero; a dying pirate still touches.
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
};

// The metal pirate after its punch.
constexpr int32_t kMPirateAfterPunch = 0;

class CMZibbo : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // The enemy tick, hurting by touch, moving in every state.
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// Metal double states: jump, crouch, landing, falling, air shot.
enum MZibboState { MZ_JUMP = 8, MZ_CROUCH = 9, MZ_LAND = 10, MZ_FALL = 12, MZ_AIR_SHOT = 124 };

// Two walkers of the ice world that shoot: the penguin, which throws a
// bouncing ball or leaps and slides at the hero, and the namoo, which turns at
// random and fires a low bolt.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CPenguin : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;
};

// Penguin states: the belly slide and the leap into it.
enum PenguinState { PG_SLIDE = 8, PG_LEAP = 9 };

class CNamoo : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
};

// The namoo turning on the spot.
constexpr int32_t kNamooTurn = 23;

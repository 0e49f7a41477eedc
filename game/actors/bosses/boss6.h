// The final boss: a walker that casts magic and summons monsters. It stands,
// walks at the hero, casts a volley of three magic shots or summons one
// ordinary monster, and dashes invisibly at high speed. Only thrown monsters
// hurt it (the ones it summons, thrown back); its death withdraws the save
// offer and goes straight to the ending.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CBoss6 : public CEnemy {
 public:
  static constexpr int32_t kVanish = 0;
  static constexpr int32_t kDash = 1;
  static constexpr int32_t kReappear = 2;
  static constexpr int32_t kStand = 5;
  static constexpr int32_t kWalk = 6;
  static constexpr int32_t kHit = 11;
  static constexpr int32_t kDying = 13;
  static constexpr int32_t kSpell = 14;
  // The tick of the spell on which it casts.
  static constexpr int32_t kCastTick = 33;
  // The ticks of its death before the ending.
  static constexpr int32_t kDeathTicks = 150;

  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// The monsters the spell summons, by rand() % 5.
extern const char* const kBoss6Summons[5];

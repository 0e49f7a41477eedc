// The fourth boss: a walker above a pool that rolls itself into a ball, leaps
// to throw scattering shots, sends out penguins and, fallen into its water,
// swims hidden toward the hero and leaps out again. Only its ball can be
// stomped; thrown monsters hurt it in every state but its death.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CBoss4 : public CEnemy {
 public:
  static constexpr int32_t kWaiting = 0;
  static constexpr int32_t kRise = 1;
  static constexpr int32_t kStand = 2;
  static constexpr int32_t kWalk = 3;
  static constexpr int32_t kCrouch = 4;
  static constexpr int32_t kJump = 5;
  static constexpr int32_t kBall = 6;
  static constexpr int32_t kStomped = 7;
  static constexpr int32_t kLeapTurn = 8;
  static constexpr int32_t kLeapCrouch = 9;
  static constexpr int32_t kLeap = 10;
  static constexpr int32_t kThrow = 11;
  static constexpr int32_t kDive = 12;
  static constexpr int32_t kLeaveWater = 13;
  static constexpr int32_t kHit = 14;
  static constexpr int32_t kDying = 15;
  // Its own water line, a place in its arena rather than the stage's setting:
  // below it the boss dives, and it leaves the water from kExitY.
  static constexpr float kWaterY = 600.0f;
  static constexpr float kExitY = 580.0f;

  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // Touch hurts the hero; a stomp hurts the boss. Grabs and every other code
  // go to the game actor's handling, so it is never held.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

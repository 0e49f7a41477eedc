// The fifth boss: a wide flyer that walks at the hero, rises to hover 150 to
// 200 pixels above him while it follows him, and stops in the air to fire a
// volley of three light bolts. Touching it hurts; only thrown monsters hurt
// it, and a hit drops it to the floor, blinking and harmless, for 50 ticks.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CBoss5 : public CEnemy {
 public:
  static constexpr int32_t kWaiting = 0;
  static constexpr int32_t kWalk = 1;
  static constexpr int32_t kFly = 2;
  static constexpr int32_t kVolley = 3;
  static constexpr int32_t kHit = 4;
  static constexpr int32_t kDying = 5;

  CObject* CreateObject() const override;
  void Init() override;
  // The enemy base's answers stay: a stomp from a fast slide or a grab in its
  // hurt state leaves it in a state of the base that it does not act in.
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

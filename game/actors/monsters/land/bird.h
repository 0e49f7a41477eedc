// The bird: it hovers above the hero and dives at it; stunned on the ground it
// flies off again, and dying it falls for 100 ticks without dropping anything.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CBird : public CEnemy {
 public:
  static constexpr int32_t kFalling = 12;
  static constexpr int32_t kDive = 14;
  static constexpr int32_t kDiveWindUp = 18;
  static constexpr int32_t kPullOut = 19;
  static constexpr int32_t kClimb = 21;
  static constexpr int32_t kHover = 130;

  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;
};

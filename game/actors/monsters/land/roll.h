// The roller: it rolls at the hero at once and fast; a hit stuns it without
// the stars.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CRoll : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;
};

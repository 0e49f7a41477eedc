// The fly: it hangs in the air; the hero bounces on it, which only makes it
// flinch.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CFly : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;
};

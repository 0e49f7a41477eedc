// The pirates: the one that walks toward the hero and the one that hops. Each
// monster on land is a CEnemy with its own Init and SetState and some of
// Update, OnEvent, AI and the throw and carry kinds; the states it leaves
// alone are the base's.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

// Walks toward the hero, stops at ledges and pauses; touches the hero even
// while dying and never drowns.
class CPirate1 : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
};

// Hops one way until hurt; cannot be grabbed and is never stunned.
class CPirate2 : public CEnemy {
 public:
  static constexpr int32_t kHop = 8;

  CObject* CreateObject() const override;
  void Init() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

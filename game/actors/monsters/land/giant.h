// The giant: it stands where it is placed, sprays a fan of five bullets every
// 200 ticks and after every hit, knocks a touching hero back without hurting
// it, and only thrown monsters bring it down.
#pragma once

#include "game/actors/base/enemy.h"

class CDSunin : public CEnemy {
 public:
  CObject* CreateObject() const override;
  // Its first animation without a state: state 0.
  void Init() override;
  // No freeze, blink, water line or AI: touch, throws, shots, volleys, motion.
  bool Update() override;

 private:
  // Destroyed: the sound and the explosion of its end.
  void Burst();
};

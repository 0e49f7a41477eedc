// Two hazards that hang still until the switch their placement names is on:
// the mummy, which then walks at the hero, and the iron ball, which drops and
// rolls. Neither can be beaten: both hurt by touch and only ground of
// collision type 3 ends them.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CMummy : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // Touch, AI and animation; gravity and motion only once it has started.
  bool Update() override;
  // The third number is the switch it waits for; facing stays.
  void Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

  int32_t switchId = 0;  // index into the switch flags; outside them: never set

 protected:
  bool SwitchOn() const;
  // ES_DIE once it stands on ground of type 3.
  void SinkOnHarmGround();
};

class CIronball : public CMummy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // The third number is its switch, the fourth the side it rolls to.
  void Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// The iron ball falling after its switch came on.
constexpr int32_t kIronballDrop = 12;

// Two hazards of the last world, drawn from the "st5ani" set: rocks of three
// sizes that wait hidden at a point and drop from it at random moments while
// the hero is near, and the bulldozer that drives at the hero and only thrown
// monsters can stop. Both hurt by touch alone, so they cannot be stomped.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

// Rock states: 0 waiting hidden at its spawn point, 1 falling.
enum RockState { RS_WAIT = 0, RS_FALL = 1 };

class CRock : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // No contact handshake, hits, water line or sideways motion.
  bool Update() override;
  // spawnY = y; facing = the fourth number; the third is not used.
  void Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

  int32_t spawnY = 0;

 protected:
  void InitRock(float w, float h, int32_t hitPoints, int32_t rockAction);
};

class CRock2 : public CRock {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};

// Starts with no hit points: one slide ends it.
class CRock3 : public CRock {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};

class CBuldodger : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // Never looks at its state: drives, hurts, and loses 2 hit points to each
  // thrown monster, scattering six star items.
  bool Update() override;
};

// The first boss and the minions it throws. The boss hangs out of reach until
// the hero comes near, drops, and then walks, runs, jumps or throws minions
// at random; touching it hurts, it cannot be stomped or grabbed, and only a
// thrown monster hurts it. Its death clears the stage. A minion is an
// ordinary land enemy that the hero stomps, grabs and throws back.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

enum Boss1State : int32_t {
  B1_DROP = 0,
  B1_HOP = 1,
  B1_LAND = 2,
  B1_RECOVER = 3,
  B1_CHOOSE = 5,
  B1_WALK = 6,
  B1_JUMP = 8,
  B1_CROUCH = 9,
  B1_BOUNCE = 10,
  B1_DIE = 13,
  B1_THROW_ONE = 14,
  B1_WAIT = 15,
  B1_BRAKE = 17,
  B1_HURT = 120,
  B1_THROW_THREE = 124,
  B1_RUN = 125,
};

class CBoss1 : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // CEnemy's answers, but a grab does nothing.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

 private:
  // A minion 30 px ahead of the boss and 70 px above its feet.
  void ThrowMinion();
};

enum Boss1JakoState : int32_t {
  BJ_LANDED = 0,
  BJ_WALK = 6,
  BJ_THROWN = 8,
};

class CBoss1Jako : public CEnemy {
 public:
  CObject* CreateObject() const override;
  // Enters BJ_THROWN, which turns it to the hero as seen from x = 0: the boss
  // places it afterwards.
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
};

// The second boss and its tail. The boss walks toward the hero, jumps, and
// fires a fan of five shots; its tail, an actor of its own made by the boss,
// sticks to the boss's body and now and then fires three shots. Touching the
// boss hurts; thrown monsters hurt it in every state, twice in flight. Its
// death tears the tail off and clears the stage.
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "game/actors/base/enemy.h"

class CBoss2Tail;

enum Boss2State : int32_t {
  B2_FAN_FIRST = 0,  // 0..4: the five shots of the fan
  B2_FAN_LAST = 4,
  B2_STAND = 5,
  B2_WALK = 6,
  B2_FAN_END = 7,
  B2_JUMP = 8,
  B2_CROUCH = 9,
  B2_LAND = 10,
  B2_HIT = 11,
  B2_DIE = 13,
  B2_WAIT = 15,
  B2_WINDUP = 18,
  B2_FAN_CLOSE = 19,
};

class CBoss2 : public CEnemy {
 public:
  CObject* CreateObject() const override;
  // Makes its tail, which is listed before the boss.
  void Init() override;
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

  ActorRef<CBoss2Tail> tail;  // reads null once the tail has left the stage
};

enum Boss2TailState : int32_t {
  BT_IDLE = 0,
  BT_ATTACK = 1,
  BT_ATTACK_END = 2,
  BT_RECOIL = 3,
  BT_TORN_OFF = 4,
};

class CBoss2Tail : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // The AI, then the tail sits on the spawn point of its boss's frame; a tail
  // left without a boss (outside BT_TORN_OFF) leaves the stage.
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

  ActorRef<CBoss2> owner;
};

// Moving platforms: they carry the hero, who tells the one it rides so with
// EV_STOMP every tick. By kind they shuttle, wait to be stepped on, sink under
// the hero's weight and come back, or shake and fall away. They move through
// the map freely and are never removed.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// The states of the motion.
enum MovetileState {
  MT_OUT = 0,          // first leg: left, or up
  MT_PAUSE_OUT = 1,
  MT_BACK = 2,         // second leg: right, or down
  MT_PAUSE_BACK = 3,
  MT_WAITING = 4,
  MT_FALLING = 5,      // sinking (kind 4) or falling (kinds 5 and 6)
  MT_RETURNING = 6,
  MT_SHAKE_RIGHT = 7,
  MT_SHAKE_LEFT = 8,
};

class CMovetile : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // Move, then one animation step; never removed.
  bool Update() override;
  // Only EV_STOMP, reacted to by kind; every stomp sets rideTimer to 5.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // (x, y, kind, range, speed): range 0 means 100, speed 0 means 2.
  void Place(int32_t px, int32_t py, int32_t pkind, int32_t prange, int32_t pspeed) override;
  void SetState(int32_t s) override;
  // One step of the motion for state s.
  void Move(int32_t s);

  int32_t range = 0;      // a leg ends in the update whose tick count exceeds it
  int32_t kind = 0;       // motion kind 0..8
  int32_t startY = 0;
  int32_t rideTimer = 0;  // 5 at every stomp; counts down while a kind-4 platform sinks
  int32_t speed = 0;      // pixels an update; a shaking kind-5 platform counts with it

 protected:
  // Everything Init does, with the size and picture of the platform.
  void InitPlatform(float w, int32_t action);
};

class CMovetile2 : public CMovetile {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CMovetile3 : public CMovetile {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CMovetile4 : public CMovetile {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CMovetile5 : public CMovetile {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};

// The small actors that the hero collects by touching them: star items, fruit,
// power items, extra lives, coins, gems and skates. Each sends the hero one
// event and leaves; the timed ones blink and vanish on their own.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// Timed pickups: they blink from their blink tick, leave after their lifetime
// or once the hero is 600 pixels away.
class CItem : public CGameActor {
 public:
  CObject* CreateObject() const override;
  // Draws the drift speed before anything else.
  void Init() override;
  bool Update() override;

  float drift = 0.0f;  // constant sideways speed while it hops
  int32_t blink = 0;
};

class CFruit : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // Position unchanged, kind, and the kind's still picture; the last two
  // numbers are not used.
  void Setup(float px, float py, int32_t newKind, int32_t unused4 = 0, int32_t unused5 = 0);

  int32_t blink = 0;
  int32_t kind = 0;  // 0..7, sent with EV_FRUIT
};

class CPower : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;

  int32_t blink = 0;
};

class C1up : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;

  int32_t blink = 0;
};

// Pickups without a lifetime: far from the hero they wait.
class CCoin : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

class CGem : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

// Sets the hero sliding in the skate's direction (its facing).
class CSkate : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // facing = mirrored = the third number.
  void Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5) override;
};

// Makes `count` star items at the actor's whole-pixel position, facing 0.
void DropStarItems(const C2dActor* at, int count);

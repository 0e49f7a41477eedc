// The solid actors that shape a stage beyond its tile map: bricks that crumble
// in chains, bomb bricks that start the chains, floor switches, springs, the
// gates of boss rooms and the doors that rise when their switch is pressed.
// Every one of them stands in the context's blocks list.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// Cracks when a neighbour breaks; breaks in its twelfth update after that.
class CBrick : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // Only EV_BLOCK_HIT: "tileboom.wav" and cracking, unless already cracking.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // coin = the third number.
  void Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) override;

  int32_t coin = 0;  // non-zero: leaves a coin where it stood
};

// Breaks eleven updates after the last one in which a thrown monster touched
// it, and cracks its neighbours.
class CBombBrick : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // EV_BLOCK_HIT or EV_BOMB: the fuse starts unless it burns already.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
};

// Pressed once for good by a hero standing on it; sets its switch flag.
class CSwitch : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // switchIndex = the third number.
  void Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) override;

  int32_t switchIndex = 0;
};

// Throws up a hero that stands on it, on every update it stays there.
class CSpring : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

// Drops shut once the hero is more than 100 pixels past it to the right.
class CBossBlock1 : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

class CBossBlock2 : public CBossBlock1 {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};

// Rises 258 pixels once its switch flag is set; solid wherever it stands.
class CDoor : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // switchIndex = the third number.
  void Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) override;

  int32_t switchIndex = 0;
};

class CDoor2 : public CDoor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};

// The place of the numbered blocks (and the assistant sign): the position and
// the block's number; the facing is left alone.
void PlaceWithNumber(C2dActor* self, int32_t px, int32_t py, int32_t& number, int32_t value);
// Solid from now on: the actor joins the current context's blocks list.
void JoinBlocks(C2dActor* self);

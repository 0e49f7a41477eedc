// The seven sea creatures: each swims (or rests, or grows) by its own rule
// while a hero is within 500 pixels, and leaves knock-back and death to the
// sea creatures' base.
#pragma once

#include <cstdint>

#include "game/actors/monsters/sea/sea_enemy.h"

// Swims toward the hero beyond 150 px, bobbing toward its feet line.
class CPirate3 : public CSeaEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// Rests 150 ticks, then dashes 30 ticks in the direction chosen as it starts.
class CGHema : public CSeaEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// Never moves by itself; only its horizontal distance counts for its range.
class CSHema : public CSeaEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// Drifts at the hero with a dead zone; close up it opens and closes in.
class CPoisonfish : public CSeaEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// Stands still and grows taller while the hero is close.
class CMalmijal : public CSeaEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// Like the sea pirate, with a faster bob.
class COcto : public CSeaEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

// Fast and long; it never runs the shared effects: silent when hit or dying.
class CBam : public CSeaEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

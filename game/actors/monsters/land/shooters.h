// The four monsters that shoot: the fire spitter, the laser gunner, the bubble
// blower and the gas bomber.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

// Walks, stops at ledges and pauses, and now and then spits a stream of
// fireballs; absorbed, it gives the fire power.
class CFire : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetCarryKind() override;
};

// Walks fast, turns round with a skid when the hero is behind it, and fires a
// laser of one segment a tick.
class CLaser : public CEnemy {
 public:
  static constexpr int32_t kTurn = 17;

  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;
};

// Stands facing the hero and now and then blows a row of bubbles; it never
// walks on its own.
class CBubble : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
};

// Stands until the hero is near, walks slowly, and lobs a gas bomb at it.
class CGas : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;
};

// The first group of land enemies: two pirates, the fire spitter, the
// wall-crawling spark, the laser gunner, the bubble blower, the hovering fly,
// the gas bomber, the roller and the diving bird. Each is a CEnemy with its own
// Init and SetState and some of Update, OnEvent, AI and the throw and carry
// kinds; the states it leaves alone are the base's.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

// Walks toward the hero, stops at ledges and pauses; touches the hero even
// while dying and never drowns.
class CPirate1 : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
};

// Hops one way until hurt; cannot be grabbed and is never stunned.
class CPirate2 : public CEnemy {
 public:
  static constexpr int32_t kHop = 8;

  CObject* CreateObject() const override;
  void Init() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
};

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

// Crawls one pixel a tick round walls, ceilings and floors; its facing holds a
// direction (1 up, 3 right, 5 down, 7 left). It hurts by touch alone and only
// a hero sliding fast ends it.
class CSpark : public CEnemy {
 public:
  static constexpr int32_t kUp = 1;
  static constexpr int32_t kRight = 3;
  static constexpr int32_t kDown = 5;
  static constexpr int32_t kLeft = 7;

  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

 private:
  void ChooseDirection();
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

// Hangs in the air; the hero bounces on it, which only makes it flinch.
class CFly : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;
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

// Rolls at the hero at once and fast; a hit stuns it without the stars.
class CRoll : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;
};

// Hovers above the hero and dives at it; stunned on the ground it flies off
// again, and dying it falls for 100 ticks without dropping anything.
class CBird : public CEnemy {
 public:
  static constexpr int32_t kFalling = 12;
  static constexpr int32_t kDive = 14;
  static constexpr int32_t kDiveWindUp = 18;
  static constexpr int32_t kPullOut = 19;
  static constexpr int32_t kClimb = 21;
  static constexpr int32_t kHover = 130;

  CObject* CreateObject() const override;
  void Init() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;
  int32_t GetThrowKind() override;
  int32_t GetCarryKind() override;
};

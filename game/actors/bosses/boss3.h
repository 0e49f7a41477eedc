// The underwater boss with its four body parts and the rocks that fall while
// it is active. It swims after the hero without gravity, blows fans of
// bubbles and rises to the ceiling; it, its parts and the rocks harm the hero
// with EV_HARM, and only the hero's screw attack hurts it. Its death clears
// the stage.
#pragma once

#include <array>
#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "game/actors/base/enemy.h"

class CBoss3Part;

enum Boss3State : int32_t {
  B3_SWIM = 0,
  B3_BLOW_WIDE = 1,  // then B3_BUBBLES_WIDE
  B3_BUBBLES_WIDE = 2,
  B3_BLOW_NARROW = 3,  // then B3_BUBBLES_NARROW
  B3_BUBBLES_NARROW = 4,
  B3_BEFORE_RISE = 5,
  B3_RISE = 6,
  B3_AFTER_RISE = 7,
  B3_KNOCKED = 8,
  B3_AFTER_KNOCK = 9,
  B3_DIE = 10,
};

class CBoss3 : public CEnemy {
 public:
  // Active only while the nearest hero is within this of the point 80 px
  // above the boss's feet, vertically.
  static constexpr int64_t kReach = 500;

  CObject* CreateObject() const override;
  // Makes its four parts, which are listed before the boss.
  void Init() override;
  bool Update() override;
  // Only the screw attack's EV_SCREW_HIT, and not while dying or blinking.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

  std::array<ActorRef<CBoss3Part>, 4> parts;  // each reads null once that part has gone
};

enum Boss3PartState : int32_t {
  B3P_ATTACHED = 0,
  B3P_SINKING = 1,
};

class CBoss3Part : public CEnemy {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // Attached, it sits at its offset from the boss and harms by its frame's
  // hit box; a part without a boss leaves. Sinking, it leaves after 150 ticks.
  bool Update() override;

  ActorRef<CBoss3> owner;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
};

class CBoss3Rock : public CEnemy {
 public:
  CObject* CreateObject() const override;
  // One of three rocks, placed at the top of the level between x 600 and 1799.
  void Init() override;
  // Falls 3 px a tick through everything and leaves after 400 ticks.
  bool Update() override;
};

// Effect particles: dust, splashes, bubbles, explosions, debris, score pop-ups
// and sparkles. Each plays one animation from a fixed table of kinds and moves
// and ends by one of eleven modes.
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"

struct PartKind {
  const char* sprName;
  const char* actName;
  int32_t action;
  int32_t delayOrFrame;  // ticks per frame, or the still frame of mode 8
};

constexpr int kPartKindCount = 30;
extern const PartKind PartKindTable[kPartKindCount];

// Motion and lifetime of a part.
enum PartMode {
  PART_ONCE = 0,         // 0 and 1: once, removed at the animation's end
  PART_ONCE_B = 1,
  PART_DEBRIS = 2,       // loop, random speed, physics; removed on landing
  PART_DRIFT = 3,        // once, x += vx, y += vy
  PART_BOUNCE = 4,       // once, random speed, physics
  PART_FLY = 5,          // loop, random speed, gravity without collision
  PART_LOOP_100 = 6,     // loop for 100 ticks
  PART_LOOP_200 = 7,     // loop for 200 ticks
  PART_SCORE = 8,        // still frame rising for 70 ticks
  PART_BUBBLE = 9,       // rising until near the water line, or 150 ticks
  PART_BOMB_SHIP = 10,   // arrival, hover, departure
};

class CPart : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void Setup(int32_t newMode, const PartKind& kind);

  int32_t mode = 0;
  int32_t phase = 0;
};

// Makes one part of `kind` at (owner.x + dx, owner.y + dy) in the current
// frame's context. A kind outside the table, or no context, makes nothing;
// the result is the part, owned by the context, or null.
CPart* SpawnPart(const C2dActor* owner, int32_t kind, int32_t mode, int32_t dx, int32_t dy);

// The kind of landing dust the current stage raises: its own in stage
// indices 16 to 20, else 5.
int32_t LandingDustKind();

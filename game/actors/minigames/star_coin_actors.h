// The star-coin game's falling objects: the star coins that hop about on the
// ground until the hero catches them, the bombs that knock the hero down or
// burst on the ground, and the bombs' own explosion particle.
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"
#include "game/actors/base/part.h"

// Where the falling objects start: y 32, x from 50 to 589.
constexpr float kFallStartY = 32.0f;
constexpr int32_t kFallLeftX = 50;
constexpr int32_t kFallSpan = 540;

class CMiniCoin : public C2dActor {
 public:
  CObject* CreateObject() const override;
  // Two draws: the speed (-5..3) first, then the place.
  void Init() override;
  bool Update() override;
};

class CMiniBomb : public C2dActor {
 public:
  CObject* CreateObject() const override;
  // One draw: the place.
  void Init() override;
  bool Update() override;

 private:
  void Explode(int32_t action);
};

// The bombs' explosion: a particle of its own class that behaves as CPart
// does, mode by mode. Only the bombs make it, directly.
class CPart2 : public CPart {
 public:
  CObject* CreateObject() const override;
};

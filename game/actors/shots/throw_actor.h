// A thrown monster: the held monster leaves the stage and this flies in its
// place. While it flies it is in the stage context's list of thrown monsters,
// where the enemies and gift boxes find it; after a bounce it only drops away.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

enum ThrowState : int32_t {
  THROW_FLYING = 1,
  THROW_DROPPING = 2,  // no longer a weapon
};

class CThrow : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // 1: flying; 2: leaves the list, drops away behind everything.
  void SetState(int32_t s) override;
  // The kind's picture, then the place, facing and kind; flying.
  void Setup(float px, float py, int32_t pfacing, int32_t pkind);

  int32_t kind = 0;
  bool unlisted = false;  // it has left the list of thrown monsters
  int32_t fellFast = 0;   // its fall passed 20 pixels a tick
  int32_t bounces = 0;

 private:
  void Land();
};

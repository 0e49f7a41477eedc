// The base of every actor of a stage but the particles: hit points and the
// default handling of damage, healing and kill events.
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"
#include "game/actors/base/actor_event.h"

class CGameActor : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  // The fallback for the codes a game class does not take itself.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;

  int32_t hp = 0;
};

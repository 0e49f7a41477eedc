// The jump game's obstacles, placed by the level script: the flies, which the
// hero may bounce on from above, and the nails, which always knock it down.
// Both tell the hero of every tick of contact.
#pragma once

#include "engine/2d/actor_2d.h"

class CMiniFly : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

class CMiniNail : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

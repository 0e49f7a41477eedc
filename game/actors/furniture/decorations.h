// Stage decorations: animated pictures in the scenery that loop one animation
// and take no part in play, and the door of world 5 that opens while the hero
// stands in it. None of them is solid or in any side list.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// "stef": no picture of its own. Its update (one animation step, never
// removed) is shared by the world map's points and the first mini game's board.
class CStageEffect : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // The shared update, for the classes that take it without deriving from here.
  static bool AnimateOnly(C2dActor* self);
};

// The decorations with pictures: one action of their world's set, looped at
// 3 ticks a frame.
class CSt2ef1 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt3ef1 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt3ef2 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt3ef3 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt3ef4 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt3ef5 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt3ef6 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt3ef7 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt5ef1 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};
class CSt5ef2 : public CStageEffect {
 public:
  CObject* CreateObject() const override;
  void Init() override;
};

// States of the door of world 5.
enum St5doorState { DOOR_CLOSED = 0, DOOR_OPENING = 1, DOOR_OPEN = 2, DOOR_CLOSING = 3 };

// Shows opening while the hero passes through it; blocks nothing.
class CSt5door : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

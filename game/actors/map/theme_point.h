// A point of the world map: its stage's or mini game's picture, animated where
// it stands for as long as the map runs.
#pragma once

#include "engine/2d/actor_2d.h"

class CThemePoint : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
};

// Gives a world-map actor the map's pictures, "theme.spr" and "theme.act".
void UseThemePictures(C2dActor* actor);

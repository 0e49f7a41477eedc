// A view with a middle and a front tile layer, both transparent where their
// tiles are 0, and the actors in three depth bands around them. It draws no
// background of its own.
#pragma once

#include "engine/2d/view_2d.h"

class C2dDView : public C2dView {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Exit() override;
  void Draw() override;
  void UpdateCamera() override;

  TileLayer FrontLayer() const { return TileLayer{frontTile, frontMap, frontX, frontY}; }

  CTile* frontTile = nullptr;
  CMap* frontMap = nullptr;
  int32_t frontX = 0;
  int32_t frontY = 0;
  double frontRatioX = 0.0;
  double frontRatioY = 0.0;
};

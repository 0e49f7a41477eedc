// The stage view: an opaque back layer, a middle and a front layer, the actors
// in three depth bands, parallax ratios for back and front, and an optional
// back layer that scrolls on its own.
#pragma once

#include "engine/2d/view_2d.h"

class C2dTView : public C2dView {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Exit() override;
  void Draw() override;
  void UpdateCamera() override;

  TileLayer BackLayer() const { return TileLayer{backTile, backMap, backX, backY}; }
  TileLayer FrontLayer() const { return TileLayer{frontTile, frontMap, frontX, frontY}; }

  CTile* backTile = nullptr;
  CMap* backMap = nullptr;
  CTile* frontTile = nullptr;
  CMap* frontMap = nullptr;
  int32_t backX = 0;
  int32_t backY = 0;
  int32_t frontX = 0;
  int32_t frontY = 0;
  double backRatioX = 0.0;
  double backRatioY = 0.0;
  double frontRatioX = 0.0;
  double frontRatioY = 0.0;
  int32_t autoscroll = 0;  // 0 off, else ticks per pixel of the back layer
  int32_t autoscrollCounter = 0;
  int32_t autoscrollDir = 0;  // read and kept; nothing uses it
  int32_t autoscrollWrap = 0;
};

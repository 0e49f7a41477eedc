// The tile-map view: one opaque tile layer and a camera that follows a target
// actor. Its variants (C2dView2, C2dDView, C2dTView) add actors and layers.
#pragma once

#include <cstdint>

#include "engine/2d/actor_draw.h"
#include "engine/2d/actor_ref.h"
#include "engine/2d/tile_layer.h"
#include "engine/core/view.h"

class C2dActor;
class CMap;
class CTile;

class C2dView : public CView {
 public:
  CObject* CreateObject() const override;
  // The "tile" and "map" resources and the view settings of the current frame.
  void Init() override;
  // Forgets the layers, whose resources the frame is about to free.
  void Exit() override;
  void Draw() override;
  void UpdateCamera() override;
  virtual void SetTarget(C2dActor* actor) { target = actor; }

  // The middle layer as drawn at the current scroll.
  TileLayer MiddleLayer() const { return TileLayer{tile, map, scrollX, scrollY}; }

  CTile* tile = nullptr;
  CMap* map = nullptr;
  int32_t viewWidth = 0;   // whole tiles, at most 20
  int32_t viewHeight = 0;  // at most 15
  int32_t scrollX = 0;     // the world pixel at the screen's top-left corner
  int32_t scrollY = 0;
  ActorRef<C2dActor> target;
  int32_t lookAhead = 0;
  int32_t anchorX = 0;
  int32_t anchorY = 0;

 protected:
  // The middle camera alone (the first step of every variant's camera).
  void MoveMiddleCamera();
  // The layered views' drawing over their back: the three depth bands of the
  // actors with the middle and the front layer between them. With software
  // layers the caller holds the back buffer locked throughout; blitted layers
  // need it unlocked, so then each band locks it for itself.
  void DrawBandsAndLayers(const DepthMap& actors, const TileLayer& middle, const TileLayer& front,
                          bool software) const;
};

// Views wider or taller than the screen are cut to it: the inner tiles are
// drawn without clipping and must stay on the screen.
constexpr int kMaxViewWidth = 20;
constexpr int kMaxViewHeight = 15;

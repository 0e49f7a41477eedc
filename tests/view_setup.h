// Scenes built in memory for the view tests and the picture benchmark: a view
// initialised from the current frame, then given its layers and size by hand,
// and actors added to the frame's context.
#pragma once

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"
#include "engine/2d/dview_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/2d/view_2d.h"

class CMap;
class CSpr;
class CTile;

// The layers a view draws (null: none) and its size in whole tiles.
struct ViewLayers {
  CTile* tile = nullptr;
  CMap* map = nullptr;
  CTile* backTile = nullptr;
  CMap* backMap = nullptr;
  CTile* frontTile = nullptr;
  CMap* frontMap = nullptr;
  int width = 20;
  int height = 15;
};

// Each variant takes the layers it has; the back layer only the stage view.
inline void InitView(C2dView& view, const ViewLayers& layers) {
  view.Init();
  view.tile = layers.tile;
  view.map = layers.map;
  view.viewWidth = layers.width;
  view.viewHeight = layers.height;
}

inline void InitView(C2dDView& view, const ViewLayers& layers) {
  InitView(static_cast<C2dView&>(view), layers);
  view.frontTile = layers.frontTile;
  view.frontMap = layers.frontMap;
}

inline void InitView(C2dTView& view, const ViewLayers& layers) {
  InitView(static_cast<C2dView&>(view), layers);
  view.backTile = layers.backTile;
  view.backMap = layers.backMap;
  view.frontTile = layers.frontTile;
  view.frontMap = layers.frontMap;
}

// A plain actor showing one frame of `spr`, owned by the context.
inline C2dActor* AddSpriteActor(C2dContext& context, CSpr* spr, int sprFrame, float x, float y, float depth) {
  C2dActor* a = new C2dActor;
  a->Init();
  context.AddActor(a);
  a->spr = spr;
  a->sprFrame = sprFrame;
  a->x = x;
  a->y = y;
  a->depth = depth;
  return a;
}

// A small 2D world for actor tests: a frame with a C2dContext made current, and
// a collision map built in memory cell by cell.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/res/act.h"
#include "engine/res/map_attr.h"
#include "engine/res/tile_attr.h"
#include "tests/test_support.h"

// Collision masks of the test world.
enum TestMask : uint8_t {
  MASK_EMPTY = 0,
  MASK_FULL = 1,
  MASK_LOWER_HALF = 2,  // rows 16..31 solid
  MASK_LEFT_HALF = 3,   // columns 0..15 solid
};
// Mask whose rows r..31 are solid (surface r pixels below the cell's top).
inline uint8_t MaskFromRow(int r) { return static_cast<uint8_t>(4 + r); }

// Adds an actor of class T to `context` (which owns it) after its Init, placed
// at (x, y) with the given size.
template <class T>
T* AddActorTo(C2dContext* context, float x, float y, float w, float h) {
  T* actor = new T;
  actor->Init();
  context->AddActor(actor);
  actor->x = x;
  actor->y = y;
  actor->width = w;
  actor->height = h;
  return actor;
}

class ActorWorld {
 public:
  ActorWorld(int widthCells, int heightCells) {
    ResetEngineGlobals();
    frame.context = context = new C2dContext;
    CurrentFrame = &frame;
    mapAttr.width = widthCells;
    mapAttr.height = heightCells;
    mapAttr.maskTiles.assign(static_cast<size_t>(widthCells * heightCells), 0);
    mapAttr.types.assign(static_cast<size_t>(widthCells * heightCells), 0);
    tileAttr.count = 4 + 32;
    tileAttr.masks.assign(static_cast<size_t>(tileAttr.count) * 1024, 0);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        tileAttr.masks[1024 + y * 32 + x] = 1;
        tileAttr.masks[2048 + y * 32 + x] = y >= 16 ? 1 : 0;
        tileAttr.masks[3072 + y * 32 + x] = x < 16 ? 1 : 0;
        for (int r = 0; r < 32; ++r) tileAttr.masks[(4 + r) * 1024 + y * 32 + x] = y >= r ? 1 : 0;
      }
    }
    context->mapAttr = &mapAttr;
    context->tileAttr = &tileAttr;
  }
  ~ActorWorld() {
    context->Clear();
    CurrentFrame = nullptr;
  }
  ActorWorld(const ActorWorld&) = delete;
  ActorWorld& operator=(const ActorWorld&) = delete;

  void SetCell(int cx, int cy, uint8_t mask, uint8_t type) {
    const size_t i = static_cast<size_t>(cy * mapAttr.width + cx);
    mapAttr.maskTiles[i] = mask;
    mapAttr.types[i] = type;
  }
  // Solid full cells of `type` over rows [fromRow, toRow] in every column.
  void FillRows(int fromRow, int toRow, uint8_t type) {
    for (int cy = fromRow; cy <= toRow; ++cy)
      for (int cx = 0; cx < mapAttr.width; ++cx) SetCell(cx, cy, MASK_FULL, type);
  }

  // Ground of `type` whose surface is at pixel row `surfaceY` in columns
  // [fromCol, toCol], solid down to the map's bottom.
  void Ground(int fromCol, int toCol, int surfaceY, uint8_t type) {
    for (int cx = fromCol; cx <= toCol; ++cx) {
      SetCell(cx, surfaceY / 32, MaskFromRow(surfaceY % 32), type);
      for (int cy = surfaceY / 32 + 1; cy < mapAttr.height; ++cy) SetCell(cx, cy, MASK_FULL, type);
    }
  }
  void Physics(float gravity, float maxFall, float air, float earth) {
    context->stdGravity = gravity;
    context->maxGravity = maxFall;
    context->airFriction = air;
    context->earthFriction = earth;
  }

  template <class T>
  T* Add(float x, float y, float w, float h) {
    return AddActorTo<T>(context, x, y, w, h);
  }

  CFrame frame;
  C2dContext* context = nullptr;
  CMapAttr mapAttr;
  CTileAttr tileAttr;
};

// An animation table with the given frame counts per action; every frame gets
// the hit box `hit`.
inline void FillAct(CAct* act, const std::vector<int>& frameCounts, const int32_t hit[4] = nullptr) {
  act->actions.clear();
  for (int n : frameCounts) {
    ActionList list;
    for (int i = 0; i < n; ++i) {
      ActionFrame f;
      if (hit)
        for (int k = 0; k < 4; ++k) f.hitBox[k] = hit[k];
      list.frames.push_back(f);
    }
    list.frameCount = n;
    act->actions.push_back(list);
  }
  act->actionCount = static_cast<int32_t>(frameCounts.size());
}

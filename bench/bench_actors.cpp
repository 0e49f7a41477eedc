// One tick of a stage's actors: 500 game actors walking and falling over a
// 200 x 30 cell collision map with slopes, steps, walls and gaps.
#include <benchmark/benchmark.h>

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/res/map_attr.h"
#include "engine/res/tile_attr.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/game_actor.h"

namespace {

// Each Update turns the walker round on touching a wall, gives it walking speed only while it is
// on the ground, moves it sideways, then lets gravity act.
class CBenchWalker : public CGameActor {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CBenchWalker; }
  bool Update() override {
    Animate();
    if (HitWallLeft() || HitWallRight()) facing = !facing;
    if (!airborne) SetVxByFacing(this, 2.0f);
    MoveHorizontal(this);
    ApplyGravity(this);
    // 30 rows of 32 pixels put the map's bottom edge at y = 960.
    if (y > 30 * 32) y = 0;  // fell through a gap: drop in again from the top
    return true;
  }
};

// Builds a whole 2D world before any tick: the frame and its context (made the current frame), the
// collision map and tile masks, and the 500 walkers.
struct BenchWorld {
  BenchWorld() {
    frame.context = context = new C2dContext;
    CurrentFrame = &frame;
    const int w = 200, h = 30;
    mapAttr.width = w;
    mapAttr.height = h;
    mapAttr.maskTiles.assign(w * h, 0);
    mapAttr.types.assign(w * h, 0);
    // Masks: 0 empty, 1 full, 2 a rising slope, 3 the lower half.
    tileAttr.count = 4;
    // Four masks of 32x32 = 1,024 entries each, so mask m starts at m * 1024.
    tileAttr.masks.assign(4 * 1024, 0);
    for (int py = 0; py < 32; ++py) {
      for (int px = 0; px < 32; ++px) {
        tileAttr.masks[1024 + py * 32 + px] = 1;
        // Pixel set when py >= 31 - px: at px = 0 only row 31, at px = 31 the whole column.
        tileAttr.masks[2048 + py * 32 + px] = py >= 31 - px ? 1 : 0;
        tileAttr.masks[3072 + py * 32 + px] = py >= 16 ? 1 : 0;
      }
    }
    auto set = [&](int cx, int cy, uint8_t mask, uint8_t type) {
      mapAttr.maskTiles[cy * w + cx] = mask;
      mapAttr.types[cy * w + cx] = type;
    };
    for (int cx = 0; cx < w; ++cx) {
      // Ground rows step every 10 columns and repeat every 50: cx 0 to 9 gives row 20, cx 40 to 49
      // row 24, cx 50 row 20 again.
      const int ground = 20 + (cx / 10) % 5;
      // Columns 36, 73, 110, 147 and 184 get no cells at all.
      if (cx % 37 == 36) continue;  // a gap
      set(cx, ground - 1, cx % 10 == 0 ? 2 : (cx % 10 == 5 ? 3 : 0), 1);
      for (int cy = ground; cy < h; ++cy) set(cx, cy, 1, 1);
      // Columns 0, 23, 46 and so on get three full type-2 cells, rows ground-4 to ground-2, on top
      // of the surface cell.
      if (cx % 23 == 0)
        for (int cy = ground - 4; cy < ground - 1; ++cy) set(cx, cy, 1, 2);  // a wall
    }
    context->mapAttr = &mapAttr;
    context->tileAttr = &tileAttr;
    context->stdGravity = 0.5f;
    context->maxGravity = 8.0f;
    context->airFriction = 0.05f;
    context->earthFriction = 0.25f;
    SeedRandom(0);
    for (int i = 0; i < 500; ++i) {
      auto* actor = new CBenchWalker;
      actor->Init();
      context->AddActor(actor);
      // x falls in 16..6383 and y in 0..399, above every ground row (row 20 starts at y = 640).
      actor->Place(16 + Random() % (w * 32 - 32), Random() % 400, i % 2, 0, 0);
      actor->width = 24.0f;
      actor->height = 48.0f;
    }
  }
  ~BenchWorld() {
    context->Clear();
    CurrentFrame = nullptr;
  }
  CFrame frame;
  C2dContext* context = nullptr;
  CMapAttr mapAttr;
  CTileAttr tileAttr;
};

void BM_ActorTick500(benchmark::State& state) {
  BenchWorld world;
  for (int i = 0; i < 120; ++i) world.context->UpdateActors();  // let them land first
  for (auto _ : state) world.context->UpdateActors();
  // 500 actors per iteration, so the reported rate is actors per second.
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ActorTick500);

}  // namespace

// Stage "030601" of the sea shore: the underwater boss's arena.
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

// 60 tiles (1920 px): the rocks fall anywhere between x 600 and 1799.
constexpr int kArenaTiles = 60;
// All of it under water; the boss keeps its feet 50 px below the surface.
constexpr int kWaterLevel = 40;

}  // namespace

Level Stage030601() {
  Level level = BaseStage("030601", kArenaTiles);
  level.Set("waterlevel", kWaterLevel);
  // The ceiling the boss rises to: type-2 cells in rows 0 and 1 over the arena.
  // Its rise ends with the cell 10 px above its head (163 px tall) in them, so
  // with its feet at y 236 or higher; the water line lets its feet up to y 90.
  level.Fill(1, 0, kArenaTiles - 2, 2, kBlockCell);
  // The boss is active wherever the hero is along the stage: only the height
  // between them counts.
  level.Add("boss3", {900, kGroundY - 1}, "swims after the hero; only the screw attack hurts it");
  return level;
}

}  // namespace mkdata

// Stage "040401" of the snow field: the fourth boss's room over its pool.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

// Ice over water: a floor of collision type 1 carries the hero and the
// monsters from above but is neither wall nor ceiling, so it can be passed
// from below.
constexpr uint8_t kCellThinIce = 1;
constexpr LevelCell kThinIceCell{kGroundTopCell.tile, kGroundTopCell.mask, kCellThinIce};

}  // namespace

// The boss keeps its own water line at y 600, below the map. Right of the pit
// the room's floor is one row of thin ice with nothing under it: the pool.
// The boss reaches the water by the pit, whose deadly bottom kills the hero
// but holds no monster; it swims hidden toward the hero and leaps out from
// y 580, which lifts its feet to about y 405, inside the ice row (384..415):
// it lands there and stands on the ice, wherever it comes up.
Level Stage040401() {
  Level level = BaseStage("040401");
  const int firstIce = kPitFirstColumn + kPitColumns;
  const int iceColumns = kStageWidthTiles - 1 - firstIce;
  level.Fill(firstIce, kGroundRow, iceColumns, 1, kThinIceCell);
  level.Fill(firstIce, kGroundRow + 1, iceColumns, kStageHeightTiles - kGroundRow - 1, LevelCell{});
  level.Set("waterlevel", 600);
  // It wakes when the hero comes within 400 px: once past the sign.
  level.Add("boss4", {880, kGroundY - 1}, "wakes when the hero is within 400 px");
  return level;
}

}  // namespace mkdata

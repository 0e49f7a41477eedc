// Stage "010201" of the meadow: bricks, a bomb brick, a switch with its two
// doors, a spring and the boss-room gates. The switch lies on the path 6
// pixels deep in the ground (its top 15 pixels up, a step the walking hero
// takes), so the main route presses it and the doors, far enough on, have
// risen before the hero gets there. The gates hang 99 pixels above the path,
// clear of the hero's band, and drop onto it behind the hero. A shelf left of
// the sign holds the spring, which alone reaches the high ledge with the
// bricks; beside the bomb brick there is room for a land monster.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

constexpr int kShelfRow = 9, kLedgeRow = 3;
constexpr int kShelfY = kShelfRow * kTileSize;  // 288: a jump from the path
constexpr int kLedgeY = kLedgeRow * kTileSize;  // 96: out of a jump's reach from the shelf
constexpr int kSwitchIndex = 1;

}  // namespace

Level Stage010201() {
  Level level = BaseStage("010201");
  level.Fill(8, kShelfRow, 3, 1, kBlockCell);   // x 256..351
  level.Fill(11, kLedgeRow, 6, 1, kBlockCell);  // x 352..543

  level.Add("spring", {336, kShelfY + 3}, "3 deep: its top is a step up");
  level.Add("bombbrick", {400, kLedgeY}, "room for a monster at x 368");
  level.Add("brick", {432, kLedgeY, 0});
  level.Add("brick", {432, kLedgeY - 32, 1}, "with a coin");
  level.Add("brick", {464, kLedgeY, 1}, "with a coin");
  level.Add("brick", {464, kLedgeY - 32, 0});
  level.Add("gem", {512, kLedgeY - 4});

  level.Add("switch", {592, kGroundY + 6, kSwitchIndex}, "6 deep: its top is a step up");
  level.Add("gate", {720, kGroundY, kSwitchIndex});
  level.Add("gate2", {784, kGroundY, kSwitchIndex});
  level.Add("bossblock1", {880, kGroundY - 99}, "drops 99 pixels onto the path");
  level.Add("bossblock2", {912, kGroundY - 99});
  return level;
}

}  // namespace mkdata

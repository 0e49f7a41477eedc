// Stage "040601" of the snow field: the fifth boss's room under a low roof.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

// The roof over the room's right part: its underside 128 px above the path.
// The boss climbs toward 150 to 200 px above the hero and stops against it
// with its feet 28 px above the path, low enough for a thrown monster, which
// flies at the hero's height, to hit it; the hero still walks under it.
constexpr int kRoofRow = 7;
constexpr int kRoofFirstColumn = 19;
constexpr int kRoofColumns = 19;

}  // namespace

Level Stage040601() {
  Level level = BaseStage("040601");
  level.Fill(kRoofFirstColumn, kRoofRow, kRoofColumns, 1, kBlockCell);
  // It wakes when the hero comes within 350 px.
  level.Add("boss5", {1000, kGroundY - 1}, "wakes when the hero is within 350 px");
  // The bombs to throw at it: stomped, grabbed and thrown, each comes back
  // to its point under its bomber ship once the hero is near again.
  level.Add("boom", {560, kGroundY - 1}, "a bomb to throw");
  level.Add("boom", {700, kGroundY - 1}, "a bomb to throw");
  return level;
}

}  // namespace mkdata

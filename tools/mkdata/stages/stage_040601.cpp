// Stage "040601" of the snow field: the fifth boss's room under a low roof.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

// The roof over the whole room: its underside 160 px above the path. The
// boss climbs toward 150 to 200 px above the hero and stops against it with
// its feet 60 px above the path: low enough for a thrown monster, which flies
// at the hero's hands, to hit it, high enough to pass over the hero's head.
// Nowhere can it climb out of reach.
constexpr int kRoofRow = 6;
constexpr int kRoofFirstColumn = 1;
constexpr int kRoofColumns = 38;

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

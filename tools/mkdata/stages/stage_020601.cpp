// Stage "020601" of the desert: the second boss's room.
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

Level Stage020601() {
  Level level = BaseStage("020601");
  // The boss's pen: two hanging blocks, rows 3 to 8 (96 px above the path up
  // to 288 px), 416 px apart inside. The boss (150 px tall) feels walls from
  // 32 px above its feet up to its head, and its jump lifts its feet 166 px,
  // so it stays inside; the hero, the bombs and the thrown bombs pass under
  // them.
  level.Fill(20, 3, 1, 6, kBlockCell);
  level.Fill(34, 3, 1, 6, kBlockCell);
  // It waits until the hero is within 500 px: past x 380.
  level.Add("boss2", {880, kGroundY - 1}, "wakes when the hero is within 500 px");
  // The throws: bombs, which go back to wait at their points when thrown, so
  // the supply never runs out.
  level.Add("boom", {420, kGroundY - 1}, "to throw at the boss");
  level.Add("boom", {580, kGroundY - 1}, "to throw at the boss");
  return level;
}

}  // namespace mkdata

// Stage "050301" of the sky fortress: the final boss's hall.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

Level Stage050301() {
  Level level = BaseStage("050301");
  // The boss's pen, as the second boss's: two hanging blocks, rows 3 to 8
  // (96 px above the path up to 288 px), 416 px apart inside. The boss
  // (140 px tall) feels them from 32 px above its feet up to its head, so
  // neither its walk nor its unseen dash leaves the pen; the hero, the
  // monsters it summons and the thrown ones pass under them.
  level.Fill(20, 3, 1, 6, kBlockCell);
  level.Fill(34, 3, 1, 6, kBlockCell);
  // Awake from the start: it stands, walks, casts and dashes. The monsters
  // it summons are the ones to throw back at it; the bombs are more, and
  // each comes back to its point after a throw.
  level.Add("boss6", {880, kGroundY - 1}, "awake from the start");
  level.Add("boom", {420, kGroundY - 1}, "a bomb to throw");
  level.Add("boom", {580, kGroundY - 1}, "a bomb to throw");
  return level;
}

}  // namespace mkdata

// Stage "050301" of the sky fortress: the final boss's hall.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage050301() {
  Level level = BaseStage("050301");
  // Awake from the start: it stands, walks, casts and dashes. The monsters
  // it summons are the ones to throw back at it; the bombs are more, and
  // each comes back to its point after a throw.
  level.Add("boss6", {1000, kGroundY - 1}, "awake from the start");
  level.Add("boom", {560, kGroundY - 1}, "a bomb to throw");
  level.Add("boom", {760, kGroundY - 1}, "a bomb to throw");
  return level;
}

}  // namespace mkdata

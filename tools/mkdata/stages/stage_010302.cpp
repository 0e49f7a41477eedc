// Stage "010302" of the meadow.
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/routes.h"

namespace mkdata {

Level Stage010302() {
  Level level = BaseStage("010302");
  // A coin out of reach above the path: the route passes it by.
  level.Add("coin", {kFirstCoinX + 32 * 8, kGroundY - 160}, "out of reach");
  return level;
}

}  // namespace mkdata

// Stage "010601" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010601() {
  Level level = BaseStage("010601");
  return level;
}

}  // namespace mkdata

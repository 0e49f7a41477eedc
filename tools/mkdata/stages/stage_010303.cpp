// Stage "010303" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010303() {
  Level level = BaseStage("010303");
  return level;
}

}  // namespace mkdata

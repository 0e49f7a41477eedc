// Stage "010302s" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010302s() {
  Level level = BaseStage("010302s");
  return level;
}

}  // namespace mkdata

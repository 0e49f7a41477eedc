// Stage "010203" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010203() {
  Level level = BaseStage("010203");
  return level;
}

}  // namespace mkdata

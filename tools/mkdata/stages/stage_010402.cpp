// Stage "010402" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010402() {
  Level level = BaseStage("010402");
  return level;
}

}  // namespace mkdata

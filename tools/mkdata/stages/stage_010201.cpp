// Stage "010201" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010201() {
  Level level = BaseStage("010201");
  return level;
}

}  // namespace mkdata

// Stage "010201s" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010201s() {
  Level level = BaseStage("010201s");
  return level;
}

}  // namespace mkdata

// Stage "010101" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010101() {
  Level level = BaseStage("010101");
  return level;
}

}  // namespace mkdata

// Stage "010403" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010403() {
  Level level = BaseStage("010403");
  return level;
}

}  // namespace mkdata

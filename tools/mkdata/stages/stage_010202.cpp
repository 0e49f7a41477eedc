// Stage "010202" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010202() {
  Level level = BaseStage("010202");
  return level;
}

}  // namespace mkdata

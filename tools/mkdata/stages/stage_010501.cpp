// Stage "010501" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010501() {
  Level level = BaseStage("010501");
  return level;
}

}  // namespace mkdata

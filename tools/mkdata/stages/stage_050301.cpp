// Stage "050301" of the sky fortress.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage050301() {
  Level level = BaseStage("050301");
  return level;
}

}  // namespace mkdata

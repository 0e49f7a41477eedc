// Stage "050101" of the sky fortress.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage050101() {
  Level level = BaseStage("050101");
  return level;
}

}  // namespace mkdata

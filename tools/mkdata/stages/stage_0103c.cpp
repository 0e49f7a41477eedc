// Stage "0103c" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage0103c() {
  Level level = BaseStage("0103c");
  return level;
}

}  // namespace mkdata

// Stage "0102c" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage0102c() {
  Level level = BaseStage("0102c");
  return level;
}

}  // namespace mkdata

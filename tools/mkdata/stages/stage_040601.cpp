// Stage "040601" of the snow field.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040601() {
  Level level = BaseStage("040601");
  return level;
}

}  // namespace mkdata

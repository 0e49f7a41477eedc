// Stage "040201" of the snow field.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040201() {
  Level level = BaseStage("040201");
  return level;
}

}  // namespace mkdata

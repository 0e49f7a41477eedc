// Stage "040202" of the snow field.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040202() {
  Level level = BaseStage("040202");
  return level;
}

}  // namespace mkdata

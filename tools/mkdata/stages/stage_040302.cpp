// Stage "040302" of the snow field.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040302() {
  Level level = BaseStage("040302");
  return level;
}

}  // namespace mkdata

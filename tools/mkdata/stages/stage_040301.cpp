// Stage "040301" of the snow field.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040301() {
  Level level = BaseStage("040301");
  return level;
}

}  // namespace mkdata

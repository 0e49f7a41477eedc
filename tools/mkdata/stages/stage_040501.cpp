// Stage "040501" of the snow field.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040501() {
  Level level = BaseStage("040501");
  return level;
}

}  // namespace mkdata

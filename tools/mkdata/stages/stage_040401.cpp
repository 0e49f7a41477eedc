// Stage "040401" of the snow field.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040401() {
  Level level = BaseStage("040401");
  return level;
}

}  // namespace mkdata

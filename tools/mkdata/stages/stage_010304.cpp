// Stage "010304" of the meadow.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010304() {
  Level level = BaseStage("010304");
  return level;
}

}  // namespace mkdata

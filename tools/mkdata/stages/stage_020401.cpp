// Stage "020401" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020401() {
  Level level = BaseStage("020401");
  return level;
}

}  // namespace mkdata

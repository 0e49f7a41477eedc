// Stage "020301" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020301() {
  Level level = BaseStage("020301");
  return level;
}

}  // namespace mkdata

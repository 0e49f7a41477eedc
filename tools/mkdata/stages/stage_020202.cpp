// Stage "020202" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020202() {
  Level level = BaseStage("020202");
  return level;
}

}  // namespace mkdata

// Stage "020601" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020601() {
  Level level = BaseStage("020601");
  return level;
}

}  // namespace mkdata

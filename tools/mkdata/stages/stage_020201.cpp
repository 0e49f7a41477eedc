// Stage "020201" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020201() {
  Level level = BaseStage("020201");
  return level;
}

}  // namespace mkdata

// Stage "020101" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020101() {
  Level level = BaseStage("020101");
  return level;
}

}  // namespace mkdata

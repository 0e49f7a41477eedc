// Stage "030301" of the sea shore.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage030301() {
  Level level = BaseStage("030301");
  return level;
}

}  // namespace mkdata

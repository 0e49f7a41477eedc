// Stage "030401" of the sea shore.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage030401() {
  Level level = BaseStage("030401");
  return level;
}

}  // namespace mkdata

// Stage "030601" of the sea shore.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage030601() {
  Level level = BaseStage("030601");
  return level;
}

}  // namespace mkdata

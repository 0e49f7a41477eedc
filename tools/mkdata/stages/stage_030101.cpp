// Stage "030101" of the sea shore.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage030101() {
  Level level = BaseStage("030101");
  return level;
}

}  // namespace mkdata

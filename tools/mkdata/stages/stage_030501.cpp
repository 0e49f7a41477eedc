// Stage "030501" of the sea shore.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage030501() {
  Level level = BaseStage("030501");
  return level;
}

}  // namespace mkdata

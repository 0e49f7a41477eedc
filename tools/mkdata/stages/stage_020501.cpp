// Stage "020501" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020501() {
  Level level = BaseStage("020501");
  return level;
}

}  // namespace mkdata

// Stage "020102" of the desert.
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020102() {
  Level level = BaseStage("020102");
  return level;
}

}  // namespace mkdata

// Stage "020301" of the desert.
#include "tools/mkdata/stages/monsters_group2.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020301() {
  Level level = BaseStage("020301");
  AddMonstersGroup2Stage020301(level);
  return level;
}

}  // namespace mkdata

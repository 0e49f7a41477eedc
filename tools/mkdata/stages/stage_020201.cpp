// Stage "020201" of the desert.
#include "tools/mkdata/stages/monsters_group1.h"
#include "tools/mkdata/stages/monsters_group2.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020201() {
  Level level = BaseStage("020201");
  // The base stage comes first, then group 1 monsters, as in other stages, and this stage's group
  // 2.
  AddMonstersGroup1(level);
  AddMonstersGroup2Stage020201(level);
  return level;
}

}  // namespace mkdata

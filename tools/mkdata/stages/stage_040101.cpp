// Stage "040101" of the snow field.
#include "tools/mkdata/stages/monsters_group1.h"
#include "tools/mkdata/stages/monsters_group2.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage040101() {
  Level level = BaseStage("040101");
  AddMonstersGroup1(level);
  AddMonstersGroup2Stage040101(level);
  return level;
}

}  // namespace mkdata

// Stage "050201" of the sky fortress.
#include "tools/mkdata/stages/monsters_group1.h"
#include "tools/mkdata/stages/monsters_group2.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage050201() {
  Level level = BaseStage("050201");
  AddMonstersGroup1(level);
  AddMonstersGroup2Stage050201(level);
  return level;
}

}  // namespace mkdata

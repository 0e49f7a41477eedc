// Stage "010401" of the meadow.
#include "tools/mkdata/stages/monsters_group1.h"
#include "tools/mkdata/stages/monsters_group2.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage010401() {
  Level level = BaseStage("010401");
  // The base stage comes first, then the group 1 monsters and this stage's own group 2 set.
  AddMonstersGroup1(level);
  AddMonstersGroup2Stage010401(level);
  return level;
}

}  // namespace mkdata

// Stage "030201" of the sea shore.
#include "tools/mkdata/stages/monsters_group2.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage030201() {
  Level level = BaseStage("030201");
  AddMonstersGroup2Stage030201(level);
  return level;
}

}  // namespace mkdata

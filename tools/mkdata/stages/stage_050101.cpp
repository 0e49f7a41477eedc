// Stage "050101" of world 5: its scenery, a plain "stef" (nothing to see), and
// the door the hero walks through on the path, which opens while the hero is
// in it and closes behind.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage050101() {
  Level level = BaseStage("050101");
  level.Add("st5ef1", {320, kGroundY});
  level.Add("st5ef2", {640, kGroundY});
  level.Add("st5door", {864, kGroundY}, "not solid: the path runs through it");
  level.Add("stef", {1000, kGroundY});
  level.Add("st5ef1", {1100, kGroundY});
  return level;
}

}  // namespace mkdata

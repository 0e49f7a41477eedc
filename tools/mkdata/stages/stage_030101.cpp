// Stage "030101" of world 3: its seven kinds of scenery along the path.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage030101() {
  Level level = BaseStage("030101");
  const char* const kScenery[] = {"st3ef1", "st3ef2", "st3ef3", "st3ef4", "st3ef5", "st3ef6", "st3ef7"};
  int x = 272;
  for (const char* name : kScenery) {
    level.Add(name, {x, kGroundY});
    x += 128;
  }
  return level;
}

}  // namespace mkdata

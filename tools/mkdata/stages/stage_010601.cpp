// Stage "010601" of the meadow: the first boss's room.
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

Level Stage010601() {
  Level level = BaseStage("010601");
  // The boss's pen: two hanging blocks, rows 6 to 8 (96 px above the path up
  // to 192 px). The boss feels walls from 32 px above its feet up to its head
  // and its jump lifts its feet 105 px, so it can neither pass under nor over
  // them; the hero walks under them, and so do its minions and the thrown
  // ones (the throw's top stays below the blocks).
  level.Fill(22, 6, 1, 3, kBlockCell);
  level.Fill(30, 6, 1, 3, kBlockCell);
  // The boss hangs high over its pen until the hero comes within 300 px: not
  // before the hero has passed the sign.
  level.Add("boss1", {880, 150}, "drops when the hero is within 300 px");
  return level;
}

}  // namespace mkdata

/*
 * Pairs each demo stage frame with the function that builds its level, and writes every stage
 * after the worlds' shared tiles. StageMakers builds its table on the first call and returns that
 * same vector on every later call. WriteStages walks the table in order.
 */
#include "tools/mkdata/stages/stage_list.h"

#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

const std::vector<StageMaker>& StageMakers() {
  static const std::vector<StageMaker> makers = {
    {"010101", Stage010101},
    {"010201", Stage010201},
    {"010201s", Stage010201s},
    {"010202", Stage010202},
    {"010203", Stage010203},
    {"0102c", Stage0102c},
    {"010301", Stage010301},
    {"010302", Stage010302},
    {"010302s", Stage010302s},
    {"010303", Stage010303},
    {"010304", Stage010304},
    {"0103c", Stage0103c},
    {"010401", Stage010401},
    {"010402", Stage010402},
    {"010403", Stage010403},
    {"010501", Stage010501},
    {"010601", Stage010601},
    {"020101", Stage020101},
    {"020102", Stage020102},
    {"020201", Stage020201},
    {"020202", Stage020202},
    {"020301", Stage020301},
    {"020401", Stage020401},
    {"020501", Stage020501},
    {"020601", Stage020601},
    {"030101", Stage030101},
    {"030201", Stage030201},
    {"030301", Stage030301},
    {"030401", Stage030401},
    {"030501", Stage030501},
    {"030601", Stage030601},
    {"040101", Stage040101},
    {"040201", Stage040201},
    {"040202", Stage040202},
    {"040301", Stage040301},
    {"040302", Stage040302},
    {"040401", Stage040401},
    {"040501", Stage040501},
    {"040601", Stage040601},
    {"050101", Stage050101},
    {"050201", Stage050201},
    {"050301", Stage050301},
  };
  return makers;
}

// The world tile files are written first. The first tile or stage save that fails returns false,
// so no stage after it in the table is written.
bool WriteStages(const DemoContext& demo) {
  if (!WriteWorldTiles(demo)) return false;
  for (const StageMaker& maker : StageMakers())
    if (!maker.make().Save(demo.dir)) return false;
  return true;
}

}  // namespace mkdata

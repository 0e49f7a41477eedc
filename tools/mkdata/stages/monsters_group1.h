// The first group's monsters in the demo stages that show them: the pirates,
// the fire spitter, the roller, the fly and the bird in "010301", the spark
// in "010401", the gas bomber and the laser gunner in "020201", the bubble
// blower in "040101", the bombs and a pirate to throw in "050201". Each of
// those stage files calls this once; the placements keep clear of the route's
// walking band, so the monsters come to the hero rather than stand in its way.
#pragma once

#include "tools/mkdata/stages/level_kit.h"

namespace mkdata {

// Adds the cells and script lines of the level's stage (nothing for others).
void AddMonstersGroup1(Level& level);

}  // namespace mkdata

// Where the second group of monsters stands in the demo stages: one function
// per stage, called by the stage's own file, that adds the group's ledges,
// switches and script lines. The monsters keep off the path's 40-pixel band
// where they can, so that the stage's routes stay walkable.
#pragma once

#include "tools/mkdata/stages/level_kit.h"

namespace mkdata {

// "010401": a ninja waiting beside the path.
void AddMonstersGroup2Stage010401(Level& level);
// "020201": bounds ambushing from both sides.
void AddMonstersGroup2Stage020201(Level& level);
// "020301": a mummy and an iron ball on a high ledge behind switch 20, with
// ground of type 3 ahead of them; the switch is on the path, pressed by a jump.
void AddMonstersGroup2Stage020301(Level& level);
// "030201": water over the floor, the seven sea creatures, and a hopping
// pirate that drowns.
void AddMonstersGroup2Stage030201(Level& level);
// "040101": penguin, namoo and metal pirate.
void AddMonstersGroup2Stage040101(Level& level);
// "050201": falling rocks, the bulldozer, the giant on a ledge, the metal double.
void AddMonstersGroup2Stage050201(Level& level);

}  // namespace mkdata

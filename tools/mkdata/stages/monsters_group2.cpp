#include "tools/mkdata/stages/monsters_group2.h"

#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

// On the path's ground: feet one pixel above it.
constexpr int kFeet = kGroundY - 1;

// A ledge of ground cells on row `row` over columns [from, to]; its surface is
// at y = row * 32.
void Ledge(Level& level, int from, int to, int row) {
  level.Fill(from, row, to - from + 1, 1, kGroundTopCell);
}

}  // namespace

void AddMonstersGroup2Stage010401(Level& level) {
  // Dormant and hidden until the hero is within 300 px and 100 ticks have passed.
  level.Add("ninja", {900, kFeet}, "drops in above the hero, attacks, vanishes");
}

void AddMonstersGroup2Stage020201(Level& level) {
  level.Add("bound", {1000, kFeet, 0}, "jumps out at a hero 200-300 px to its left");
  level.Add("bound", {300, kFeet, 1}, "jumps out at a hero 100-200 px to its right");
}

void AddMonstersGroup2Stage020301(Level& level) {
  // The ledge spans x 576..1119 at y 224; x 704..767 of it is type 3, which
  // carries the hero but ends the mummy and the ball that step on it.
  Ledge(level, 18, 34, 7);
  level.Fill(22, 7, 2, 1, LevelCell{kTileGroundTop, kMaskSolid, kCellHarm});
  // The switch stands on a ledge over the path (a block to a walking hero):
  // up onto the ledge, then onto the switch.
  Ledge(level, 8, 13, 9);
  level.Add("switch", {400, 9 * kTileSize - 1, 20}, "switch 20: jump on it from its ledge");
  level.Add("mummy", {900, 223, 20}, "walks at the hero once switch 20 is on");
  level.Add("ironball", {1040, 100, 20, 0}, "hangs until switch 20, then drops and rolls left");
}

void AddMonstersGroup2Stage030201(Level& level) {
  // The water surface at y 250: the sea creatures keep below y 300, the floor
  // is at 384, so the whole path is under water.
  level.Set("waterlevel", 250);
  level.Add("pirate3", {620, 340});
  level.Add("octo", {760, 350});
  level.Add("ghema", {900, 370});
  level.Add("pfish", {1000, 340});
  level.Add("malmijal", {560, 383});
  level.Add("bam", {1080, 320});
  level.Add("shema", {1210, 383}, "never moves: beyond the exit");
  // A hopping pirate on a ledge above the water hops off and drowns.
  Ledge(level, 8, 11, 5);
  level.Add("pirate2", {330, 159}, "hops off its ledge into the water and drowns");
}

void AddMonstersGroup2Stage040101(Level& level) {
  level.Add("penguin", {700, kFeet});
  level.Add("namoo", {900, kFeet});
  level.Add("mpirate", {1080, kFeet});
}

void AddMonstersGroup2Stage050201(Level& level) {
  // Rocks wait hidden high over the path and drop while the hero is near.
  level.Add("rock", {520, 120});
  level.Add("rock2", {680, 140, 0, 1});
  level.Add("rock3", {840, 130});
  level.Add("buldodger", {880, kFeet}, "only thrown monsters stop it");
  // The giant's ledge (x 1024..1215, top 96 px above the path, within the
  // hero's jump) lies over the exit and clear of the bulldozer's body: a hero
  // that climbs it throws from there.
  Ledge(level, 32, 37, 9);
  level.Add("dsunin", {1150, 9 * kTileSize - 1}, "sprays bullets from its ledge");
  level.Add("mzibbo", {760, kFeet});
}

}  // namespace mkdata

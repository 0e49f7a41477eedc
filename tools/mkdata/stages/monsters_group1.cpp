#include "tools/mkdata/stages/monsters_group1.h"

#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

// A ledge of block cells whose top is row `row`: a monster stands on it with
// its feet at row * 32 - 1.
void Ledge(Level& level, int fromCol, int toCol, int row) { level.Fill(fromCol, row, toCol - fromCol + 1, 1, kBlockCell); }

int CellX(int col) { return col * kTileSize + kTileSize / 2; }
int Feet(int row) { return row * kTileSize - 1; }

// Row 9's top is 96 px above the path: a jump (about 105 px) lands the hero
// on it, and its underside leaves the hero's band over the path clear.
constexpr int kLedgeRow = 9;

void Stage010301(Level& level) {
  // A pen over the start for the hopping pirate: walls four cells high at both
  // ends keep it on the ledge (its hop lifts its feet about 50 px, and a wall
  // stops only what it finds 32 px above the feet and higher).
  Ledge(level, 6, 10, kLedgeRow);
  level.Fill(6, kLedgeRow - 4, 1, 4, kBlockCell);
  level.Fill(10, kLedgeRow - 4, 1, 4, kBlockCell);
  level.Add("pirate2", {CellX(8), Feet(kLedgeRow)}, "hops between the pen's walls");
  // Walking pirates and the fire spitter stop at their ledges' ends.
  Ledge(level, 18, 22, kLedgeRow);
  level.Add("pirate1", {CellX(20), Feet(kLedgeRow)});
  Ledge(level, 24, 28, kLedgeRow);
  level.Add("fire", {CellX(26), Feet(kLedgeRow)});
  Ledge(level, 30, 33, kLedgeRow);
  level.Add("pirate1", {CellX(31), Feet(kLedgeRow)});
  // The roller above the exit, a cell higher and a cell apart from the
  // pirate's ledge so that it stops at its ledge's ends rather than step down.
  Ledge(level, 35, 38, kLedgeRow - 1);
  level.Add("roll", {CellX(36), Feet(kLedgeRow - 1)});
  // The fly hangs over the path, its underside above a standing hero's head.
  level.Add("fly", {800, kGroundY - 84});
  level.Add("bird", {1100, 150});
}

void Stage010401(Level& level) {
  // A block of 2 x 2 cells in the air; the spark starts beside its left face
  // going down (direction 5) and runs round it anticlockwise, 33 px a leg.
  level.Fill(22, 5, 2, 2, kBlockCell);
  level.Add("spark", {22 * kTileSize - 20, 5 * kTileSize + 10, 5}, "round the block");
}

void Stage020201(Level& level) {
  // The laser gunner walks its ledge fast and turns with a skid; the gas
  // bomber waits on the path ahead and, once the hero is near, sets off to
  // the right and lobs its bomb back.
  Ledge(level, 20, 27, kLedgeRow);
  level.Add("laser", {CellX(24), Feet(kLedgeRow)});
  level.Add("gas", {1000, kGroundY - 1});
}

void Stage040101(Level& level) {
  // The bubble blower stands on a ledge and blows its bubbles over the path.
  Ledge(level, 20, 24, kLedgeRow);
  level.Add("bubble", {CellX(22), Feet(kLedgeRow)});
}

void Stage050201(Level& level) {
  // A pirate to stomp, grab and throw near the start; the bombs wait unseen
  // on the path until the hero comes within 300 px.
  level.Add("pirate1", {420, kGroundY - 1}, "to throw");
  level.Add("boom", {640, kGroundY - 1});
  level.Add("sboom", {900, kGroundY - 1});
}

}  // namespace

void AddMonstersGroup1(Level& level) {
  if (level.Name() == "010301") Stage010301(level);
  if (level.Name() == "010401") Stage010401(level);
  if (level.Name() == "020201") Stage020201(level);
  if (level.Name() == "040101") Stage040101(level);
  if (level.Name() == "050201") Stage050201(level);
}

}  // namespace mkdata

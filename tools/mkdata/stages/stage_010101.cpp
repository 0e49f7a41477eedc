// Stage "010101" of the meadow: every pickup, the gift boxes of every content
// and the hint sign. The timed pickups lie on the path within 600 pixels of
// the start (farther ones would leave at once); the boxes stand on two floating
// floors with room beside each for a land monster; content 5 raises the door
// of an alcove at the right end of the lower floor; the skates lie on a long
// top floor, each on a spring that ends its slide.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

// Floating floors one cell thick; each surface is 96 pixels (a full jump) above
// the one below: the path 384, floor 1 288 (right part), floor 2 192 (left
// part), floor 3 96 (over floor 1).
constexpr int kFloor1Row = 9, kFloor2Row = 6, kFloor3Row = 3;
constexpr int kFloor1Y = kFloor1Row * kTileSize, kFloor2Y = kFloor2Row * kTileSize, kFloor3Y = kFloor3Row * kTileSize;
// A spring stands 3 pixels deep in its floor: its top is 15 pixels above it,
// a step the hero walks up.
constexpr int kSpringSink = 3;

}  // namespace

Level Stage010101() {
  Level level = BaseStage("010101");
  level.Fill(18, kFloor1Row, 21, 1, kBlockCell);  // x 576..1247
  level.Fill(4, kFloor2Row, 13, 1, kBlockCell);   // x 128..543
  level.Fill(18, kFloor3Row, 17, 1, kBlockCell);  // x 576..1119

  // On the path: the timed pickups, met by the main route in order.
  const int band = kGroundY - 4;
  level.Add("item", {560, band});
  level.Add("fruit", {624, band});
  level.Add("power", {688, band});
  level.Add("1up", {752, band});

  // Floor 2: contents 0 (three strikes), 1 (never runs out), 2 and 3.
  level.Add("box", {176, kFloor2Y, 0, 3, 0}, "star items, three strikes");
  level.Add("box", {288, kFloor2Y, 1, -1, 0}, "star items for ever");
  level.Add("box", {400, kFloor2Y, 2, 0, 0}, "power");
  level.Add("box", {512, kFloor2Y, 3, 0, 0}, "fruit shower");
  // Floor 1: contents 4, 6 (a right-facing skate), 9 (nothing) and 5, which
  // opens door 0 of the alcove.
  level.Add("box", {624, kFloor1Y, 4, 0, 0}, "extra life");
  level.Add("box", {736, kFloor1Y, 6, 1, 0}, "skate");
  level.Add("box", {848, kFloor1Y, 9, 0, 0}, "nothing");
  level.Add("box", {960, kFloor1Y, 5, 0, 0}, "switch 0");
  level.Add("gate", {1136, kFloor1Y, 0});
  level.Add("gem", {1184, kFloor1Y - 4});
  level.Add("coin", {1216, kFloor1Y - 4});

  // Floor 3: a slide each way; each skate lies on a spring a little ahead of
  // it, which throws the sliding hero up and so ends the slide.
  level.Add("skate", {640, kFloor3Y, 1});
  level.Add("spring", {650, kFloor3Y + kSpringSink});
  level.Add("skate", {1056, kFloor3Y, 0});
  level.Add("spring", {1046, kFloor3Y + kSpringSink});
  level.Add("coin", {848, kFloor3Y - 4});
  level.Add("gem", {880, kFloor3Y - 4});
  return level;
}

}  // namespace mkdata

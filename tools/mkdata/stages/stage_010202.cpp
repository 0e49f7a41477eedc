// Stage "010202" of the meadow: the hero's practice course. From the start
// over plain ground (type 1, no wall) it passes under a low ceiling, over
// harmful ground, a wall, deadly and sinking ground, up a step and down drops
// of 10 and 20 px, through a pool 200 px deep, and by two doors through a
// closed room whose back holds a monster of every power, a spring, a skate and
// a platform; then on to the exit.
#include "tools/mkdata/practice_course.h"
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

constexpr LevelCell kFloorCell{kTileGroundTop, kMaskSolid, kCellFloor};
constexpr LevelCell kHarmCell{kTileSpikes, kMaskSolid, kCellHarm};
constexpr LevelCell kSinkCell{kTileGround, kMaskSolid, kCellSink};

// Plain ground over earth that is a wall below the surface (the pool's sides
// stop a swimmer).
void Ground(Level& level, int fromCol, int toCol) {
  level.Fill(fromCol, course::kGroundRow, toCol - fromCol + 1, 1, kFloorCell);
  level.Fill(fromCol, course::kGroundRow + 1, toCol - fromCol + 1, course::kHeight - course::kGroundRow - 1, kGroundCell);
}

void Door(Level& level, int32_t x, int32_t toX) {
  level.Add("event", {x, course::kGroundY - 1, 2, toX, course::kDoorY, 1}, "a door");
}

}  // namespace

Level Stage010202() {
  Level level("010202", 1, course::kWidth, course::kHeight);
  Ground(level, 0, course::kWidth - 1);
  level.Fill(0, 0, 1, course::kHeight, kBlockCell);
  level.Fill(course::kCeilingFirst, course::kCeilingRow, course::kCeilingLast - course::kCeilingFirst + 1, 1, kBlockCell);
  level.Fill(course::kHarmFirst, course::kGroundRow, course::kHarmLast - course::kHarmFirst + 1, 1, kHarmCell);
  level.Fill(course::kWallCol, course::kGroundRow - 2, 1, 2, kBlockCell);
  level.Fill(course::kDeadlyFirst, course::kGroundRow, course::kDeadlyLast - course::kDeadlyFirst + 1, 1, kDeadlyCell);
  level.Fill(course::kSinkFirst, course::kGroundRow, course::kSinkLast - course::kSinkFirst + 1, 3, kSinkCell);
  // A step up to y 290, then down by 10 and by 20.
  level.Fill(course::kHighFirst, course::kGroundRow - 1, course::kHighLast - course::kHighFirst + 1, 1, {kTileStep2, kMaskStep2, kCellFloor});
  level.Fill(course::kHighFirst, course::kGroundRow, course::kHighLast - course::kHighFirst + 1, 1, kGroundCell);
  level.Fill(course::kMidFirst, course::kGroundRow - 1, course::kMidLast - course::kMidFirst + 1, 1, {kTileStep12, kMaskStep12, kCellFloor});
  level.Fill(course::kMidFirst, course::kGroundRow, course::kMidLast - course::kMidFirst + 1, 1, kGroundCell);
  // The pool: its floor 200 px below the water line at 300.
  const int poolCols = course::kPoolLast - course::kPoolFirst + 1;
  level.Fill(course::kPoolFirst, course::kGroundRow, poolCols, course::kPoolFloorY / 32 - course::kGroundRow, LevelCell{});
  level.Fill(course::kPoolFirst, course::kPoolFloorY / 32, poolCols, 1, {kTileStep20, kMaskStep20, kCellGround});
  // The closed room: walls to its sides and a ceiling, the back kept apart by
  // a low wall that the hero jumps and the walking monsters do not.
  level.Fill(course::kRoomWallLeft, 0, 1, course::kHeight, kBlockCell);
  level.Fill(course::kRoomWallRight, 0, 1, course::kHeight, kBlockCell);
  level.Fill(course::kRoomWallLeft + 1, course::kRoomCeilingRow, course::kRoomWallRight - course::kRoomWallLeft - 1, 1, kBlockCell);
  level.Fill(course::kZooWallCol, course::kGroundRow - 2, 1, 2, kBlockCell);
  level.Fill(course::kWidth - 1, 0, 1, course::kHeight, kBlockCell);

  // Stars to pick up on the way, coins under the ceiling, a gem on the step
  // and one on the far bank.
  for (int i = 0; i < 3; ++i) level.Add("item", {260 + 30 * i, course::kGroundY - 4});
  for (int i = 0; i < course::kCoins; ++i) level.Add("coin", {course::ColX(course::kCeilingFirst + 1 + i), course::kGroundY - 4});
  level.Add("gem", {course::ColX(course::kHighFirst + 1), 290 - 4});
  level.Add("gem", {course::ColX(course::kPoolLast + 2), course::kGroundY - 4});
  const Route* hint = FindRoute("010202", RouteKind::Hint);
  level.Add("info", {course::kSignX, course::kSignY, hint ? hint->target : 0}, "jumped into from below");
  Door(level, course::kDoorInX, course::kRoomArrivalX);
  Door(level, course::kRoomArrivalX, course::kOutsideX);
  level.Add("event", {course::kExitX, course::kGroundY - 1, 1, course::kExitTarget}, "exit");

  // The room's back: a monster of every power, a spring, a skate, a platform.
  const int32_t feet = course::kGroundY - 1;
  level.Add("spring", {course::ColX(course::kZooWallCol + 2), feet + 3}, "3 deep: its top is a step up");
  level.Add("skate", {course::ColX(course::kZooWallCol + 4), feet, 1});
  level.Add("movetile2", {course::ColX(course::kZooWallCol + 10), 250, 1, 40, 1}, "a slow lift");
  const char* monsters[] = {"fire", "boom", "laser", "gas", "penguin", "ninja", "roll", "bird"};
  int col = course::kZooWallCol + 6;
  for (const char* monster : monsters) {
    level.Add(monster, {course::ColX(col), feet}, "gives its power when absorbed");
    col += 1;
  }

  AddStageIni(level, course::kStartX, course::kStartY);
  level.Set("max_gravity", "10");
  level.Set("air_friction", "0.5");
  level.Set("earth_friction", "0.5");
  level.Set("waterlevel", course::kWaterLevel);
  return level;
}

}  // namespace mkdata

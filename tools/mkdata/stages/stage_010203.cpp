// Stage "010203" of the meadow: the slide run. A skate on the start's plateau
// puts the hero on skates; the ground falls to the right (type 7) into a dip
// and rises again (type 6) to a ledge that ends in a cliff 480 px high; below,
// the run goes on to the exit. Earth friction is low and falls reach 20 px a
// tick. A pit with a deadly bottom lies left of the start; a pen high over
// the start holds a monster of every power, and a spring and a lift wait past
// the exit.
#include "tools/mkdata/practice_course.h"
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

constexpr LevelCell kFloorCell{kTileGroundTop, kMaskSolid, kCellFloor};
constexpr LevelCell kFallCell{kTileFall, kMaskFall, kCellSlopeRight};
constexpr LevelCell kRiseCell{kTileRise, kMaskRise, kCellSlopeLeft};

constexpr int kShelfRow = 4;  // the pen's floor, 192 px over the start's ground
constexpr int kPenFirst = 4, kPenLast = 12;

// Ground from row `row` down, its top cell `top`.
void Column(Level& level, int col, int row, LevelCell top) {
  level.SetCell(col, row, top);
  level.Fill(col, row + 1, 1, course::kRunHeight - row - 1, kGroundCell);
}

}  // namespace

Level Stage010203() {
  Level level("010203", 1, course::kRunWidth, course::kRunHeight);
  for (int col = 0; col < course::kCliffCol; ++col) Column(level, col, course::kGroundRow, kFloorCell);
  for (int col = course::kCliffCol; col < course::kRunWidth; ++col) Column(level, col, course::kBottomRow, kFloorCell);
  level.Fill(course::kRunPitFirst, course::kGroundRow, course::kRunPitLast - course::kRunPitFirst + 1, course::kBottomRow - course::kGroundRow, LevelCell{});
  level.Fill(course::kRunPitFirst, course::kBottomRow, course::kRunPitLast - course::kRunPitFirst + 1, 1, kDeadlyCell);
  // Down one cell per cell, along the dip, and up again.
  for (int col = course::kFallFirst; col <= course::kFallLast; ++col) {
    level.Fill(col, course::kGroundRow, 1, col - course::kFallFirst, LevelCell{});
    Column(level, col, course::kGroundRow + col - course::kFallFirst, kFallCell);
  }
  const int dipRow = course::kGroundRow + course::kFallLast - course::kFallFirst + 1;
  for (int col = course::kFallLast + 1; col <= course::kFlatLast; ++col) {
    level.Fill(col, course::kGroundRow, 1, dipRow - course::kGroundRow, LevelCell{});
    Column(level, col, dipRow, kFloorCell);
  }
  for (int col = course::kRiseFirst; col <= course::kRiseLast; ++col) {
    const int row = dipRow - 1 - (col - course::kRiseFirst);
    level.Fill(col, course::kGroundRow, 1, row - course::kGroundRow, LevelCell{});
    Column(level, col, row, kRiseCell);
  }
  level.Fill(0, 0, 1, course::kRunHeight, kBlockCell);
  level.Fill(course::kRunWidth - 1, 0, 1, course::kRunHeight, kBlockCell);
  // The pen: a shelf with walls at its ends, far over the run's band.
  level.Fill(kPenFirst, kShelfRow, kPenLast - kPenFirst + 1, 1, kBlockCell);
  level.Fill(kPenFirst - 1, 0, 1, kShelfRow + 1, kBlockCell);
  level.Fill(kPenLast + 1, 0, 1, kShelfRow + 1, kBlockCell);

  const Route* hint = FindRoute("010203", RouteKind::Hint);
  level.Add("info", {course::kRunSignX, course::kGroundY - 56, hint ? hint->target : 0}, "jumped into from below");
  level.Add("skate", {course::kRunSkateX, course::kGroundY - 1, 1}, "slides to the right");
  for (int i = 0; i < course::kRunCoins; ++i) level.Add("coin", {course::ColX(course::kCliffCol + 3 + 2 * i), course::kBottomY - 4});
  level.Add("item", {course::ColX(course::kCliffCol - 3), course::kGroundY - 4});
  level.Add("spring", {course::ColX(course::kRunWidth - 3), course::kBottomY + 2}, "past the exit");
  level.Add("movetile3", {course::ColX(course::kRunWidth - 6), course::kBottomY - 100, 1, 150, 2}, "a lift past the exit");
  const char* monsters[] = {"fire", "boom", "laser", "gas", "penguin", "ninja", "roll", "bird"};
  int col = kPenFirst;
  for (const char* monster : monsters) level.Add(monster, {course::ColX(col++), kShelfRow * 32 - 1});
  level.Add("event", {course::kRunExitX, course::kBottomY - 1, 1, course::kRunExitTarget}, "exit");

  AddStageIni(level, course::kRunStartX, course::kRunStartY);
  level.Set("max_gravity", "20");
  level.Set("air_friction", "0.25");
  level.Set("earth_friction", "0.1");
  return level;
}

}  // namespace mkdata

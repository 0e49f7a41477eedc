// The five world-map layouts held in the program: the cells of each 7 x 3 grid
// with their point values and path bits, the point markers in the order they
// are made, and where the left end of each map leads. Header-only data, so
// that the demo data generator draws its roads from the same table.
#pragma once

#include <cstdint>

// Path bits: the directions in which the marker may leave a cell.
constexpr uint32_t PATH_LEFT = 0x1000;
constexpr uint32_t PATH_RIGHT = 0x100;
constexpr uint32_t PATH_UP = 0x10;
constexpr uint32_t PATH_DOWN = 0x1;

constexpr int kMapColumns = 7;
constexpr int kMapRows = 3;
constexpr int kMapCells = kMapColumns * kMapRows;

// Cell values besides the stage table's indices.
constexpr int32_t kCellEntry = -2;  // the world's entry point
constexpr int32_t kCellPath = -1;   // a path cell without a point
constexpr int32_t kCellNone = -9;   // a cell the layout does not set
constexpr int32_t kCellExitFirst = 90;  // 90..93: the exits to worlds 2..5
constexpr int32_t kCellExitLast = 93;

// Where a cell stands on the screen: the marker's centre and feet on it.
constexpr int CellX(int column) { return column * 96 + 64; }
constexpr int CellY(int row) { return 381 - row * 96; }
constexpr bool InMapGrid(int column, int row) {
  return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows;
}

struct LayoutCell {
  int column;
  int row;
  int32_t value;
  uint32_t paths;
};

// A point marker: the actions of "theme.act" for an open and a closed stage
// point, or, for a mini-game point, the element of the mini-game flags.
struct PointLook {
  int column;
  int row;
  int openAction;
  int closedAction;
  int miniGame;  // -1 for a stage point
};

constexpr int kMaxLayoutCells = 9;
constexpr int kMaxPointLooks = 7;

struct MapLayout {
  const char* frameName;
  // Rows 0 .. setRows - 1 are set: a cell of them that is not listed is a path
  // cell (-1) without path bits; the rows above keep -9.
  int setRows;
  int cellCount;
  LayoutCell cells[kMaxLayoutCells];
  int pointCount;
  PointLook points[kMaxPointLooks];
  // Left at the entry: the previous world's map and the point the marker
  // stands on there; none on the first map.
  const char* leftExitMap;
  int32_t leftExitPoint;
};

constexpr int kWorldMaps = 5;
constexpr int kMiniGameAction = 18;

inline constexpr MapLayout kMapLayouts[kWorldMaps] = {
    {"theme1", 2, 9,
     {{0, 0, -2, PATH_RIGHT}, {1, 0, 0, PATH_LEFT | PATH_RIGHT}, {2, 0, 1, PATH_LEFT | PATH_RIGHT | PATH_UP},
      {3, 0, 10, PATH_LEFT | PATH_RIGHT}, {4, 0, 13, PATH_LEFT | PATH_RIGHT | PATH_UP},
      {5, 0, 14, PATH_LEFT | PATH_RIGHT}, {6, 0, 90, PATH_LEFT}, {2, 1, 5, PATH_DOWN}, {4, 1, 15, PATH_DOWN}},
     7,
     // The mini game comes before the boss here, unlike on the other maps.
     {{1, 0, 9, 2, -1}, {2, 0, 10, 3, -1}, {2, 1, 11, 4, -1}, {3, 0, 12, 5, -1}, {4, 0, 13, 6, -1},
      {4, 1, 0, 0, 0}, {5, 0, 16, 19, -1}},
     nullptr, kCellNone},
    {"theme2", 2, 9,
     {{0, 0, -2, PATH_RIGHT}, {1, 0, 16, PATH_LEFT | PATH_RIGHT}, {2, 0, 18, PATH_LEFT | PATH_RIGHT | PATH_UP},
      {3, 0, 20, PATH_LEFT | PATH_RIGHT}, {4, 0, 21, PATH_LEFT | PATH_RIGHT | PATH_UP},
      {5, 0, 23, PATH_LEFT | PATH_RIGHT}, {6, 0, 91, PATH_LEFT | PATH_RIGHT}, {2, 1, 24, PATH_DOWN},
      {4, 1, 22, PATH_DOWN}},
     7,
     {{1, 0, 9, 2, -1}, {2, 0, 10, 3, -1}, {3, 0, 11, 4, -1}, {4, 0, 12, 5, -1}, {4, 1, 13, 6, -1},
      {5, 0, 16, 19, -1}, {2, 1, 0, 0, 1}},
     "theme1", 14},
    {"theme3", 3, 9,
     {{0, 0, -2, PATH_RIGHT}, {1, 0, 25, PATH_LEFT | PATH_RIGHT}, {2, 0, 26, PATH_LEFT | PATH_RIGHT | PATH_UP},
      // The mini game stands on the main path.
      {3, 0, 31, PATH_LEFT | PATH_RIGHT}, {4, 0, 29, PATH_LEFT | PATH_RIGHT}, {5, 0, 30, PATH_LEFT | PATH_RIGHT},
      {6, 0, 92, PATH_LEFT | PATH_RIGHT}, {2, 1, 27, PATH_UP | PATH_DOWN}, {2, 2, 28, PATH_DOWN}},
     7,
     {{1, 0, 9, 2, -1}, {2, 0, 10, 3, -1}, {2, 1, 11, 4, -1}, {2, 2, 12, 5, -1}, {4, 0, 13, 6, -1},
      {5, 0, 16, 19, -1}, {3, 0, 0, 0, 2}},
     "theme2", 23},
    {"theme4", 2, 9,
     {{0, 0, -2, PATH_RIGHT}, {1, 0, 32, PATH_LEFT | PATH_RIGHT}, {2, 0, 33, PATH_LEFT | PATH_RIGHT | PATH_UP},
      {3, 0, 36, PATH_LEFT | PATH_RIGHT | PATH_UP}, {4, 0, 37, PATH_LEFT | PATH_RIGHT},
      {5, 0, 38, PATH_LEFT | PATH_RIGHT}, {6, 0, 93, PATH_LEFT | PATH_RIGHT}, {2, 1, 35, PATH_DOWN},
      {3, 1, 39, PATH_DOWN}},
     7,
     {{1, 0, 9, 2, -1}, {2, 0, 10, 3, -1}, {2, 1, 11, 4, -1}, {3, 0, 12, 5, -1}, {4, 0, 13, 6, -1},
      {5, 0, 16, 19, -1}, {3, 1, 0, 0, 3}},
     "theme3", 30},
    // The last world: no exit, no mini game; 42 is the final stage.
    {"theme5", 1, 7,
     {{0, 0, -2, PATH_RIGHT}, {1, 0, 40, PATH_LEFT | PATH_RIGHT}, {2, 0, 41, PATH_LEFT | PATH_RIGHT},
      {3, 0, 42, PATH_LEFT}, {4, 0, -1, PATH_LEFT | PATH_RIGHT | PATH_UP}, {5, 0, -1, PATH_LEFT | PATH_RIGHT},
      {6, 0, -1, PATH_LEFT | PATH_RIGHT}},
     3, {{1, 0, 9, 2, -1}, {2, 0, 10, 3, -1}, {3, 0, 11, 19, -1}}, "theme4", 38},
};

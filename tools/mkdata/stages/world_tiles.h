// The tiles of the five worlds: each world has its own middle-layer tile set
// and background in its own colours, with the same tile numbers everywhere, and
// all stages share one set of collision masks.
#pragma once

#include <cstdint>
#include <string>

#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/stages/level_kit.h"

namespace mkdata {

constexpr int kWorldCount = 5;

// Tile numbers of every world's "worldN.til".
enum WorldTile : uint16_t {
  kTileEmpty = 0,
  kTileGroundTop = 1,
  kTileGround = 2,
  kTileSpikes = 3,
  kTileBlock = 4,
  kTileRise = 5,    // ground rising to the right, one cell per cell
  kTileFall = 6,    // ground falling to the right
  kTileStep2 = 7,   // ground whose surface lies 2, 12 or 20 px below the cell's top
  kTileStep12 = 8,
  kTileStep20 = 9,
};

// Masks of "stage.ta".
constexpr uint8_t kMaskEmpty = 0;
constexpr uint8_t kMaskSolid = 1;
constexpr uint8_t kMaskRise = 2;  // solid where y >= 31 - x
constexpr uint8_t kMaskFall = 3;  // solid where y >= x
constexpr uint8_t kMaskStep2 = 4;  // rows 2..31 solid
constexpr uint8_t kMaskStep12 = 5;
constexpr uint8_t kMaskStep20 = 6;

constexpr LevelCell kGroundTopCell{kTileGroundTop, kMaskSolid, kCellGround};
constexpr LevelCell kGroundCell{kTileGround, kMaskSolid, kCellGround};
constexpr LevelCell kBlockCell{kTileBlock, kMaskSolid, kCellGround};
constexpr LevelCell kDeadlyCell{kTileSpikes, kMaskSolid, kCellDeadly};

constexpr const char* kStageMaskFile = "stage.ta";
std::string WorldTileFile(int world);      // "world1.til"
std::string WorldBackTileFile(int world);  // "world1back.til", one screen
std::string WorldBackMapFile(int world);   // "world1back.map"

// Writes the tile sets and backgrounds of all worlds and the shared masks.
bool WriteWorldTiles(const DemoContext& demo);

}  // namespace mkdata

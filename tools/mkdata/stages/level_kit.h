// A small kit for building the demo stages: the middle tile layer and the
// collision map as one grid of cells, the object script as lines, and the
// stage's ini file; Save writes "<name>.ini", "<name>.map", "<name>.ma" and
// "<name>.scr". The tile sets and collision masks are the world's (world_tiles.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/datakit/text_writer.h"

namespace mkdata {

constexpr int kTileSize = 32;

// Collision types of the cells.
enum CellType : uint8_t {
  kCellEmpty = 0,
  kCellFloor = 1,   // ground that is no wall: walked up onto, swum into
  kCellGround = 2,
  kCellHarm = 3,    // hurts the hero standing on it
  kCellSink = 4,    // the hero sinks
  kCellDeadly = 5,  // the bottom of a pit: the hero dies
  kCellSlopeLeft = 6,   // ground that falls to the left: slides speed up leftwards
  kCellSlopeRight = 7,  // ground that falls to the right
};

// One cell: the tile shown in the middle layer and the collision mask and type.
struct LevelCell {
  uint16_t tile = 0;
  uint8_t mask = 0;
  uint8_t type = kCellEmpty;
};

class Level {
 public:
  Level(std::string name, int world, int widthTiles, int heightTiles);

  const std::string& Name() const { return name_; }
  int World() const { return world_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Cells outside the grid are ignored (reads give an empty cell).
  LevelCell At(int cx, int cy) const;
  void SetCell(int cx, int cy, LevelCell cell);
  // A rectangle of cells, all the same.
  void Fill(int cx, int cy, int w, int h, LevelCell cell);

  // One object-script line; x and y are world pixels (x the centre, y the feet).
  void Add(const std::string& command, std::vector<int> args, const std::string& comment = "");
  const std::vector<datakit::ScriptLine>& Script() const { return script_.lines; }

  // A "load" line for the ini file (type key, file name), kept in order.
  void Load(const std::string& typeKey, const std::string& file);
  // A "set" line; setting a key again replaces its value.
  void Set(const std::string& key, const std::string& value);
  void Set(const std::string& key, int value) { Set(key, std::to_string(value)); }

  bool Save(const std::string& dir) const;

  std::string MapFile() const { return name_ + ".map"; }
  std::string MapAttrFile() const { return name_ + ".ma"; }
  std::string ScriptFile() const { return name_ + ".scr"; }

 private:
  std::string name_;
  int world_;
  int width_;
  int height_;
  std::vector<LevelCell> cells_;
  datakit::ScriptSpec script_;
  datakit::IniSpec ini_;
};

}  // namespace mkdata

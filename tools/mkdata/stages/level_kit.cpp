/*
 * Builds a stage in memory as a row-major cell grid, an object script and ini lines; Save splits
 * each cell into the tile map and the mask-and-type attribute map, then writes those, the script
 * and the ini, all named after the stage.
 */
#include "tools/mkdata/stages/level_kit.h"

#include "tools/datakit/map_writer.h"

namespace mkdata {

Level::Level(std::string name, int world, int widthTiles, int heightTiles)
    : name_(std::move(name)),
      world_(world),
      width_(widthTiles),
      height_(heightTiles),
      cells_(static_cast<size_t>(widthTiles) * static_cast<size_t>(heightTiles)) {}

LevelCell Level::At(int cx, int cy) const {
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return LevelCell{};
  // Row-major: in a 40-wide level, cell (3, 2) is entry 2 * 40 + 3 = 83.
  return cells_[static_cast<size_t>(cy) * static_cast<size_t>(width_) + static_cast<size_t>(cx)];
}

void Level::SetCell(int cx, int cy, LevelCell cell) {
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return;
  cells_[static_cast<size_t>(cy) * static_cast<size_t>(width_) + static_cast<size_t>(cx)] = cell;
}

void Level::Fill(int cx, int cy, int w, int h, LevelCell cell) {
  // SetCell drops the parts of the rectangle outside the grid, and a zero or negative size fills
  // nothing.
  for (int y = cy; y < cy + h; ++y)
    for (int x = cx; x < cx + w; ++x) SetCell(x, y, cell);
}

void Level::Add(const std::string& command, std::vector<int> args, const std::string& comment) {
  script_.lines.push_back(datakit::ScriptLine{command, std::move(args), comment});
}

void Level::Load(const std::string& typeKey, const std::string& file) { ini_.loads.emplace_back(typeKey, file); }

void Level::Set(const std::string& key, const std::string& value) {
  for (auto& setting : ini_.settings) {
    // An existing key keeps its place in the file order and only its value changes.
    if (setting.first == key) {
      setting.second = value;
      return;
    }
  }
  ini_.settings.emplace_back(key, value);
}

bool Level::Save(const std::string& dir) const {
  datakit::MapSpec map;
  datakit::MapAttrSpec attr;
  map.width = attr.width = static_cast<uint16_t>(width_);
  map.height = attr.height = static_cast<uint16_t>(height_);
  for (const LevelCell& cell : cells_) {
    map.cells.push_back(cell.tile);
    attr.masks.push_back(cell.mask);
    attr.types.push_back(cell.type);
  }
  // The && chain stops at the first failed write, so the later files are not written.
  return datakit::SaveMap(dir + "/" + MapFile(), map) && datakit::SaveMapAttr(dir + "/" + MapAttrFile(), attr) &&
         datakit::SaveScript(dir + "/" + ScriptFile(), script_) && datakit::SaveIni(dir + "/" + name_ + ".ini", ini_);
}

}  // namespace mkdata

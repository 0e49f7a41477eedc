/*
 * Splits a canvas into a grid of 32x32 tiles, storing each distinct tile once in the tile set and
 * recording, row by row, which tile each cell uses in the map. SaveTileLayer then writes both
 * halves into one directory.
 */
#include "tools/mkdata/tile_sheet.h"

#include <map>

namespace mkdata {

TileLayer CutIntoTiles(const Canvas& picture) {
  TileLayer layer;
  // Rounds up to whole tiles: a width of 960 gives 30 columns, and 970 would give 31.
  const int columns = (picture.Width() + 31) / 32;
  const int rows = (picture.Height() + 31) / 32;
  layer.map.width = static_cast<uint16_t>(columns);
  layer.map.height = static_cast<uint16_t>(rows);
  std::map<datakit::Bytes, uint16_t> known;
  datakit::Bytes empty(datakit::kTileBytes, 0);
  // The empty tile is entered first so that it takes index 0, and every blank cell reuses it.
  known[empty] = 0;
  layer.tiles.tiles.push_back(empty);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      datakit::Bytes tile(datakit::kTileBytes);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) tile[static_cast<size_t>(y * 32 + x)] = picture.At(c * 32 + x, r * 32 + y);
      auto it = known.find(tile);
      uint16_t index;
      if (it != known.end()) {
        index = it->second;
      } else {
        index = static_cast<uint16_t>(layer.tiles.tiles.size());
        known.emplace(tile, index);
        layer.tiles.tiles.push_back(std::move(tile));
      }
      layer.map.cells.push_back(index);
    }
  }
  return layer;
}

bool SaveTileLayer(const std::string& dir, const std::string& tileFile, const std::string& mapFile,
                   const TileLayer& layer) {
  // The && stops at the first failure, so the map is not written if the tile set fails to save.
  return datakit::SaveTileSet(dir + "/" + tileFile, layer.tiles) && datakit::SaveMap(dir + "/" + mapFile, layer.map);
}

}  // namespace mkdata

// Cuts a picture into 32x32 tiles (each distinct tile stored once) and the map
// that lays them out again.
#pragma once

#include <string>

#include "tools/datakit/map_writer.h"
#include "tools/datakit/tile_writer.h"
#include "tools/mkdata/canvas.h"

namespace mkdata {

struct TileLayer {
  datakit::TileSetSpec tiles;
  datakit::MapSpec map;
};

// Tile 0 is always the fully transparent tile, so that keyed layers skip the
// empty cells; the picture's width and height are rounded up to whole tiles.
TileLayer CutIntoTiles(const Canvas& picture);

bool SaveTileLayer(const std::string& dir, const std::string& tileFile, const std::string& mapFile,
                   const TileLayer& layer);

}  // namespace mkdata

// Tile set ("TL") and collision mask ("TA") files: 32x32 bytes per tile.
#pragma once

#include "tools/datakit/bytes_out.h"

namespace datakit {

constexpr size_t kTileBytes = 32 * 32;

struct TileSetSpec {
  std::vector<Bytes> tiles;  // each 1,024 bytes (shorter ones are padded with 0)
  Damage damage{};            // extraCount is added to the count
};
Bytes WriteTileSet(const TileSetSpec& spec);
bool SaveTileSet(const std::string& path, const TileSetSpec& spec);

// Same layout as a tile set, with the magic "TA"; 0 empty, anything else solid.
Bytes WriteTileAttr(const TileSetSpec& spec);
bool SaveTileAttr(const std::string& path, const TileSetSpec& spec);

}  // namespace datakit

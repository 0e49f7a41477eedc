/*
 * Writes tile sets and collision masks through one routine that differs only in the magic. The
 * header holds the magic, the version, a zero word and the tile count, padded to offset 16. After
 * it come exactly 1,024 bytes per tile, with longer tiles cut and shorter ones zero-filled.
 */
#include "tools/datakit/tile_writer.h"

namespace datakit {

static Bytes WriteTiles(uint16_t magic, const TileSetSpec& spec) {
  Bytes out;
  PutMagicAndVersion(&out, magic, spec.damage);
  PutU16(&out, 0);
  PutU16(&out, static_cast<uint16_t>(spec.tiles.size() + spec.damage.extraCount));
  PadTo(&out, 16);
  for (const Bytes& tile : spec.tiles) {
    for (size_t i = 0; i < kTileBytes; ++i) PutU8(&out, i < tile.size() ? tile[i] : 0);
  }
  TruncateTo(&out, spec.damage.truncateTo);
  return out;
}

Bytes WriteTileSet(const TileSetSpec& spec) { return WriteTiles(0x4C54, spec); }
bool SaveTileSet(const std::string& path, const TileSetSpec& spec) { return SaveBytes(path, WriteTileSet(spec)); }
Bytes WriteTileAttr(const TileSetSpec& spec) { return WriteTiles(0x4154, spec); }
bool SaveTileAttr(const std::string& path, const TileSetSpec& spec) {
  return SaveBytes(path, WriteTileAttr(spec));
}

}  // namespace datakit

// Tile sets (type keys "tile", "fronttile", "backtile"): 32x32 8-bit pictures,
// colour 0 transparent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"
#include "engine/platform/tile_store.h"

class CTile : public CRes {
 public:
  static constexpr int kTileSize = 32;
  static constexpr int kTileBytes = kTileSize * kTileSize;

  CObject* CreateObject() const override { return new (std::nothrow) CTile; }
  // Reads the pixels, sets the opaque flags, then fills the tile store.
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size, const std::string& path);

  // The tile's 1,024 pixels, or null for a number outside the set.
  const uint8_t* TilePixels(int tile) const {
    if (tile < 0 || tile >= count) return nullptr;
    return pixels.data() + static_cast<size_t>(tile) * kTileBytes;
  }
  bool IsOpaque(int tile) const { return tile >= 0 && tile < count && opaque[tile] != 0; }
  void Clear();

  // Sizes the tile store for `count` tiles and hands it every tile's pixels.
  // Belongs to the drawing side (engine/res/tile_upload.cpp).
  void UploadTiles();

  // Filled by the loader.
  int32_t count = 0;
  std::vector<uint8_t> pixels;  // tile i at i * 1,024: 32 rows of 32 indices
  std::vector<uint8_t> opaque;  // 1 when tile i has no pixel 0

  // The tile store of this program (TileSurface or the software one), made by
  // UploadTiles; null until then.
  std::unique_ptr<TileStore> store;
};

// Tile maps (type keys "map", "backmap", "frontmap"): a grid of 16-bit tile
// numbers into the tile set of the same layer.
#pragma once

#include <cstdint>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"

class CMap : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CMap; }
  // Boxes "Map :: Cannot find File : <path>", or "Illegal file format" and the
  // path for a wrong magic or a broken body; false and empty then.
  bool Load(const std::string& path) override;
  // Loads from bytes in memory; `path` only goes into the boxes.
  bool LoadBytes(const uint8_t* data, size_t size, const std::string& path);

  // Cell (x, y), or 0 (the empty tile) outside the map.
  uint16_t Cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  void Clear();

  // Filled by the loader. cells[y * width + x], row by row from the top.
  std::vector<uint16_t> cells;
  int32_t width = 0;
  int32_t height = 0;
  int32_t cellBytes = 2;
};

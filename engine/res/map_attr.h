// Collision maps (type key "mapattr"): per cell a collision mask number and a
// cell type.
#pragma once

#include <cstdint>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"

class CMapAttr : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CMapAttr; }
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size, const std::string& path);

  // The mask number / cell type of cell (x, y). Outside the map: the box
  // "invalid range :: CMapAttr::GetAttr" (or ::GetType), x and y, and 0. The
  // boxes come once per resource and query, so a bad cell read every tick
  // does not bury the player under boxes.
  uint8_t GetAttr(int x, int y) const;
  uint8_t GetType(int x, int y) const;
  void Clear();

  // Filled by the loader; both planes width x height, zero-filled.
  std::vector<uint8_t> maskTiles;
  std::vector<uint8_t> types;
  int32_t width = 0;
  int32_t height = 0;

 private:
  mutable bool attrRangeReported_ = false;
  mutable bool typeRangeReported_ = false;
};

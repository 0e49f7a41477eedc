// Collision masks (type key "tileattr"): 32x32 bytes per mask, 0 empty and any
// other value solid.
#pragma once

#include <cstdint>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"

class CTileAttr : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CTileAttr; }
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size, const std::string& path);

  // Byte (x, y) of mask `tile`. A mask past the end: the box
  // "CTileAttr::GetAttr - illegal range", then x, y and tile, and 0; the boxes
  // come once per resource.
  uint8_t GetAttr(int x, int y, int tile) const;
  void Clear();

  // Filled by the loader: count x 1,024 bytes.
  int32_t count = 0;
  std::vector<uint8_t> masks;

 private:
  mutable bool rangeReported_ = false;
};

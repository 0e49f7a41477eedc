// 256-colour PCX pictures (type key "pic"). Loading one puts its palette on the
// display; nothing reads the pixels.
#pragma once

#include <cstdint>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"
#include "engine/res/pal_entry.h"

class CPic : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CPic; }
  // Box "Pic :: Cannot find File : <path>" when missing, and for a picture
  // wider or taller than 4096 pixels (or of a negative size), which no screen
  // can use. A file too short for header and palette loads nothing, silently.
  // Otherwise the palette is set, however few pixel data the file holds.
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size, const std::string& path);
  // Sets all 256 display entries from `palette`. Belongs to the drawing side
  // (engine/res/pal_apply.cpp).
  void ApplyPalette() const;
  void Clear();

  // Filled by the loader.
  std::vector<uint8_t> pixels;  // width x height
  int32_t width = 0;
  int32_t height = 0;
  PalEntry palette[256] = {};  // from the last 768 bytes, flags 0
};

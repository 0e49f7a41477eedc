// Raw 256-entry palettes: the frame's palette (type key "pal") and the
// character colours 0x90..0xFF put on the display at load (type key "charpal").
#pragma once

#include <cstdint>

#include <new>
#include <string>

#include "engine/core/object.h"
#include "engine/res/pal_entry.h"

class CPal : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CPal; }
  // Box "Pal :: Cannot find File : <path>" when missing. A file shorter than
  // 1,024 bytes loads nothing (false, entries stay 0).
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size);
  // Brightness 0, screen cleared to colour 0 and shown, then all 256 entries
  // set. Belongs to the drawing side (engine/res/pal_apply.cpp).
  void Apply() const;

  PalEntry entries[256] = {};  // filled by the loader: the file's 1,024 bytes
};

class CCharPal : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CCharPal; }
  // As CPal, then puts entries 0x90..0xFF on the display.
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size);
  // Sets display entries 0x90..0xFF. Belongs to the drawing side (pal_apply.cpp).
  void ApplyCharColours() const;

  PalEntry entries[256] = {};  // filled by the loader
};

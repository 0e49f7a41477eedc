// Macro files: numbered macros of numbered lines (type key "macro"). The engine
// loads them; nothing in the game reads them.
#pragma once

#include <map>
#include <string>

#include <new>
#include <string>

#include "engine/core/object.h"

class CMacroScript : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CMacroScript; }
  // False when the file cannot be opened (no message).
  bool Load(const std::string& path) override;
  void Parse(const std::string& text);

  // Macro number -> (line number -> the line's text as written).
  std::map<int, std::map<int, std::string>> macros;
  int current = 0;  // the macro that lines go to; 0 before the first "#macro"
};

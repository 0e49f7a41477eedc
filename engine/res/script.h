// Object scripts: one actor or event area per line, a command word and eight
// integers (type key "script").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"

struct ScriptRecord {
  std::string command;       // the line's first word: an actor script name or "event"
  int32_t args[8] = {};      // the next eight words as integers; missing ones are 0
};

class CScript : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CScript; }
  // False when the file cannot be opened (no message; the script stays empty).
  bool Load(const std::string& path) override;
  // Reads script text already in memory (what Load does after reading the file).
  void Parse(const std::string& text);

  // In file order. Loaded once and never changed afterwards, so readers may keep
  // pointers to records while the frame's table holds the script.
  std::vector<ScriptRecord> records;
};

// The decimal value at the start of a word: an optional sign and the digits
// that follow; 0 when it does not start with a number. Saturates.
int32_t WordToInt(const std::string& word);

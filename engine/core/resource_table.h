// A frame's resources by file name, the last resource of each type key, and the
// "set" settings; lookups fall back to the global table.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

// Splits one ini or script line into words: blanks separate, double quotes
// group, "//" outside quotes ends the line.
void Tokenize(const std::string& line, std::vector<std::string>* words);

// Cuts a text file into lines as the ini and script readers take them: the
// text ends at its first zero byte, a line ends at a line feed and keeps at most
// `maxChars` characters; a longer line is cut there and ends the text.
std::vector<std::string> SplitTextLines(const std::string& text, size_t maxChars);

class ResourceTable {
 public:
  ResourceTable() = default;
  ResourceTable(const ResourceTable&) = delete;
  ResourceTable& operator=(const ResourceTable&) = delete;
  ~ResourceTable() { ClearResources(); }

  // A frame's ini file: `name`, with ".ini" appended unless it holds ".ini".
  void LoadIni(const std::string& name);
  // "global.ini": like LoadIni, but a missing file is not reported.
  void LoadGlobalIni(const std::string& name);
  // Runs the "load" and "set" lines of ini text already in memory.
  void LoadIniText(const std::string& text);
  void ClearResources();

  CRes* FindRes(const std::string& fileName) const;
  CRes* FindResOfType(const std::string& typeKey) const;
  std::string FindSetting(const std::string& key) const;

  const std::map<std::string, CRes*>& Files() const { return files_; }
  const std::map<std::string, std::string>& Settings() const { return settings_; }

 private:
  void Read(const std::string& path, bool reportMissing);
  // The entry of `key` in one of this table's maps, else in the global table's
  // same map; null when neither holds it.
  template <class Map>
  const typename Map::mapped_type* Find(Map ResourceTable::*map, const std::string& key) const;

  std::map<std::string, CRes*> files_;
  std::map<std::string, CRes*> types_;  // aliases into owned_
  std::map<std::string, std::string> settings_;
  // Every object this table made, also those a later "load" of the same file
  // name displaced, so that each is deleted exactly once.
  std::vector<std::unique_ptr<CRes>> owned_;
};

ResourceTable& GetGlobalResourceTable();

// Reads a setting value as a decimal integer: leading blanks, an optional sign
// and the digits that follow; 0 when there are none. Saturates at the int32 limits.
int ParseSettingInt(const std::string& value);
// Reads a setting value as a double, independent of the locale; 0 when none.
double ParseSettingDouble(const std::string& value);

// Text data: object scripts, macro files and ini files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/datakit/bytes_out.h"

namespace datakit {

// A word as the game's word splitter reads it back: quoted when it is empty or
// holds white space, a double quote or "//".
std::string QuoteWord(const std::string& word);

struct ScriptLine {
  std::string command;
  std::vector<int> args;  // up to eight are read; more are written as given
  std::string comment;    // written after " // " when not empty
};
struct ScriptSpec {
  std::vector<ScriptLine> lines;
  bool crlf = false;
};
std::string WriteScript(const ScriptSpec& spec);
bool SaveScript(const std::string& path, const ScriptSpec& spec);

// Macro files: "#macro N", the lines as given, "#end".
struct MacroSpec {
  std::map<int, std::vector<std::string>> macros;
};
std::string WriteMacros(const MacroSpec& spec);
bool SaveMacros(const std::string& path, const MacroSpec& spec);

struct IniSpec {
  std::vector<std::pair<std::string, std::string>> loads;     // type key, file name
  std::vector<std::pair<std::string, std::string>> settings;  // key, value
  bool crlf = false;
};
// The "load" lines first, then the "set" lines.
std::string WriteIni(const IniSpec& spec);
bool SaveIni(const std::string& path, const IniSpec& spec);

}  // namespace datakit

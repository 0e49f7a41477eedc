/*
 * Reads macro text files: each line goes into the macro set by the last "#macro" line, keyed by
 * its first word read as a number.
 */
#include "engine/res/macro_script.h"

#include <vector>

#include "engine/core/disk_file.h"
#include "engine/core/resource_table.h"
#include "engine/res/script.h"

static const RegisterResource<CMacroScript> kRegMacro("macro");

bool CMacroScript::Load(const std::string& path) {
  macros.clear();
  current = 0;
  std::string text;
  if (!ReadWholeFile(path, &text)) return false;
  Parse(text);
  return true;
}

void CMacroScript::Parse(const std::string& text) {
  std::vector<std::string> words;
  for (const std::string& line : SplitTextLines(text, 999)) {
    Tokenize(line, &words);
    if (words.empty()) continue;
    if (words[0] == "#macro") {
      // A "#macro" with no number selects macro 0; "#end" lines are only skipped and leave the
      // selection as it is.
      current = words.size() > 1 ? WordToInt(words[1]) : 0;
    } else if (words[0] != "#end") {
      // emplace keeps the first line stored under a number
      macros[current].emplace(WordToInt(words[0]), line);
    }
  }
}

/*
 * Loads object scripts. Each non-empty line becomes one record: its first word is the command, and
 * up to eight following words are read as integers by WordToInt, which the macro loader also uses.
 */
#include "engine/res/script.h"

#include "engine/core/disk_file.h"
#include "engine/core/resource_table.h"

static const RegisterResource<CScript> kRegScript("script");

// Script numbers read as setting values do.
int32_t WordToInt(const std::string& word) { return ParseSettingInt(word); }

bool CScript::Load(const std::string& path) {
  records.clear();
  std::string text;
  if (!ReadWholeFile(path, &text)) return false;
  Parse(text);
  return true;
}

void CScript::Parse(const std::string& text) {
  std::vector<std::string> words;
  for (const std::string& line : SplitTextLines(text, 127)) {
    Tokenize(line, &words);
    if (words.empty()) continue;
    ScriptRecord record;
    record.command = words[0];
    // For "event 5 7" the args become 5, 7 and six zeros; words past the ninth are ignored.
    for (size_t i = 0; i < 8 && i + 1 < words.size(); ++i) record.args[i] = WordToInt(words[i + 1]);
    records.push_back(record);
  }
}

#include "engine/res/script.h"

#include <climits>

#include "engine/core/disk_file.h"
#include "engine/core/resource_table.h"

static const RegisterResource<CScript> kRegScript("script");

int32_t WordToInt(const std::string& word) {
  size_t i = 0;
  while (i < word.size() && (word[i] == ' ' || (word[i] >= '\t' && word[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
  long long n = 0;
  while (i < word.size() && word[i] >= '0' && word[i] <= '9') {
    n = n * 10 + (word[i++] - '0');
    if (n > INT_MAX + 1LL) n = INT_MAX + 1LL;  // saturate rather than overflow
  }
  if (negative) n = -n;
  if (n > INT_MAX) n = INT_MAX;
  return static_cast<int32_t>(n);
}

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
    for (size_t i = 0; i < 8 && i + 1 < words.size(); ++i) record.args[i] = WordToInt(words[i + 1]);
    records.push_back(record);
  }
}

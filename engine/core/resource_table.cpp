/*
 * Turns ini text into per-table maps and answers lookups that fall back to the global table.
 * SplitTextLines cuts text into lines and Tokenize cuts each line into words; only lines of three
 * or more words that begin with "load" or "set" act. A "load" line makes a resource through
 * NewResourceByKey, keeps it in owned_ and points files_ and types_ at it.
 */
#include "engine/core/resource_table.h"

#include <charconv>
#include <climits>
#include <cstring>

#include "engine/core/disk_file.h"
#include "engine/platform/app_window.h"

static bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Example: load wav "a b.wav" // x gives load, wav and a b.wav; the quoted word is pushed at its
// closing mark, and the // ends the scan.
void Tokenize(const std::string& line, std::vector<std::string>* words) {
  constexpr size_t kMaxWord = 255;
  enum State { kWord, kQuote, kGap };
  words->clear();
  std::string word;
  State state = kWord;
  auto append = [&word](char c) {
    if (word.size() < kMaxWord) word.push_back(c);
  };
  for (size_t i = 0; i < line.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (state == kGap) {
      if (IsBlank(c)) continue;
      state = kWord;
    }
    if (state == kWord) {
      if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') return;  // the word so far is dropped
      if (IsBlank(c)) {
        // Only a blank at index 0 can meet an empty word here, so this keeps a leading blank from
        // adding one.
        if (i != 0) words->push_back(word);
        word.clear();
        state = kGap;
      } else if (c == '"') {
        // Characters gathered before an opening quote are dropped, so ab"cd" yields cd.
        word.clear();
        state = kQuote;
      } else {
        append(static_cast<char>(c));
      }
    } else {  // kQuote
      if (c == '"') {
        words->push_back(word);
        word.clear();
        state = kGap;
      } else {
        append(static_cast<char>(c));
      }
    }
  }
  if (state == kWord && !word.empty()) words->push_back(word);
  // An unclosed quote still yields its word, even an empty one.
  if (state == kQuote) words->push_back(word);
}

std::vector<std::string> SplitTextLines(const std::string& text, size_t maxChars) {
  std::vector<std::string> lines;
  size_t end = text.find('\0');
  if (end == std::string::npos) end = text.size();
  size_t pos = 0;
  while (pos < end) {
    size_t lf = text.find('\n', pos);
    size_t contentEnd = lf == std::string::npos || lf > end ? end : lf;
    if (contentEnd - pos > maxChars) {
      lines.push_back(text.substr(pos, maxChars));
      break;  // a line past the buffer ends the text
    }
    lines.push_back(text.substr(pos, contentEnd - pos));
    // Skipping the line feed means text that ends in one gives no empty last line; a carriage
    // return stays and Tokenize reads it as a blank, so "ab\r\ncd" gives "ab\r" and "cd".
    pos = contentEnd + 1;
  }
  return lines;
}

static std::string IniPath(const std::string& name) {
  return name.find(".ini") == std::string::npos ? name + ".ini" : name;
}

void ResourceTable::LoadIni(const std::string& name) { Read(IniPath(name), true); }

void ResourceTable::LoadGlobalIni(const std::string& name) { Read(IniPath(name), false); }

void ResourceTable::Read(const std::string& path, bool reportMissing) {
  std::string text;
  if (!ReadWholeFile(path, &text)) {
    if (reportMissing) {
      ErrorBox("File Open Error");
      ErrorBox(path.c_str());
    }
    return;
  }
  LoadIniText(text);
}

void ResourceTable::LoadIniText(const std::string& text) {
  std::vector<std::string> words;
  for (const std::string& line : SplitTextLines(text, 127)) {
    Tokenize(line, &words);
    // Words past the third are ignored, and blank or comment-only lines do nothing.
    if (words.size() < 3) continue;
    if (words[0] == "load") {
      CRes* res = NewResourceByKey(words[1]);
      if (!res) continue;
      // A later load of the same file name or type key only repoints the map entry; the older
      // object stays in owned_ until ClearResources.
      owned_.emplace_back(res);
      files_[words[2]] = res;
      types_[words[1]] = res;
      // The resource stays in both maps whatever Load returns.
      res->Load(words[2]);
    } else if (words[0] == "set") {
      settings_[words[1]] = words[2];
    }
  }
}

void ResourceTable::ClearResources() {
  files_.clear();
  types_.clear();
  settings_.clear();
  // The maps are emptied before owned_ deletes the objects they point to.
  owned_.clear();
}

template <class Map>
const typename Map::mapped_type* ResourceTable::Find(Map ResourceTable::*map, const std::string& key) const {
  const ResourceTable* global = &GetGlobalResourceTable();
  for (const ResourceTable* table : {this, global}) {
    auto it = (table->*map).find(key);
    if (it != (table->*map).end()) return &it->second;
  }
  return nullptr;
}

CRes* ResourceTable::FindRes(const std::string& fileName) const {
  CRes* const* res = Find(&ResourceTable::files_, fileName);
  return res ? *res : nullptr;
}

CRes* ResourceTable::FindResOfType(const std::string& typeKey) const {
  CRes* const* res = Find(&ResourceTable::types_, typeKey);
  return res ? *res : nullptr;
}

std::string ResourceTable::FindSetting(const std::string& key) const {
  const std::string* value = Find(&ResourceTable::settings_, key);
  return value ? *value : std::string();
}

ResourceTable& GetGlobalResourceTable() {
  static ResourceTable table;
  return table;
}

int ParseSettingInt(const std::string& value) {
  size_t i = 0;
  while (i < value.size() && IsBlank(static_cast<unsigned char>(value[i]))) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  long long n = 0;
  while (i < value.size() && value[i] >= '0' && value[i] <= '9') {
    n = n * 10 + (value[i++] - '0');
    // Capping at 2147483648 lets "-2147483648" negate to INT_MIN, while "99999999999" stops at the
    // cap and the check below lowers it to INT_MAX.
    if (n > INT_MAX + 1LL) n = INT_MAX + 1LL;  // saturate rather than overflow
  }
  if (negative) n = -n;
  if (n > INT_MAX) n = INT_MAX;
  return static_cast<int>(n);
}

// The standard conversion's number: blanks, a sign, digits with at most one
// decimal point, and an exponent only where digits follow its letter; the text
// after it is ignored. Hexadecimal, "inf" and "nan" read as no number, and a
// value out of range reads as 0, so a setting is always finite.
double ParseSettingDouble(const std::string& value) {
  // Every read of text[i] stops at the zero byte that c_str ends with, so no scan runs past the
  // string.
  const char* const text = value.c_str();
  auto isDigit = [text](size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  size_t i = 0;
  while (IsBlank(static_cast<unsigned char>(text[i]))) ++i;
  if (text[i] == '+') ++i;  // from_chars takes only the minus sign
  const size_t start = i;
  if (text[i] == '-') ++i;
  size_t digits = 0;
  for (; isDigit(i); ++i) ++digits;
  if (text[i] == '.') {
    for (++i; isDigit(i); ++i) ++digits;
  }
  // No digit on either side of the point, as in "." or "-", gives 0.
  if (digits == 0) return 0.0;
  size_t end = i;
  if (text[i] == 'e' || text[i] == 'E') {
    size_t e = i + 1;
    if (text[e] == '+' || text[e] == '-') ++e;
    // "2e+" reads as 2, because the exponent joins only when a digit follows its letter and sign.
    if (isDigit(e)) {
      while (isDigit(e)) ++e;
      end = e;
    }
  }
  double d = 0.0;
  const auto result = std::from_chars(text + start, text + end, d, std::chars_format::general);
  // An out-of-range value sets result_out_of_range, which gives 0.
  return result.ec == std::errc() ? d : 0.0;
}

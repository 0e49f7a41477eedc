/*
 * Renders scripts, macro files and ini files as text, passing words through QuoteWord so the
 * splitter reads each one back as a single token. Script and ini lines end in CRLF or LF as
 * chosen; macro files always use LF.
 */
#include "tools/datakit/text_writer.h"

namespace datakit {

// Matches space plus the control characters tab through carriage return: tab, line feed, vertical
// tab, form feed and CR.
static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string QuoteWord(const std::string& word) {
  // For example, a b comes out as "a b" with quotes, while abc and 12 stay bare.
  bool quote = word.empty() || word.find("//") != std::string::npos;
  for (char c : word) quote = quote || IsBlank(c) || c == '"';
  return quote ? "\"" + word + "\"" : word;
}

static const char* LineEnd(bool crlf) { return crlf ? "\r\n" : "\n"; }

std::string WriteScript(const ScriptSpec& spec) {
  std::string text;
  for (const ScriptLine& line : spec.lines) {
    text += QuoteWord(line.command);
    // Arguments are written as signed decimals, each after a single space.
    for (int a : line.args) text += " " + std::to_string(a);
    if (!line.comment.empty()) text += " // " + line.comment;
    text += LineEnd(spec.crlf);
  }
  return text;
}

bool SaveScript(const std::string& path, const ScriptSpec& spec) { return SaveText(path, WriteScript(spec)); }

std::string WriteMacros(const MacroSpec& spec) {
  std::string text;
  // Macros come out in ascending number order, because std::map iterates sorted by key.
  for (const auto& [number, lines] : spec.macros) {
    text += "#macro " + std::to_string(number) + "\n";
    for (const std::string& line : lines) text += line + "\n";
    text += "#end\n";
  }
  return text;
}

bool SaveMacros(const std::string& path, const MacroSpec& spec) { return SaveText(path, WriteMacros(spec)); }

std::string WriteIni(const IniSpec& spec) {
  std::string text;
  for (const auto& [key, file] : spec.loads) {
    text += "load " + QuoteWord(key) + " " + QuoteWord(file) + LineEnd(spec.crlf);
  }
  for (const auto& [key, value] : spec.settings) {
    text += "set " + QuoteWord(key) + " " + QuoteWord(value) + LineEnd(spec.crlf);
  }
  return text;
}

bool SaveIni(const std::string& path, const IniSpec& spec) { return SaveText(path, WriteIni(spec)); }

}  // namespace datakit

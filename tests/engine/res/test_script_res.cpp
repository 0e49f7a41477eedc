/*
 * Tests for the two text script loaders. CScript turns each line into a record holding a command
 * word and up to eight integer arguments. CMacroScript files lines under numbered macros, keyed by
 * each line's leading number. Each test either calls Parse on a string or calls Load on a file
 * written into a scratch directory by the datakit writer, then compares the parsed containers with
 * expected values.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/res/macro_script.h"
#include "engine/res/script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/text_writer.h"

namespace {

using Args = std::array<int32_t, 8>;

// Copies the record's eight argument slots into a std::array, so a whole record can be compared in
// one EXPECT_EQ against a brace list whose unlisted slots are zero.
Args ArgsOf(const ScriptRecord& r) {
  Args a;
  for (int i = 0; i < 8; ++i) a[i] = r.args[i];
  return a;
}

}  // namespace

TEST(Script, LinesBecomeRecords) {
  struct Case {
    std::string line;
    std::string command;
    Args args;
  } cases[] = {
      {"coin", "coin", {}},
      {"coin 1 2 3", "coin", {1, 2, 3}},
      {"boss1 100 200 // the first boss", "boss1", {100, 200}},
      {"e 1 2 3 4 5 6 7 8 9", "e", {1, 2, 3, 4, 5, 6, 7, 8}},  // the tenth word is ignored
      {"\"two words\" 5", "two words", {5}},
      {"x 12abc -5 abc +7 \"\" 0010", "x", {12, -5, 0, 7, 0, 10}},
      {"event 10 20 30 40 3", "event", {10, 20, 30, 40, 3}},
      {"  walker\t7 ", "walker", {7}},
      {"big 99999999999 -99999999999", "big", {2147483647, -2147483647 - 1}},
      {"a 1\r", "a", {1}},
  };
  // Each case parses one line with a newline appended. The expectations show that a quoted phrase
  // becomes one command, a number takes its sign and leading digits and drops trailing letters
  // (12abc gives 12), a word with no digits or an empty quote gives 0, and values beyond int32
  // clamp to its limits.
  for (const Case& c : cases) {
    CScript script;
    script.Parse(c.line + "\n");
    ASSERT_EQ(script.records.size(), 1u) << c.line;
    EXPECT_EQ(script.records[0].command, c.command) << c.line;
    EXPECT_EQ(ArgsOf(script.records[0]), c.args) << c.line;
  }
}

TEST(Script, SkipsLinesWithoutWordsAndStopsAfterALongLine) {
  CScript script;
  // Blank, whitespace-only and comment-only lines give no record. The 130-character line comes
  // back as a 127-character command and is the last record, so "c 3" after it is never read.
  script.Parse("a 1\n\n   \n// only a comment\nb 2\n" + std::string(130, 'z') + "\nc 3\n");
  ASSERT_EQ(script.records.size(), 3u);
  EXPECT_EQ(script.records[0].command, "a");
  EXPECT_EQ(script.records[1].command, "b");
  EXPECT_EQ(script.records[2].command, std::string(127, 'z'));
}

TEST(Script, LoadsFromAFileAndAMissingFileIsSilent) {
  ResetEngineGlobals();
  ScratchDir dir("script");
  datakit::ScriptSpec spec;
  spec.crlf = true;
  spec.lines = {{"player", {100, 200}, ""}, {"coin", {1, 2, 3, 4, 5, 6, 7, 8}, "eight"}, {"gate", {}, ""}};
  ASSERT_TRUE(datakit::SaveScript("stage.txt", spec));
  CScript script;
  EXPECT_TRUE(script.Load("stage.txt"));
  ASSERT_EQ(script.records.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(script.records[i].command, spec.lines[i].command);
    Args want{};
    for (size_t a = 0; a < spec.lines[i].args.size(); ++a) want[a] = spec.lines[i].args[a];
    EXPECT_EQ(ArgsOf(script.records[i]), want);
  }
  // A failed Load clears the records from the earlier successful load and, per Boxes, shows no
  // message box.
  EXPECT_FALSE(script.Load("missing.txt"));
  EXPECT_TRUE(script.records.empty());
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST(MacroScript, MacrosKeepTheirFirstLinePerNumber) {
  CMacroScript macros;
  macros.Parse(
      "5 before any macro\n"
      "#macro 3\n"
      "10 walk 5\n"
      "20 jump // high\n"
      "10 walk 9\n"
      "#end\n"
      "30 still three\n"
      "#macro\n"
      "1 zero again\n"
      "#macro 7\n"
      "x not a number\n"
      "\n");
  std::map<int, std::map<int, std::string>> want = {
      {0, {{5, "5 before any macro"}, {1, "1 zero again"}}},
      {3, {{10, "10 walk 5"}, {20, "20 jump // high"}, {30, "30 still three"}}},
      {7, {{0, "x not a number"}}},
  };
  EXPECT_EQ(macros.macros, want);
  EXPECT_EQ(macros.current, 7);
}

TEST(MacroScript, LinesUpTo999CharactersAndFromFiles) {
  ResetEngineGlobals();
  ScratchDir dir("macro");
  datakit::MacroSpec spec;
  spec.macros[2] = {"1 " + std::string(990, 'a'), "2 two"};
  spec.macros[4] = {"1 " + std::string(998, 'b'), "2 never read"};
  ASSERT_TRUE(datakit::SaveMacros("m.mac", spec));
  CMacroScript macros;
  EXPECT_TRUE(macros.Load("m.mac"));
  EXPECT_EQ(macros.macros[2][1], "1 " + std::string(990, 'a'));
  EXPECT_EQ(macros.macros[2][2], "2 two");
  // "1 " plus 998 letters is 1000 characters, but only 999 come back ("1 " plus 997). Reading
  // stops at that line, so entry 2 of macro 4 is never stored.
  EXPECT_EQ(macros.macros[4][1], "1 " + std::string(997, 'b'));
  EXPECT_EQ(macros.macros[4].count(2), 0u);
  EXPECT_FALSE(macros.Load("none.mac"));
  EXPECT_TRUE(macros.macros.empty());
  EXPECT_TRUE(fakehost::Boxes().empty());
}

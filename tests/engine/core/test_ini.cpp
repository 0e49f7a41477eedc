/*
 * Tests the text reading behind ResourceTable. Tokenize splits a line into words and
 * SplitTextLines cuts text into lines under a length limit. LoadIni reads "set" lines into
 * settings and "load" lines into resources made by registered key, and lookups in a table fall
 * back to the global table. ParseSettingInt and ParseSettingDouble read the leading number of a
 * setting. The counting resource tracks live objects so the tests can check that each is deleted
 * once, and IniTest clears the global table and engine globals around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resource_table.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/text_writer.h"

namespace {

// Counts its lives and remembers what it was told to load.
class CTestCounted : public CRes {
 public:
  // Static, so the counts run across tests; alive includes the registry's prototype.
  static inline int alive = 0;
  static inline int loads = 0;
  CTestCounted() { ++alive; }
  ~CTestCounted() override { --alive; }
  CObject* CreateObject() const override { return new (std::nothrow) CTestCounted; }
  bool Load(const std::string& path) override {
    ++loads;
    loaded = path;
    // Load always fails, yet the load tests still find both objects in the table, so a failed Load
    // does not drop the resource.
    return false;
  }
  std::string loaded;
};
const RegisterResource<CTestCounted> kRegCounted("testcounted");
// The same class under a second key, so one file name can be loaded under two keys.
const RegisterResource<CTestCounted> kRegCounted2("testcounted2");

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    GetGlobalResourceTable().ClearResources();
  }
  void TearDown() override {
    GetGlobalResourceTable().ClearResources();
    ResetEngineGlobals();
  }
  // A member, so each IniTest works in its own scratch folder for the fixture's life.
  ScratchDir dir{"ini"};
};

using Words = std::vector<std::string>;

}  // namespace

TEST(Tokenize, SplitsLinesAsTheIniAndScriptReadersNeed) {
  struct Case {
    std::string line;
    Words words;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"set a b", {"set", "a", "b"}},
      {"  set   a\tb  ", {"set", "a", "b"}},
      {"set title \"two words\"", {"set", "title", "two words"}},
      {"set empty \"\"", {"set", "empty", ""}},
      {"set a b // comment", {"set", "a", "b"}},
      {"set a b//comment", {"set", "a"}},  // the word before "//" goes with it
      {"abc//x", {}},
      {"// whole line", {}},
      {"set url \"http://x y\"", {"set", "url", "http://x y"}},  // "//" inside quotes is text
      {"set a \"unterminated value", {"set", "a", "unterminated value"}},
      {"ab\"cd ef\" g", {"cd ef", "g"}},  // a quote drops what the word held
      {"a\"\"", {""}},
      {"x\r", {"x"}},
      {"a\vb\fc", {"a", "b", "c"}},
      {"\xb0\xa1 \xc8\xfe", {"\xb0\xa1", "\xc8\xfe"}},  // high bytes are never blanks
      {"a/b /c", {"a/b", "/c"}},
      {"load spr hero.spr extra words", {"load", "spr", "hero.spr", "extra", "words"}},
  };
  for (const Case& c : cases) {
    // Starting from "stale" checks that Tokenize replaces the list rather than appending to it.
    Words words = {"stale"};
    Tokenize(c.line, &words);
    EXPECT_EQ(words, c.words) << "line: " << c.line;
  }
}

TEST(Tokenize, CutsWordsAt255Characters) {
  Words words;
  // The first word keeps 255 characters and its remaining 45 are dropped, while "next" is kept
  // whole.
  Tokenize(std::string(300, 'w') + " next", &words);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], std::string(255, 'w'));
  EXPECT_EQ(words[1], "next");
  // A quoted word is capped at 255 the same way.
  Tokenize("\"" + std::string(260, 'q') + "\"", &words);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].size(), 255u);
}

TEST(SplitTextLines, TakesLinesAsTheReadersDo) {
  // l127 fits the limit of 127 exactly and l128 is one over it.
  std::string l127(127, 'a'), l128(128, 'b');
  struct Case {
    std::string text;
    size_t max;
    Words lines;
  } cases[] = {
      {"", 127, {}},
      {"a\nb", 127, {"a", "b"}},
      {"a\nb\n", 127, {"a", "b"}},
      {"a\r\nb\r\n", 127, {"a\r", "b\r"}},
      {"\n\nx", 127, {"", "", "x"}},
      {std::string("a\nb\0c\nd", 7), 127, {"a", "b"}},  // the text ends at a zero byte
      {l127 + "\nnext", 127, {l127, "next"}},
      {l128 + "\nnext", 127, {std::string(127, 'b')}},  // a longer line ends the text
      {std::string(200, 'c') + "\nnext", 127, {std::string(127, 'c')}},
      {std::string(999, 'm') + "\nx", 999, {std::string(999, 'm'), "x"}},
      {std::string(1000, 'm') + "\nx", 999, {std::string(999, 'm')}},
  };
  // A final newline adds no empty line, a CR stays in its line, and a line over max gives its
  // first max characters and ends the text.
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text, c.max), c.lines) << c.text.substr(0, 20);
}

TEST_F(IniTest, LinesSetAndLoadAsWritten) {
  struct Case {
    std::string ini;
    std::string key;
    std::string value;
  } cases[] = {
      {"set a 1\n", "a", "1"},
      {"set a \"x y\"\n", "a", "x y"},
      {"set a \"\"\n", "a", ""},
      {"set a 1 // note\n", "a", "1"},
      {"set a 1// note\n", "a", ""},  // two words left: ignored
      {"set a 1\nset a 2\n", "a", "2"},
      {"set a 1 2 3\n", "a", "1"},
      {"Set a 1\n", "a", ""},  // commands match case
      {"set a 1\r\nset b 2\r\n", "b", "2"},
      {std::string("set a 1\n\0set b 2\n", 18), "b", ""},
      {"set a " + std::string(121, 'v') + "\nset b 2\n", "b", "2"},          // 127 characters: fine
      {"set a " + std::string(122, 'v') + "\nset b 2\n", "b", ""},           // 128: the end
      {"set a " + std::string(122, 'v') + "\nset b 2\n", "a", std::string(121, 'v')},
      {"set a " + std::string(120, 'v') + "\r\nset b 2\n", "b", "2"},         // CR counts
      {"set a " + std::string(121, 'v') + "\r\nset b 2\n", "b", ""},
  };
  // "set a " is 6 characters, so 121 more make 127 and fit, while 122 make 128, which ends the
  // file after "a" gets 121 of them. With CR, 6 + 120 + 1 is 127 and fits.
  for (const Case& c : cases) {
    ResourceTable table;
    ScratchDir::Write("case.ini", c.ini);
    table.LoadIni("case");
    EXPECT_EQ(table.FindSetting(c.key), c.value) << c.ini.substr(0, 40);
  }
  // None of these files raises a message box.
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(IniTest, IniIsAppendedUnlessTheNameHoldsIt) {
  ScratchDir::Write("stage.ini", "set from stage.ini\n");
  ScratchDir::Write("a.ini.old", "set from a.ini.old\n");
  ScratchDir::Write("b.ini", "set from b.ini\n");
  struct Case {
    const char* name;
    const char* from;
  } cases[] = {{"stage", "stage.ini"}, {"a.ini.old", "a.ini.old"}, {"b.ini", "b.ini"}};
  for (const Case& c : cases) {
    ResourceTable table;
    // ".ini" is added only when the name holds no ".ini", so "a.ini.old" is read as it is.
    table.LoadIni(c.name);
    EXPECT_EQ(table.FindSetting("from"), c.from) << c.name;
  }
}

TEST_F(IniTest, MissingIniShowsTwoBoxesButGlobalIsSilent) {
  ResourceTable table;
  table.LoadIni("nothere");
  ASSERT_EQ(fakehost::Boxes().size(), 2u);
  EXPECT_EQ(fakehost::Boxes()[0].caption, "Error");
  EXPECT_EQ(fakehost::Boxes()[0].text, "File Open Error");
  EXPECT_EQ(fakehost::Boxes()[1].text, "nothere.ini");
  EXPECT_TRUE(table.Files().empty());
  GetGlobalResourceTable().LoadGlobalIni("global.ini");
  // A missing global ini adds no box to the two already shown.
  EXPECT_EQ(fakehost::Boxes().size(), 2u);
}

TEST_F(IniTest, IniNamesMatchIgnoringCase) {
  ScratchDir::Write("STAGE.INI", "set k v\n");
  ResourceTable table;
  table.LoadIni("stage");
  EXPECT_EQ(table.FindSetting("k"), "v");
}

TEST_F(IniTest, LoadMakesByKeyAndUnknownKeysAreSkipped) {
  datakit::IniSpec spec;
  // "nosuchkey" has no registered class, so its line makes nothing and the other two load.
  spec.loads = {{"testcounted", "hero.spr"}, {"nosuchkey", "x.bin"}, {"testcounted", "hero2.spr"}};
  datakit::SaveIni("f.ini", spec);
  CTestCounted::loads = 0;
  {
    ResourceTable table;
    table.LoadIni("f");
    EXPECT_EQ(CTestCounted::loads, 2);
    EXPECT_EQ(table.Files().size(), 2u);
    auto* first = dynamic_cast<CTestCounted*>(table.FindRes("hero.spr"));
    auto* second = dynamic_cast<CTestCounted*>(table.FindRes("hero2.spr"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->loaded, "hero.spr");
    EXPECT_EQ(second->loaded, "hero2.spr");
    // The key gives the object loaded last under it.
    EXPECT_EQ(table.FindResOfType("testcounted"), second);
    EXPECT_EQ(table.FindRes("x.bin"), nullptr);
    EXPECT_EQ(table.FindResOfType("nosuchkey"), nullptr);
  }
  EXPECT_EQ(CTestCounted::alive, 1);  // the registry's prototype only
}

TEST_F(IniTest, SameNameLoadedTwiceIsDeletedExactlyOnce) {
  ScratchDir::Write("f.ini",
                    "load testcounted same.bin\nload testcounted2 same.bin\nload testcounted same.bin\n");
  int before = CTestCounted::alive;
  ResourceTable table;
  table.LoadIni("f");
  // Three objects stay alive although Files holds one entry for "same.bin", and clearing later
  // deletes all three.
  EXPECT_EQ(CTestCounted::alive, before + 3);
  EXPECT_EQ(table.Files().size(), 1u);
  // The displaced object stays the alias of the key that still names it.
  CRes* byKey2 = table.FindResOfType("testcounted2");
  CRes* byKey = table.FindResOfType("testcounted");
  EXPECT_NE(byKey2, byKey);
  EXPECT_EQ(table.FindRes("same.bin"), byKey);
  table.ClearResources();
  EXPECT_EQ(CTestCounted::alive, before);
  EXPECT_EQ(table.FindResOfType("testcounted2"), nullptr);
  // A second clear deletes nothing more.
  table.ClearResources();
  EXPECT_EQ(CTestCounted::alive, before);
}

TEST_F(IniTest, LookupsFallBackToTheGlobalTable) {
  ScratchDir::Write("global.ini", "set shared g\nset both g\nload testcounted2 g.bin\nload testcounted gk.bin\n");
  ScratchDir::Write("frame.ini", "set both f\nload testcounted f.bin\n");
  GetGlobalResourceTable().LoadGlobalIni("global.ini");
  ResourceTable frame, other;
  frame.LoadIni("frame");
  EXPECT_EQ(frame.FindSetting("both"), "f");
  EXPECT_EQ(frame.FindSetting("shared"), "g");
  // "other" has no settings of its own, so it reads the global value.
  EXPECT_EQ(other.FindSetting("both"), "g");
  EXPECT_EQ(frame.FindSetting("missing"), "");
  EXPECT_EQ(frame.FindRes("g.bin"), GetGlobalResourceTable().FindRes("g.bin"));
  EXPECT_NE(frame.FindRes("g.bin"), nullptr);
  // The frame's own "testcounted" wins over the global "gk.bin".
  EXPECT_EQ(frame.FindResOfType("testcounted"), frame.FindRes("f.bin"));
  EXPECT_EQ(other.FindResOfType("testcounted"), GetGlobalResourceTable().FindRes("gk.bin"));
  EXPECT_EQ(frame.FindRes("nothing"), nullptr);
  // Lookups add nothing to either table.
  EXPECT_EQ(frame.Files().size(), 1u);
  EXPECT_EQ(GetGlobalResourceTable().Files().size(), 2u);
  EXPECT_EQ(other.Settings().size(), 0u);
}

TEST(SettingNumbers, IntegersReadTheLeadingNumber) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"", 0},        {"12", 12},         {"12abc", 12},        {" -7", -7}, {"+3", 3},
               {"abc", 0},     {"\t42", 42},       {"- 4", 0},           {"0x10", 0},
               {"99999999999", 2147483647},        {"-99999999999", -2147483647 - 1}};
  // Out-of-range values clamp to the int limits, and a sign must touch its digits, so "- 4" gives
  // 0.
  for (const Case& c : cases) EXPECT_EQ(ParseSettingInt(c.text), c.value) << c.text;
}

// Floats are read as the standard conversion to double reads them: the leading
// number counts and the text after it is ignored, also an exponent letter that
// no digits follow.
TEST(SettingNumbers, DoublesReadTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"0.5", 0.5},      {"-1.25", -1.25}, {"3", 3.0},     {"", 0.0},       {"x", 0.0},
      {"2.5e1", 25.0},   {" \t+.75", 0.75}, {"-4.", -4.0},  {".", 0.0},      {"-", 0.0},
      {"0.3g", 0.3},     {"1.5.5", 1.5},   {"12 34", 12.0}, {"2E-1x", 0.2},
      // An exponent without digits is not part of the number.
      {"2.5e", 2.5},     {"7e+", 7.0},     {"4E-x", 4.0},   {"3e 1", 3.0},   {"-6e-", -6.0},
      // Forms the game's data never meant as numbers.
      {"0x10", 0.0},     {"inf", 0.0},     {"nan", 0.0},
      // Out of range: a setting never becomes infinite.
      {"1e999", 0.0},    {"-1e999", 0.0},  {"1e-999", 0.0},
  };
  // "1e-999" underflows and also gives 0 rather than a tiny value.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseSettingDouble(c.text), c.value) << c.text;
}

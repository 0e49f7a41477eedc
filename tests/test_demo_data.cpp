// The demo data set as the generator writes it: fonts converted from Unifont in
// the orders the game reads them, and every file the registered screens load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resource_table.h"
#include "game/screens/startup.h"
#include "tests/demo_data_dir.h"
#include "tests/res_test_util.h"
#include "tests/scratch_dir.h"

namespace {

TEST(DemoData, HangulFontIsInKsX1001Order) {
  ASSERT_TRUE(DemoDataDir::Ready());
  const std::vector<uint8_t> font = ScratchDir::Read(DemoDataDir::Folder() / "han.fnt");
  ASSERT_EQ(font.size(), 75200u);
  // Glyphs copied by hand from unifont.hex.
  struct Case {
    size_t glyph;  // (lead - 0xB0) * 94 + (trail - 0xA1)
    const char* hex;
  } cases[] = {
      {0, "00000000001000101F9000900090009E01100110021004101810001000100000"},     // B0A1, U+AC00
      {2210, "000008087F081C082208220E22081C080008000808000800080008000FF80000"},  // C7D1, U+D55C
      {2349, "000008087F081C082208220822081C0800080000000003F00408040803F00000"},  // C8FE, U+D79D
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> glyph(font.begin() + long(c.glyph * 32), font.begin() + long(c.glyph * 32 + 32));
    EXPECT_EQ(glyph, Hex(c.hex)) << c.glyph;
  }
}

TEST(DemoData, LatinFontHoldsLatin1WithBlankControlCodes) {
  const std::vector<uint8_t> font = ScratchDir::Read(DemoDataDir::Folder() / "eng.fnt");
  ASSERT_EQ(font.size(), 4096u);
  struct Case {
    int code;
    const char* hex;
  } cases[] = {
      {0x41, "0000000018242442427E424242420000"},
      {0xE9, "00000C3000003C42427E4040423C0000"},
      {0x01, "00000000000000000000000000000000"},
      {0x7F, "00000000000000000000000000000000"},
      {0x9F, "00000000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> glyph(font.begin() + c.code * 16, font.begin() + c.code * 16 + 16);
    EXPECT_EQ(glyph, Hex(c.hex)) << c.code;
  }
}

// Every file that a "load" line of the screens' ini files names is in the set.
TEST(DemoData, EveryLoadedFileExists) {
  const auto& dir = DemoDataDir::Folder();
  std::vector<std::string> inis = {"global.ini", "vuqlogo.ini", "title.ini", "staff.ini", "opening.ini", "ending.ini"};
  for (const char* stage : kStageFrames) inis.push_back(std::string(stage) + ".ini");
  for (const std::string& ini : inis) {
    SCOPED_TRACE(ini);
    std::ifstream in(dir / ini);
    ASSERT_TRUE(in.good());
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> words;
      Tokenize(line, &words);
      if (words.size() >= 3 && words[0] == "load") {
        EXPECT_TRUE(std::filesystem::exists(dir / words[2])) << words[2];
      }
      if (words.size() >= 3 && words[0] == "set" && (words[1] == "aviname" || words[1] == "avi8name")) {
        EXPECT_TRUE(std::filesystem::exists(dir / words[2])) << words[2];
      }
    }
  }
  for (const char* track : {"track02.wav", "track03.wav", "track04.wav", "track05.wav", "track06.wav", "track07.wav",
                            "track08.wav", "track14.wav", "track15.wav", "track16.wav"})
    EXPECT_TRUE(std::filesystem::exists(dir / "music" / track)) << track;
}

}  // namespace

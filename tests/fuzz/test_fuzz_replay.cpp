#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/platform/font.h"
#include "engine/platform/game_palette.h"
#include "fuzz/targets.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

struct Target {
  const char* name;  // the fuzz program and its corpus directory
  int (*body)(const uint8_t*, size_t);
};

const Target kTargets[] = {
    {"fuzz_map", FuzzMap},         {"fuzz_map_attr", FuzzMapAttr}, {"fuzz_tile", FuzzTile},
    {"fuzz_tile_attr", FuzzTileAttr}, {"fuzz_spr", FuzzSpr},      {"fuzz_act", FuzzAct},
    {"fuzz_pic", FuzzPic},         {"fuzz_pal", FuzzPal},          {"fuzz_script", FuzzScript},
    {"fuzz_macro", FuzzMacro},     {"fuzz_ini", FuzzIni},          {"fuzz_font", FuzzFont},
    {"fuzz_wave", FuzzWave},
};

// Runs every file of one directory through a target; returns how many ran.
int Replay(const Target& target, const fs::path& dir) {
  int count = 0;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::vector<uint8_t> bytes = ScratchDir::Read(entry.path());
    SCOPED_TRACE(entry.path().string());
    target.body(bytes.data(), bytes.size());
    ++count;
  }
  return count;
}

class FuzzReplay : public ::testing::Test {
 protected:
  // The targets load fonts and palettes into the global tables.
  void SetUp() override {
    std::memcpy(han_, HangulFont, sizeof han_);
    std::memcpy(eng_, LatinFont, sizeof eng_);
    std::memcpy(master_, TheGamePalette.master, sizeof master_);
  }
  void TearDown() override {
    std::memcpy(HangulFont, han_, sizeof han_);
    std::memcpy(LatinFont, eng_, sizeof eng_);
    std::memcpy(TheGamePalette.master, master_, sizeof master_);
    ResetEngineGlobals();
  }

 private:
  uint8_t han_[kHangulFontBytes];
  uint8_t eng_[kLatinFontBytes];
  PalEntry master_[256];
};

}  // namespace

// Every seed and every input that ever crashed a target runs clean here, under
// the sanitizers of the test build, so a mended crash stays mended.
TEST_F(FuzzReplay, CorporaAndPastCrashesRunClean) {
  const fs::path fuzzDir = fs::path(QOR_SOURCE_DIR) / "fuzz";
  ScratchDir dir("fuzzreplay");
  for (const Target& target : kTargets) {
    SCOPED_TRACE(target.name);
    int seeds = Replay(target, fuzzDir / "corpus" / target.name);
    EXPECT_GT(seeds, 0) << "no seed corpus for " << target.name;
    Replay(target, fuzzDir / "crashes" / target.name);
  }
}

TEST_F(FuzzReplay, TargetsTakeEmptyAndTinyInputs) {
  ScratchDir dir("fuzztiny");
  const uint8_t bytes[] = {'M', 'P', 0xFF, 0xFF};
  for (const Target& target : kTargets) {
    SCOPED_TRACE(target.name);
    for (size_t n = 0; n <= sizeof bytes; ++n) target.body(n ? bytes : nullptr, n);
  }
}

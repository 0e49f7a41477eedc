// Golden pictures: the demo screens as each program presents them, kept as a
// table of (program, screen, milliseconds into the screen) -> hash of the
// presented pixels and palette under tests/golden/, one file per program and
// screen. After a deliberate change of the demo data or the drawing, rewrite
// the table with QOR_GOLDEN_REWRITE=1 (for example
// `QOR_GOLDEN_REWRITE=1 build/game_tests --gtest_filter='Golden*'`) and review
// the diff. The movies' pictures come from the fake host's recorded samples:
// they check how each program presents a movie, not the decoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/platform/avi_frame.h"
#include "tests/program_fixture.h"
#include "tests/title_screens_support.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a over the picture's kind, size, pixels and palette.
uint64_t PictureHash(const fakehost::Picture& p) {
  uint64_t h = 0xcbf29ce484222325ull;
  auto add = [&h](uint8_t byte) {
    h ^= byte;
    h *= 0x100000001b3ull;
  };
  add(p.rgb565 ? 1 : 0);
  for (int v : {p.width, p.height})
    for (int i = 0; i < 4; ++i) add(static_cast<uint8_t>(v >> (8 * i)));
  for (uint8_t b : p.pixels) add(b);
  if (!p.rgb565)
    for (const host::Rgb& c : p.palette) {
      add(c.r);
      add(c.g);
      add(c.b);
    }
  return h;
}

// Milliseconds into the screen at which a picture is taken: the first one
// presented, and the first one presented at or after each later time.
constexpr uint32_t kMoments[] = {0, 300, 2000};
constexpr uint32_t kRunMs = 2100;

using Table = std::map<uint32_t, std::string>;  // moment -> hash in hex

struct GoldenRow {
  ProgramKind program;
  const char* screen;
};

std::string ProgramName(ProgramKind kind) {
  return kind == ProgramKind::DDraw ? "ddraw" : kind == ProgramKind::DDSoft ? "ddsoft" : "gdi";
}

fs::path TableFile(const std::string& program, const std::string& screen) {
  return fs::path(QOR_SOURCE_DIR) / "tests" / "golden" / (program + "_" + screen + ".txt");
}

Table ReadTable(const fs::path& file) {
  Table table;
  std::ifstream in(file);
  uint32_t ms;
  std::string hash;
  while (in >> ms >> hash) table[ms] = hash;
  return table;
}

void WriteTable(const fs::path& file, const Table& table) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file);
  for (const auto& [ms, hash] : table) out << ms << " " << hash << "\n";
}

bool Rewriting() {
  const char* value = std::getenv("QOR_GOLDEN_REWRITE");
  return value && *value && std::string(value) != "0";
}

class GoldenPictures : public ::testing::TestWithParam<GoldenRow> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    TheProgram = GetParam().program;
    if (TheProgram == ProgramKind::DDSoft) InstallSoftwareTiles();
    if (TheProgram == ProgramKind::Gdi) InstallGdiDisplay();
    MakePads();
    StartDevices();
  }
  void TearDown() override {
    StopDevices();
    fakehost::SetPumpHook(nullptr);
    RemoveGdiDisplay();
    ResetEngineGlobals();
    ResetProgress();
  }
  DemoDataDir demo_;
};

}  // namespace

TEST_P(GoldenPictures, TheScreenLooksAsRecorded) {
  const std::string screen = GetParam().screen;
  if (screen == "opening") {
    AddShortOpening();
    TheFrameManager.AddFrameType("visual", typeid(CAviFrame), typeid(CView), typeid(CContext));
    TheFrameManager.CreateFrame("visual", "opening");
  } else {
    RegisterScreen(screen);
  }
  Table seen;
  int counted = 0;
  const uint32_t start = fakehost::Now();
  fakehost::SetPumpHook([&] {
    const uint32_t now = fakehost::Now();
    if (fakehost::PresentCount() != counted) {
      counted = fakehost::PresentCount();
      const fakehost::Picture& p = fakehost::LastPicture();
      for (uint32_t moment : kMoments) {
        if (seen.count(moment) || p.timeMs - start < moment) continue;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(PictureHash(p)));
        seen[moment] = hex;
      }
    }
    if (now - start >= kRunMs) QuitRequested = 1;
  });
  TheFrameManager.RunFrames(screen);
  ASSERT_FALSE(seen.empty()) << "nothing was presented";

  const fs::path file = TableFile(ProgramName(GetParam().program), screen);
  if (Rewriting()) {
    WriteTable(file, seen);
    GTEST_SKIP() << "rewrote " << file;
  }
  EXPECT_EQ(seen, ReadTable(file)) << "the pictures differ from " << file
                                   << "; after a deliberate change rewrite with QOR_GOLDEN_REWRITE=1";
}

INSTANTIATE_TEST_SUITE_P(
    Demo, GoldenPictures,
    ::testing::Values(GoldenRow{ProgramKind::DDraw, "vuqlogo"}, GoldenRow{ProgramKind::DDSoft, "vuqlogo"},
                      GoldenRow{ProgramKind::Gdi, "vuqlogo"}, GoldenRow{ProgramKind::DDraw, "opening"},
                      GoldenRow{ProgramKind::DDSoft, "opening"}, GoldenRow{ProgramKind::Gdi, "opening"},
                      GoldenRow{ProgramKind::DDraw, "title"}, GoldenRow{ProgramKind::DDSoft, "title"},
                      GoldenRow{ProgramKind::Gdi, "title"}, GoldenRow{ProgramKind::DDraw, "staff"},
                      GoldenRow{ProgramKind::DDSoft, "staff"}, GoldenRow{ProgramKind::Gdi, "staff"}),
    [](const auto& info) { return ProgramName(info.param.program) + "_" + info.param.screen; });

// Where the programs draw the same picture, the table holds the same hash:
// the demo screens' tiles have no transparent pixels, so all three programs
// draw them alike; the two full-screen programs show the movie alike (the
// windowed one shows its 8-bit movie at double size).
TEST(GoldenPicturesAgree, ProgramsThatDrawAlikeRecordTheSameHashes) {
  struct Pair {
    const char* a;
    const char* b;
    const char* screen;
  } pairs[] = {{"ddraw", "ddsoft", "opening"}, {"ddraw", "ddsoft", "vuqlogo"}, {"ddsoft", "gdi", "vuqlogo"},
               {"ddraw", "ddsoft", "title"},   {"ddsoft", "gdi", "title"},    {"ddraw", "ddsoft", "staff"},
               {"ddsoft", "gdi", "staff"}};
  for (const Pair& p : pairs) {
    const Table a = ReadTable(TableFile(p.a, p.screen)), b = ReadTable(TableFile(p.b, p.screen));
    EXPECT_FALSE(a.empty()) << p.a << " " << p.screen;
    EXPECT_EQ(a, b) << p.a << " and " << p.b << " on " << p.screen;
  }
}

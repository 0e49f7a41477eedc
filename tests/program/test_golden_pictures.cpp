// Golden pictures: the demo screens as each program presents them, kept as a
// table of (program, screen, milliseconds into the screen) -> hash of the
// presented pixels and palette under tests/golden/, one file per program and
// screen. After a deliberate change of the demo data or the drawing, rewrite
// the table with QOR_GOLDEN_REWRITE=1 (for example
// `QOR_GOLDEN_REWRITE=1 build/game_tests --gtest_filter='Golden*'`) and review
// the diff. The movies' pictures come from the fake host's recorded samples:
// they check how each program presents a movie, not the decoder. Every stage,
// mini game and world map has its first picture in one table per program
// (tests/golden/<program>_first_pictures.txt: screen -> hash).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/resource_table.h"
#include "engine/platform/avi_frame.h"
#include "game/screens/progress/startup.h"
#include "tests/fixtures/program_fixture.h"
#include "tests/fixtures/title_screens_support.h"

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

std::string HashText(const fakehost::Picture& p) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(PictureHash(p)));
  return hex;
}

bool Rewriting() {
  const char* value = std::getenv("QOR_GOLDEN_REWRITE");
  return value && *value && std::string(value) != "0";
}

// One program on the demo data with its devices up, as its start-up leaves it.
void StartProgram(ProgramKind program) {
  ResetEngineGlobals();
  ResetProgress();
  TheProgram = program;
  if (TheProgram == ProgramKind::DDSoft) InstallSoftwareTiles();
  if (TheProgram == ProgramKind::Gdi) InstallGdiDisplay();
  MakePads();
  StartDevices();
}

void StopProgram() {
  StopDevices();
  fakehost::SetPumpHook(nullptr);
  GetGlobalResourceTable().ClearResources();
  RemoveGdiDisplay();
  ResetEngineGlobals();
  ResetProgress();
}

class GoldenPictures : public ::testing::TestWithParam<GoldenRow> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    StartProgram(GetParam().program);
  }
  void TearDown() override { StopProgram(); }
  DemoDataDir demo_;
};

using FirstPictures = std::map<std::string, std::string>;  // screen -> hash in hex

fs::path FirstPicturesFile(const std::string& program) {
  return fs::path(QOR_SOURCE_DIR) / "tests" / "golden" / (program + "_first_pictures.txt");
}

FirstPictures ReadFirstPictures(const std::string& program) {
  FirstPictures table;
  std::ifstream in(FirstPicturesFile(program));
  std::string screen, hash;
  while (in >> screen >> hash) table[screen] = hash;
  return table;
}

// As the program's start-up leaves it: the global resources loaded, every frame known.
void StartGame(ProgramKind program) {
  StartProgram(program);
  GetGlobalResourceTable().LoadGlobalIni("global.ini");
  RegisterGameFrames();
}

// Every frame of the game's frame table but the logo, title, credits and
// movies (they have their own tables): the stages, mini games and world maps.
std::vector<std::string> StagesAndMaps() {
  std::vector<std::string> names;
  for (const auto& [name, frame] : TheFrameManager.Frames())
    if (name != "vuqlogo" && name != "title" && name != "staff" && name != "opening" && name != "ending")
      names.push_back(name);
  return names;
}

// A fresh game on a started program, as between two runs of the program but
// for its global resources, which stay loaded (the host keeps their sounds):
// the devices anew, the engine's state, the progress, the pads, the host's
// clock at 0 and every frame known again.
void RestartKeepingGlobals() {
  StopDevices();
  fakehost::SetPumpHook(nullptr);
  ResetEngineState();
  ResetProgress();
  fakehost::SetTime(0);
  MakePads();
  StartDevices();
  RegisterGameFrames();
}

// The hash of the first picture the screen presents, started from a fresh
// game on the started program; "none" when it presents nothing.
std::string FirstPictureOf(const std::string& screen) {
  RestartKeepingGlobals();
  const int presentedBefore = fakehost::PresentCount();
  std::string first = "none";
  fakehost::SetPumpHook([&] {
    if (first == "none" && fakehost::PresentCount() > presentedBefore) {
      first = HashText(fakehost::LastPicture());
      QuitRequested = 1;
    }
  });
  TheFrameManager.RunFrames(screen);
  return first;
}

class GoldenFirstPictures : public ::testing::TestWithParam<ProgramKind> {
 protected:
  void SetUp() override { ASSERT_TRUE(DemoDataDir::Ready()); }
  void TearDown() override { StopProgram(); }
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
        seen[moment] = HashText(p);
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

TEST_P(GoldenFirstPictures, EveryStageAndMapStartsAsRecorded) {
  const std::string program = ProgramName(GetParam());
  StartGame(GetParam());
  const std::vector<std::string> screens = StagesAndMaps();
  ASSERT_FALSE(screens.empty());
  FirstPictures seen;
  // The global resources are loaded once: each screen starts a fresh game
  // over them.
  for (const std::string& screen : screens) seen[screen] = FirstPictureOf(screen);
  const fs::path file = FirstPicturesFile(program);
  if (Rewriting()) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    for (const auto& [screen, hash] : seen) out << screen << " " << hash << "\n";
    GTEST_SKIP() << "rewrote " << file;
  }
  const FirstPictures recorded = ReadFirstPictures(program);
  for (const auto& [screen, hash] : seen) {
    const auto row = recorded.find(screen);
    if (row == recorded.end())
      ADD_FAILURE() << "no row for " << screen << " in " << file << "; add it with QOR_GOLDEN_REWRITE=1";
    else
      EXPECT_EQ(hash, row->second) << "the first picture of " << screen << " differs from " << file
                                   << "; after a deliberate change rewrite with QOR_GOLDEN_REWRITE=1";
  }
  EXPECT_EQ(recorded.size(), seen.size()) << file << " holds rows for screens the game no longer has";
}

INSTANTIATE_TEST_SUITE_P(Demo, GoldenFirstPictures, AllPrograms(),
                         [](const auto& info) { return ProgramName(info.param); });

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

// Every stage, mini game and world map starts with the same picture in the
// three programs. (The software tiles never write colour 0, where the tiles of
// an opaque layer in the hardware-tile program do: a stage that showed such a
// pixel over another picture would differ and would need to be left out here.)
TEST(GoldenPicturesAgree, EveryStageAndMapStartsAlikeInTheThreePrograms) {
  const FirstPictures ddraw = ReadFirstPictures("ddraw");
  EXPECT_FALSE(ddraw.empty());
  for (const char* other : {"ddsoft", "gdi"}) EXPECT_EQ(ReadFirstPictures(other), ddraw) << "ddraw and " << other;
}

// The data-name lookup: case clashes resolve the same way whatever order the
// folder lists its names in, are told once, and each folder's listing is read
// once until the folder changes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/data_path.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Folders written a while ago, as a player's data folder is.
void Age(const fs::path& folder) { fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1)); }

}  // namespace

TEST(DataPath, ClashingNamesPickTheFirstInByteOrderAndSaySoOnce) {
  struct Row {
    const char* name;
    std::vector<std::string> createOrder;
  } rows[] = {{"lower first", {"music/track02.wav", "music/TRACK02.WAV", "music/Track02.wav"}},
              {"upper first", {"music/Track02.wav", "music/TRACK02.WAV", "music/track02.wav"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchDir dir("clash");
    fs::create_directories("music");
    for (const std::string& f : row.createOrder) ScratchDir::Write(f, f);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ResolveDataPath("MUSIC\\track02.Wav"), "music/TRACK02.WAV");
    EXPECT_EQ(ResolveDataPath("music/TRACK02.wav"), "music/TRACK02.WAV");
    EXPECT_EQ(ResolveDataPath("music/track02.wav"), "music/track02.wav");  // the exact name wins, silently
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "data: in \"music\" the names \"TRACK02.WAV\", \"Track02.wav\", \"track02.wav\" differ only in letter "
              "case; \"TRACK02.WAV\" is used\n");
  }
}

TEST(DataPath, EachFolderIsListedOnceUntilItChanges) {
  ScratchDir dir("listing");
  fs::create_directories("Data/Sub");
  for (const char* f : {"Data/Sub/A.SPR", "Data/Sub/B.SPR", "Data/C.INI"}) ScratchDir::Write(f, std::string("x"));
  Age("Data/Sub");
  Age("Data");
  Age(".");
  const uint64_t before = DataFolderListings();
  for (int round = 0; round < 10; ++round) {
    EXPECT_EQ(ResolveDataPath("data/sub/a.spr"), "Data/Sub/A.SPR");
    EXPECT_EQ(ResolveDataPath("DATA/SUB/b.spr"), "Data/Sub/B.SPR");
    EXPECT_EQ(ResolveDataPath("data/c.ini"), "Data/C.INI");
    EXPECT_EQ(ResolveDataPath("data/none.ini"), "data/none.ini");
  }
  EXPECT_EQ(DataFolderListings() - before, 3u);  // ".", "Data" and "Data/Sub", once each
  // A file added later is found: the folder's change makes it listed again.
  ScratchDir::Write("Data/NEW.INI", std::string("n"));
  EXPECT_EQ(ResolveDataPath("data/new.ini"), "Data/NEW.INI");
}

TEST(DataPath, TheSameNameInAnotherWorkingDirectoryIsListedThere) {
  ScratchDir one("first");
  ScratchDir::Write("ONE.INI", std::string("1"));
  Age(".");
  EXPECT_EQ(ResolveDataPath("one.ini"), "ONE.INI");
  ScratchDir two("second");
  ScratchDir::Write("One.Ini", std::string("2"));
  Age(".");
  EXPECT_EQ(ResolveDataPath("one.ini"), "One.Ini");
}

/*
 * Tests the save file: its fixed 600-byte layout, loading each field from its offset, a
 * save-then-load round trip, refusing files of the wrong size or stage, the upper-case file name,
 * and what a failed or redirected write leaves on disk. Each test runs in its own scratch folder,
 * so relative names such as savegame.dat land there. A save goes through savegame.dat.tmp, and the
 * tests expect that name to be gone afterwards. A successful load requests the world map of the
 * loaded point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/screens/progress/progress.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh empty working directory.
class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    ResetProgress();
  }
  void TearDown() override {
    // A test may leave the folder read-only; it must still go.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    ResetProgress();
  }
  ScratchDir scratch_{"save"};
  // dir_ refers into scratch_, which is declared first and so is built first.
  const fs::path& dir_ = scratch_.Path();
};

// Writes v low byte first, e.g. 0xFFFFFFFE becomes FE FF FF FF.
void Put(std::vector<uint8_t>& bytes, size_t offset, uint32_t v) {
  bytes[offset] = v & 0xFF;
  bytes[offset + 1] = (v >> 8) & 0xFF;
  bytes[offset + 2] = (v >> 16) & 0xFF;
  bytes[offset + 3] = v >> 24;
}

// A save file made byte by byte: point 43, switch k = k % 3, every fifth stage
// cleared, score 0x01020304, lives 0xFFFFFFFF, star coins 7, coin counter 99,
// first mini game 0.
std::vector<uint8_t> HandWrittenSave() {
  // 4-byte little-endian ints: map point at 0, switch k at 4 + 4k for k below 100, stage i cleared
  // at 404 + 4i for i below 44, then score 580, lives 584, star coins 588, coin counter 592, first
  // mini game 596. 404 + 4 * 44 = 580 and 596 + 4 = 600.
  std::vector<uint8_t> bytes(600, 0);
  bytes[0] = 43;
  // Only the low byte is set, so switch 5 reads as 2.
  for (int k = 0; k < 100; ++k) bytes[4 + 4 * k] = static_cast<uint8_t>(k % 3);
  // Clears stages 0, 5, ..., 40: nine stages.
  for (int i = 0; i < 44; i += 5) bytes[404 + 4 * i] = 1;
  bytes[580] = 0x04, bytes[581] = 0x03, bytes[582] = 0x02, bytes[583] = 0x01;
  // All four bytes at 0xFF read back as lives -1.
  bytes[584] = bytes[585] = bytes[586] = bytes[587] = 0xFF;
  bytes[588] = 7;
  bytes[592] = 99;
  return bytes;
}

// Every value here differs from what the hand-written file would load, so a refused load is shown
// by these values staying as they are.
void DirtyState() {
  GameState.curStage = GameState.mapStage = 9;
  GameState.lives = 4;
  GameState.score = 77;
  for (int32_t& flag : GameState.switchFlags) flag = 1;
  GameState.mapResult = 2;
  GameState.miniGameOpen[0] = 1;
}

TEST_F(SaveFile, SaveRightAfterNewGameHasTheFileLayout) {
  NewGame();
  ASSERT_TRUE(SaveGame());
  std::vector<uint8_t> expected(600, 0);
  Put(expected, 0, 0xFFFFFFFE);  // the world's entry point, -2
  Put(expected, 584, 3);         // lives
  Put(expected, 596, 1);         // first mini game open
  EXPECT_EQ(ScratchDir::Read("savegame.dat"), expected);
  // A successful save leaves no temporary file.
  EXPECT_FALSE(fs::exists("savegame.dat.tmp"));
}

TEST_F(SaveFile, HandWrittenFileLoadsEveryFieldFromItsOffset) {
  ScratchDir::Write("savegame.dat", HandWrittenSave());
  // Fields that are not in the file get values a load must leave alone.
  GameState.miniGameOpen[1] = 1;
  GameState.heroPower = 3;
  GameState.saveOffer = 1;
  ASSERT_TRUE(LoadGame());
  EXPECT_EQ(GameState.curStage, 43);
  EXPECT_EQ(GameState.mapStage, 43);
  for (int k = 0; k < 100; ++k) EXPECT_EQ(GameState.switchFlags[k], k % 3) << k;
  for (int i = 0; i < 44; ++i) EXPECT_EQ(IsStageCleared(i), i % 5 == 0 ? 1 : 0) << i;
  EXPECT_EQ(GameState.score, 0x01020304);
  EXPECT_EQ(GameState.lives, -1);
  EXPECT_EQ(GameState.starCoins, 7);
  EXPECT_EQ(GameState.coinCounter, 99);
  EXPECT_EQ(GameState.miniGameOpen[0], 0);
  // mapResult is not read from the file; it reads 1 after a successful load.
  EXPECT_EQ(GameState.mapResult, 1);
  // Not in the file: left as they were.
  EXPECT_EQ(GameState.miniGameOpen[1], 1);
  EXPECT_EQ(GameState.heroPower, 3);
  EXPECT_EQ(GameState.saveOffer, 1);
  EXPECT_EQ(TheFrameManager.Next(), "theme4");  // row 43 belongs to world 4
}

TEST_F(SaveFile, SaveThenLoadRestoresEverySavedField) {
  struct Case {
    int stage;
    const char* map;
  } cases[] = {{0, "theme1"}, {15, "theme1"}, {24, "theme2"}, {30, "theme3"}, {39, "theme4"}, {42, "theme5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    ResetProgress();
    TheFrameManager.Reset();
    GameState.mapStage = c.stage;
    GameState.curStage = 2;  // only the map point is saved
    // The flags, cleared stages and counts vary with the stage, so each case writes different
    // bytes.
    for (int k = 0; k < 100; ++k) GameState.switchFlags[k] = (k * 7 + c.stage) % 2;
    for (int i = 0; i < 44; ++i)
      if ((i + c.stage) % 3 == 0) SetStageCleared(i);
    GameState.score = 123456 + c.stage;
    GameState.lives = c.stage + 1;
    GameState.starCoins = 40 - c.stage;
    GameState.coinCounter = c.stage * 2;
    GameState.miniGameOpen[0] = c.stage % 2;
    GameState.mapResult = 0;
    ASSERT_TRUE(SaveGame());
    ASSERT_EQ(fs::file_size("savegame.dat"), 600u);

    // Copied before ResetProgress, so that the load can be compared with what was written.
    GameStateRecord saved = GameState;
    std::vector<int32_t> cleared;
    for (const StageInfo& row : StageTable) cleared.push_back(row.cleared);
    ResetProgress();
    ASSERT_TRUE(LoadGame());
    EXPECT_EQ(GameState.mapStage, saved.mapStage);
    EXPECT_EQ(GameState.curStage, saved.mapStage);
    for (int k = 0; k < 100; ++k) EXPECT_EQ(GameState.switchFlags[k], saved.switchFlags[k]);
    for (int i = 0; i < 44; ++i) EXPECT_EQ(StageTable[i].cleared, cleared[i]);
    EXPECT_EQ(GameState.score, saved.score);
    EXPECT_EQ(GameState.lives, saved.lives);
    EXPECT_EQ(GameState.starCoins, saved.starCoins);
    EXPECT_EQ(GameState.coinCounter, saved.coinCounter);
    EXPECT_EQ(GameState.miniGameOpen[0], saved.miniGameOpen[0]);
    EXPECT_EQ(GameState.mapResult, 1);
    EXPECT_EQ(TheFrameManager.Next(), c.map);
  }
}

TEST_F(SaveFile, WrongSizeOrStageReadsAsNoSavedGame) {
  struct Case {
    const char* what;
    size_t size;
    uint32_t stage;
  } cases[] = {
      {"empty", 0, 0},          {"one short", 599, 0},          {"one long", 601, 0},
      {"stage -1", 600, 0xFFFFFFFFu}, {"stage 44", 600, 44},     {"stage INT_MIN", 600, 0x80000000u},
      {"stage -2", 600, 0xFFFFFFFEu},
  };
  // Stage -2 is refused as well, so the file a save writes right after a new game, whose point is
  // -2, loads as no saved game.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgress();
    TheFrameManager.Reset();
    std::vector<uint8_t> bytes = HandWrittenSave();
    // resize cuts the file down or pads it with 0x01; below 4 bytes there is no stage field to
    // overwrite.
    bytes.resize(c.size, 0x01);
    if (c.size >= 4) Put(bytes, 0, c.stage);
    ScratchDir::Write("savegame.dat", bytes);
    DirtyState();
    GameStateRecord before = GameState;
    EXPECT_FALSE(LoadGame());
    EXPECT_EQ(GameState.curStage, before.curStage);
    EXPECT_EQ(GameState.lives, before.lives);
    EXPECT_EQ(GameState.score, before.score);
    // Switch 5 is 1 from DirtyState; from the file it would be 2.
    EXPECT_EQ(GameState.switchFlags[5], 1);
    EXPECT_EQ(GameState.mapResult, 2);
    // No stage was cleared before, so a 1 here could only come from the refused file.
    for (const StageInfo& row : StageTable) EXPECT_EQ(row.cleared, 0);
    EXPECT_EQ(TheFrameManager.Next(), "");
  }
}

TEST_F(SaveFile, MissingFileReadsAsNoSavedGame) {
  DirtyState();
  EXPECT_FALSE(LoadGame());
  EXPECT_EQ(GameState.curStage, 9);
  EXPECT_EQ(TheFrameManager.Next(), "");
}

// When only the upper-case file exists it is loaded, and the next save writes back to that name
// instead of making a lower-case one.
TEST_F(SaveFile, NameFromAWindowsDiscIsReadAndReplaced) {
  ScratchDir::Write("SAVEGAME.DAT", HandWrittenSave());
  ASSERT_TRUE(LoadGame());
  EXPECT_EQ(GameState.curStage, 43);
  GameState.mapStage = 7;
  ASSERT_TRUE(SaveGame());
  EXPECT_FALSE(fs::exists("savegame.dat"));
  // Byte 0 is the low byte of the map point, 7.
  EXPECT_EQ(ScratchDir::Read("SAVEGAME.DAT")[0], 7);
}

TEST_F(SaveFile, FailedWriteKeepsThePreviousSaveWhole) {
  const std::vector<uint8_t> previous = HandWrittenSave();
  // The write fails in one of three ways: the folder is not writable, a folder takes the temporary
  // name, or a folder takes the save's own name.
  enum Way { kReadOnlyFolder, kTempNameTaken, kTargetIsAFolder };
  for (Way way : {kReadOnlyFolder, kTempNameTaken, kTargetIsAFolder}) {
    SCOPED_TRACE(way);
    // Write access comes back first, so the files of the previous round can be removed.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all("savegame.dat");
    fs::remove_all("savegame.dat.tmp");
    if (way == kTargetIsAFolder) {
      fs::create_directory("savegame.dat");
    } else {
      ScratchDir::Write("savegame.dat", previous);
    }
    if (way == kTempNameTaken) fs::create_directory("savegame.dat.tmp");
    if (way == kReadOnlyFolder) {
      fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
      if (::access(".", W_OK) == 0) continue;  // root writes anyway; the other ways cover it
    }
    NewGame();
    EXPECT_FALSE(SaveGame());
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    // When the target is a folder there is no previous save to compare.
    if (way != kTargetIsAFolder) {
      EXPECT_EQ(ScratchDir::Read("savegame.dat"), previous);
    }
    // The folder at the temporary name is the test's own, so its presence is not checked.
    if (way != kTempNameTaken) {
      EXPECT_FALSE(fs::exists("savegame.dat.tmp"));
    }
  }
}

// The temporary file is made anew: a symbolic link standing at its name is
// replaced, never written through, so what it points to stays as it was.
TEST_F(SaveFile, ALinkAtTheTemporaryNameIsNotFollowed) {
  struct Case {
    const char* name;
    bool targetExists;
  } cases[] = {{"link to a file", true}, {"link to nothing", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("savegame.dat");
    fs::remove_all("savegame.dat.tmp");
    fs::remove_all("target.txt");
    if (c.targetExists) ScratchDir::Write("target.txt", std::string("keep me"));
    // The link is relative, so it points at target.txt in the same folder.
    fs::create_symlink("target.txt", "savegame.dat.tmp");
    NewGame();
    ASSERT_TRUE(SaveGame());
    EXPECT_EQ(ScratchDir::Read("savegame.dat").size(), 600u);
    // symlink_status looks at the link itself, so a link still at the name fails here whether or
    // not it dangles.
    EXPECT_FALSE(fs::exists(fs::symlink_status("savegame.dat.tmp")));
    if (c.targetExists) {
      EXPECT_EQ(ScratchDir::Read("target.txt"), std::vector<uint8_t>({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    } else {
      EXPECT_FALSE(fs::exists("target.txt"));
    }
  }
  // A temporary file left behind by an earlier run does not stop the save.
  ScratchDir::Write("savegame.dat.tmp", std::string("old"));
  EXPECT_TRUE(SaveGame());
  EXPECT_EQ(ScratchDir::Read("savegame.dat").size(), 600u);
}

// The values of a save file are taken as they are, and what the game works
// out from them saturates: losing a life at the lowest count stays there.
TEST_F(SaveFile, ValuesAtTheirLimitsNeverOverflow) {
  std::vector<uint8_t> bytes = HandWrittenSave();
  // 0x80000000 read as a 32-bit int is INT_MIN.
  Put(bytes, 584, 0x80000000u);  // lives INT_MIN
  Put(bytes, 580, 0x7FFFFFFFu);  // score INT_MAX
  ScratchDir::Write("savegame.dat", bytes);
  ASSERT_TRUE(LoadGame());
  EXPECT_EQ(GameState.lives, INT_MIN);
  EXPECT_EQ(GameState.score, INT_MAX);
  // Going one below INT_MIN would overflow, so lives must stay at INT_MIN while mapResult still
  // drops to 0.
  LoseLife();
  EXPECT_EQ(GameState.lives, INT_MIN);
  EXPECT_EQ(GameState.mapResult, 0);
}

}  // namespace

/*
 * Tests the progress module's stage table and the game-state calls over it: table rows, clearing
 * stages, a new game's reset, GotoStage, LoseLife and the switch flags. A recording frame is
 * installed as CurrentFrame, so the tests can check the messages the module sends to the running
 * frame and its running flag. The frame manager's Next name shows which frame a call asked for.
 * Every test starts from reset engine globals and progress.
 */
#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <string>
#include <vector>

#include "engine/platform/game_palette.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"
#include "tests/support/test_support.h"

namespace {

// Records the messages the progress module sends to the running frame.
class CMessageFrame : public CFrame {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CMessageFrame; }
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    codes.push_back(code);
    // Every message is expected to carry no sender and zero arguments; a | b | c is 0 only when
    // all three are 0.
    EXPECT_EQ(sender, nullptr);
    EXPECT_EQ(a | b | c, 0);
  }
  std::vector<int32_t> codes;
};

class Progress : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    ResetProgress();
    // Set so that a test can see GotoStage drop it to 0 when it changes frames.
    frame_.running = 1;
    CurrentFrame = &frame_;
  }
  void TearDown() override {
    // CurrentFrame is set back to null before frame_ goes away with the fixture.
    CurrentFrame = nullptr;
    ResetProgress();
  }
  CMessageFrame frame_;
};

// The rows as the game knows them: code, world, point.
struct Row {
  const char* code;
  int world;
  int point;
};
// Rows in game order; the index is the stage number used by curStage, GotoStage and the save file.
// Row 43 is a world 4 stage placed after world 5, and each mini game sits at the end of its world.
const Row kRows[kStageCount] = {
    {"010101", 1, 1}, {"010201", 1, 2}, {"010202", 1, 2}, {"010203", 1, 2}, {"0102c", 1, 2},
    {"010301", 1, 3}, {"010302", 1, 3}, {"010303", 1, 3}, {"010304", 1, 3}, {"0103c", 1, 3},
    {"010401", 1, 4}, {"010402", 1, 4}, {"010403", 1, 4}, {"010501", 1, 5}, {"010601", 1, 6},
    {"mini1", 1, 1},  {"020101", 2, 1}, {"020102", 2, 1}, {"020201", 2, 2}, {"020202", 2, 2},
    {"020301", 2, 3}, {"020401", 2, 4}, {"020501", 2, 5}, {"020601", 2, 6}, {"mini2", 2, 1},
    {"030101", 3, 1}, {"030201", 3, 2}, {"030301", 3, 3}, {"030401", 3, 4}, {"030501", 3, 5},
    {"030601", 3, 6}, {"mini3", 3, 1},  {"040101", 4, 1}, {"040201", 4, 2}, {"040202", 4, 2},
    {"040301", 4, 3}, {"040401", 4, 4}, {"040501", 4, 5}, {"040601", 4, 6}, {"mini4", 4, 1},
    {"050101", 5, 1}, {"050201", 5, 2}, {"050301", 5, 3}, {"040302", 4, 3},
};

TEST_F(Progress, TableRowsAndTheQueriesOverThem) {
  for (int i = 0; i < kStageCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::string(StageTable[i].code), kRows[i].code);
    EXPECT_EQ(StageTable[i].world, kRows[i].world);
    EXPECT_EQ(StageTable[i].point, kRows[i].point);
    EXPECT_EQ(StageTable[i].cleared, 0);
    // CurrentWorld and CurrentMapPoint read the row named by curStage.
    GameState.curStage = i;
    EXPECT_EQ(CurrentWorld(), kRows[i].world);
    EXPECT_EQ(CurrentMapPoint(), kRows[i].point);
    EXPECT_EQ(IsStageCleared(i), 0);
    SetStageCleared(i);
    EXPECT_EQ(IsStageCleared(i), 1);
  }
  // Indices that name no row read as nothing and change nothing.
  for (int bad : {-2, -1, 44, 45, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(bad);
    GameState.curStage = bad;
    EXPECT_EQ(CurrentWorld(), 0);
    EXPECT_EQ(CurrentMapPoint(), 0);
    EXPECT_EQ(IsStageCleared(bad), 0);
    SetStageCleared(bad);
  }
  // The bad indices cleared nothing extra, and the first loop cleared every row, so each row reads
  // 1.
  for (int i = 0; i < kStageCount; ++i) EXPECT_EQ(StageTable[i].cleared, 1);
}

TEST_F(Progress, NewGameResetsTheSavedProgressOnly) {
  // Every third stage is cleared, so the reset is checked across the whole table.
  for (int i = 0; i < kStageCount; i += 3) SetStageCleared(i);
  GameState.switchFlags[0] = GameState.switchFlags[99] = 1;
  GameState.lives = 9;
  GameState.score = 1234;
  GameState.coinCounter = 55;
  GameState.starCoins = 7;
  GameState.saveOffer = 1;
  GameState.mapResult = 2;
  GameState.curStage = GameState.mapStage = 12;
  GameState.miniGameOpen[2] = 0;
  GameState.stageGems = 4;
  GameState.stageCoins = 5;
  GameState.gemsTaken = 2;
  GameState.coinsTaken = 3;
  GameState.heroPower = 6;

  NewGame();

  // A new game puts both stage fields at -2; the save file writes this as the world's entry point.
  EXPECT_EQ(GameState.mapStage, -2);
  EXPECT_EQ(GameState.curStage, -2);
  for (int32_t flag : GameState.switchFlags) EXPECT_EQ(flag, 0);
  EXPECT_EQ(GameState.mapResult, 1);
  EXPECT_EQ(GameState.lives, 3);
  EXPECT_EQ(GameState.score, 0);
  EXPECT_EQ(GameState.coinCounter, 0);
  EXPECT_EQ(GameState.starCoins, 0);
  EXPECT_EQ(GameState.saveOffer, 0);
  // Every mini game is open again, including the one set to 0 above.
  for (int32_t open : GameState.miniGameOpen) EXPECT_EQ(open, 1);
  for (const StageInfo& row : StageTable) EXPECT_EQ(row.cleared, 0);
  // The stage counters and the carried power are not the new game's business.
  EXPECT_EQ(GameState.stageGems, 4);
  EXPECT_EQ(GameState.stageCoins, 5);
  EXPECT_EQ(GameState.gemsTaken, 2);
  EXPECT_EQ(GameState.coinsTaken, 3);
  EXPECT_EQ(GameState.heroPower, 6);
  EXPECT_EQ(CurrentWorld(), 0);
  EXPECT_EQ(TheFrameManager.Next(), "");  // the title changes frames itself
}

TEST_F(Progress, GotoStageChangesToEachRowsFrame) {
  for (int i = 0; i < kStageCount; ++i) {
    SCOPED_TRACE(i);
    TheFrameManager.Reset();
    frame_.running = 1;
    GameState.curStage = -2;
    // Brightness starts high, so a drop to 0 shows that GotoStage darkened the palette.
    TheGamePalette.brightness = 100;
    GotoStage(i);
    EXPECT_EQ(TheGamePalette.brightness, 0);
    // For a stage target, Next holds the row's code, e.g. stage 4 asks for "0102c".
    EXPECT_EQ(TheFrameManager.Next(), kRows[i].code);
    EXPECT_EQ(GameState.curStage, i);
    EXPECT_EQ(frame_.running, 0);
  }
}

TEST_F(Progress, GotoStageWorldMapTargetsKeepTheStage) {
  struct Case {
    int target;
    const char* frame;
  } cases[] = {
      {0xFFFA, "theme1"}, {0xFFFB, "theme2"}, {0xFFFC, "theme3"},
      {0xFFFD, "theme4"}, {0xFFFE, "theme5"}, {0xFFFF, "theme6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    TheFrameManager.Reset();
    GameState.curStage = 17;
    TheGamePalette.brightness = 100;
    // Targets count up from 0xFFFA for world 1, so 0xFFFC asks for theme3. A map target names no
    // row, so curStage keeps 17.
    GotoStage(c.target);
    EXPECT_EQ(TheGamePalette.brightness, 0);
    EXPECT_EQ(TheFrameManager.Next(), c.frame);
    EXPECT_EQ(GameState.curStage, 17);
  }
}

TEST_F(Progress, GotoStageIgnoresTargetsOutsideBothRanges) {
  // 0xFFF9 and 0x10000 lie just outside the map targets, and 44 lies one past the last row.
  for (int target : {-2, -1, 44, 100, 0xFFF9, 0x10000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(target);
    TheFrameManager.Reset();
    frame_.running = 1;
    GameState.curStage = 5;
    TheGamePalette.brightness = 100;
    GotoStage(target);
    EXPECT_EQ(TheGamePalette.brightness, 100);  // not even darkened
    EXPECT_EQ(TheFrameManager.Next(), "");
    EXPECT_EQ(GameState.curStage, 5);
    EXPECT_EQ(frame_.running, 1);
  }
}

TEST_F(Progress, LoseLifeGoesToTheWorldMapOfTheStageWhileLivesAreLeft) {
  for (int i = 0; i < kStageCount; ++i) {
    SCOPED_TRACE(i);
    TheFrameManager.Reset();
    GameState.curStage = i;
    GameState.lives = 2;
    GameState.mapResult = 1;
    // One life is taken, and with lives left the map of the stage's world is requested; e.g. stage
    // 20 ("020301") leads to theme2.
    LoseLife();
    EXPECT_EQ(GameState.lives, 1);
    // mapResult is 0 after every lost life, whatever it was before.
    EXPECT_EQ(GameState.mapResult, 0);
    EXPECT_EQ(TheFrameManager.Next(), "theme" + std::to_string(kRows[i].world));
  }
  // No game-over message is sent while a life remains.
  EXPECT_TRUE(frame_.codes.empty());
}

TEST_F(Progress, LoseLifeOfTheLastLifeSendsGameOver) {
  struct Case {
    int lives;
    int stage;
    int livesAfter;
    const char* next;
    bool gameOver;
  } cases[] = {
      {1, 3, 0, "", true},          // the last life
      {0, 3, -1, "", true},         // none left already
      {5, 20, 4, "theme2", false},
      {2, -2, 1, "", false},        // no stage: no world map to go to
      {2, 99, 1, "", false},
  };
  // Game over is sent when the count falls to 0 or below, and then no map is requested. Otherwise
  // the map follows the stage's world, and a stage outside the table (-2, 99) requests nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    TheFrameManager.Reset();
    frame_.codes.clear();
    GameState.lives = c.lives;
    GameState.curStage = c.stage;
    LoseLife();
    EXPECT_EQ(GameState.lives, c.livesAfter);
    EXPECT_EQ(GameState.mapResult, 0);
    EXPECT_EQ(TheFrameManager.Next(), c.next);
    EXPECT_EQ(frame_.codes, c.gameOver ? std::vector<int32_t>{FM_GAME_OVER} : std::vector<int32_t>{});
  }
}

TEST_F(Progress, LoseLifeWithoutARunningFrameDoesNotCrash) {
  // Without a running frame the game-over message has no receiver, yet the last life is still
  // taken.
  CurrentFrame = nullptr;
  GameState.lives = 1;
  GameState.curStage = 0;
  LoseLife();
  EXPECT_EQ(GameState.lives, 0);
}

}  // namespace

// Outside the anonymous namespace, yet the Progress fixture declared in it is still visible in
// this file.
TEST_F(Progress, SwitchFlagsOutsideTheTableAreNeitherReadNorWritten) {
  // kSwitchCount is one past the last flag; at these indices SetSwitch must write nothing and
  // SwitchSet must read false.
  for (int32_t index : {-1, kSwitchCount, INT32_MIN, INT32_MAX}) {
    GameState.SetSwitch(index);
    EXPECT_FALSE(GameState.SwitchSet(index)) << index;
  }
  // heroPower and every flag still at 0 show that the bad indices wrote into none of the checked
  // fields.
  EXPECT_EQ(GameState.heroPower, 0);
  for (int32_t flag : GameState.switchFlags) EXPECT_EQ(flag, 0);
  GameState.SetSwitch(0);
  GameState.SetSwitch(kSwitchCount - 1);
  EXPECT_TRUE(GameState.SwitchSet(0));
  EXPECT_TRUE(GameState.SwitchSet(kSwitchCount - 1));
  EXPECT_EQ(GameState.switchFlags[kSwitchCount - 1], 1);
  // Setting the two end flags leaves their neighbour unset.
  EXPECT_FALSE(GameState.SwitchSet(1));
  GameState.switchFlags[5] = 7;  // a loaded save may hold any non-zero value
  EXPECT_TRUE(GameState.SwitchSet(5));
}

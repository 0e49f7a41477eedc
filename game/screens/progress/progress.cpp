/*
 * Keeps the player's progress in the global GameState and in the fixed 44-row StageTable, whose
 * row index is the stage number held in curStage and mapStage. The accessors check indexes with
 * InTable, so an index outside 0..43 reads as 0 and changes nothing. Frame changes go through
 * TheFrameManager by name: the code column for stages and WorldMapName for maps, and GotoStage
 * darkens the palette first.
 */
#include "game/screens/progress/progress.h"

#include "engine/core/frame.h"
#include "engine/core/frame_manager.h"
#include "engine/core/saturate.h"
#include "engine/platform/game_palette.h"
#include "game/screens/progress/frame_message.h"

GameStateRecord GameState;

namespace {

bool InTable(int index) { return index >= 0 && index < kStageCount; }

// Darkens the screen before a stage or map change; the next frame's palette
// brings the colours back.
void DarkenScreen() { TheGamePalette.SetBrightness(0); }

}  // namespace

// The columns are frame name, cleared flag, world and map point. Rows 15, 24, 31 and 39 are the
// mini games, and row 43 is a world-4 stage placed last, which StageWorldMap treats as its own
// case.
StageInfo StageTable[kStageCount] = {
    {"010101", 0, 1, 1}, {"010201", 0, 1, 2}, {"010202", 0, 1, 2}, {"010203", 0, 1, 2},
    {"0102c", 0, 1, 2},  {"010301", 0, 1, 3}, {"010302", 0, 1, 3}, {"010303", 0, 1, 3},
    {"010304", 0, 1, 3}, {"0103c", 0, 1, 3},  {"010401", 0, 1, 4}, {"010402", 0, 1, 4},
    {"010403", 0, 1, 4}, {"010501", 0, 1, 5}, {"010601", 0, 1, 6}, {"mini1", 0, 1, 1},
    {"020101", 0, 2, 1}, {"020102", 0, 2, 1}, {"020201", 0, 2, 2}, {"020202", 0, 2, 2},
    {"020301", 0, 2, 3}, {"020401", 0, 2, 4}, {"020501", 0, 2, 5}, {"020601", 0, 2, 6},
    {"mini2", 0, 2, 1},  {"030101", 0, 3, 1}, {"030201", 0, 3, 2}, {"030301", 0, 3, 3},
    {"030401", 0, 3, 4}, {"030501", 0, 3, 5}, {"030601", 0, 3, 6}, {"mini3", 0, 3, 1},
    {"040101", 0, 4, 1}, {"040201", 0, 4, 2}, {"040202", 0, 4, 2}, {"040301", 0, 4, 3},
    {"040401", 0, 4, 4}, {"040501", 0, 4, 5}, {"040601", 0, 4, 6}, {"mini4", 0, 4, 1},
    {"050101", 0, 5, 1}, {"050201", 0, 5, 2}, {"050301", 0, 5, 3},
    // Added after world 5 but part of world 4.
    {"040302", 0, 4, 3},
};

const char* WorldMapName(int world) {
  static const char* const kNames[] = {"theme1", "theme2", "theme3", "theme4", "theme5", "theme6"};
  if (world < 1 || world > 6) return "";
  return kNames[world - 1];
}

void GotoWorldMap(int world) {
  if (world >= 1 && world <= 5) TheFrameManager.ChangeFrame(WorldMapName(world));
}

void ResetProgress() {
  GameState = GameStateRecord();
  // Only the cleared flags of the table change while the game runs.
  for (StageInfo& stage : StageTable) stage.cleared = 0;
}

// A new game starts at kWorldEntry, which lies outside the table, so CurrentWorld and
// CurrentMapPoint read 0 until a stage is entered.
void NewGame() {
  GameState.mapStage = kWorldEntry;
  GameState.curStage = kWorldEntry;
  for (int32_t& flag : GameState.switchFlags) flag = 0;
  GameState.mapResult = 1;
  GameState.lives = 3;
  GameState.score = 0;
  GameState.coinCounter = 0;
  GameState.starCoins = 0;
  for (StageInfo& stage : StageTable) stage.cleared = 0;
  GameState.saveOffer = 0;
  for (int32_t& open : GameState.miniGameOpen) open = 1;
}

int CurrentWorld() { return InTable(GameState.curStage) ? StageTable[GameState.curStage].world : 0; }

int CurrentMapPoint() { return InTable(GameState.curStage) ? StageTable[GameState.curStage].point : 0; }

void SetStageCleared(int index) {
  if (InTable(index)) StageTable[index].cleared = 1;
}

int IsStageCleared(int index) { return InTable(index) ? StageTable[index].cleared : 0; }

// At 0 lives or fewer, FM_GAME_OVER goes to the running frame, if there is one, instead of a map
// change. When curStage is outside the table the world is 0, and GotoWorldMap then does nothing.
void LoseLife() {
  GameState.mapResult = 0;
  GameState.lives = SaturateToInt32(int64_t{GameState.lives} - 1);  // a loaded count may be INT_MIN
  if (GameState.lives > 0) {
    GotoWorldMap(CurrentWorld());
    return;
  }
  if (CurrentFrame) CurrentFrame->OnEvent(nullptr, FM_GAME_OVER, 0, 0, 0);
}

// Map targets count from 0xFFFA as world 1: 0xFFFC - 0xFFFA + 1 gives world 3, "theme3". A map
// target leaves curStage unchanged, while a stage target sets it only after its frame change is
// requested.
void GotoStage(int target) {
  if (target >= 0xFFFA && target <= 0xFFFF) {
    DarkenScreen();
    TheFrameManager.ChangeFrame(WorldMapName(target - 0xFFFA + 1));
    return;
  }
  if (!InTable(target)) return;
  DarkenScreen();
  TheFrameManager.ChangeFrame(StageTable[target].code);
  GameState.curStage = target;
}

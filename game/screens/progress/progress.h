// Game progress: the one global record of the player's progress, the fixed
// table of stages and mini games, and the operations over both.
#pragma once

#include <cstdint>

constexpr int kStageCount = 44;
constexpr int kSwitchCount = 100;
constexpr int kMiniGameCount = 4;
// The point of a world map that holds no stage: where a world is entered.
constexpr int32_t kWorldEntry = -2;

struct GameStateRecord {
  int32_t miniGameOpen[kMiniGameCount] = {};
  int32_t saveOffer = 0;
  int32_t stageGems = 0;
  int32_t stageCoins = 0;
  int32_t gemsTaken = 0;
  int32_t coinsTaken = 0;
  int32_t mapResult = 0;
  int32_t mapStage = 0;
  int32_t curStage = 0;
  int32_t starCoins = 0;
  int32_t coinCounter = 0;
  int32_t score = 0;
  int32_t lives = 0;
  int32_t switchFlags[kSwitchCount] = {};
  int32_t heroPower = 0;

  // The switch flags as boxes, switches, doors and monsters reach them: an
  // index from a stage script outside 0..99 reads as not set and sets nothing.
  bool SwitchSet(int32_t index) const { return InSwitchRange(index) && switchFlags[index] != 0; }
  void SetSwitch(int32_t index) {
    if (InSwitchRange(index)) switchFlags[index] = 1;
  }
  static bool InSwitchRange(int32_t index) { return index >= 0 && index < kSwitchCount; }
};

struct StageInfo {
  const char* code;
  int32_t cleared;
  int32_t world;
  int32_t point;
};

extern GameStateRecord GameState;
extern StageInfo StageTable[kStageCount];

// The frame names of the world maps, by world 1..6 ("theme6" is no frame).
const char* WorldMapName(int world);
// Changes to the world map of a world; worlds outside 1..5 change nothing.
void GotoWorldMap(int world);

void NewGame();
// Reads "savegame.dat" and changes to the world map of the loaded stage.
// False, with nothing changed, when there is no usable saved game.
bool LoadGame();
// Writes "savegame.dat" so that the previous save survives any failure.
bool SaveGame();
int CurrentWorld();
int CurrentMapPoint();
void SetStageCleared(int index);
int IsStageCleared(int index);
// The hero's death is over: back to the world map, or game over.
void LoseLife();
// Leaves the running frame for a stage (0..43) or a world map (0xFFFA..0xFFFF).
void GotoStage(int target);
// Puts the progress and the table back to their state at program start.
void ResetProgress();

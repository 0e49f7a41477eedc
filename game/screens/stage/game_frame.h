// The stage frame: creates the hero, runs the stage's object script, starts
// its track and palette, and rules the stage: play, the hint box that the
// assistant sign opens, the pause menu on Escape, the stage end with its bonus
// and the change to the world map, and the game-over screen. Its Draw is the
// status display (game_frame_draw.cpp).
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "engine/2d/frame_2d.h"
#include "game/actors/hero/player.h"

enum StageMode {
  SM_PLAY = 0,
  SM_HALTED_FAIL = 1,     // only the tick count and the camera move
  SM_HALTED_SUCCESS = 2,
  SM_HINT_OPENING = 3,    // the hint box opens, kHintBoxTicks ticks
  SM_HINT_SHOWN = 4,      // until button A is pressed
  SM_HINT_CLOSING = 5,    // the box closes, kHintBoxTicks ticks
  SM_GAME_OVER = 6,
};

class CGameFrame : public C2dFrame {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void Update() override;
  // Opens the pause menu on Escape, read from the keyboard; also while paused.
  void PostUpdate() override;
  void Draw() override;

  // Entries of the pause menu: 4 when the map point the stage was entered
  // from has been cleared before, else 3.
  int MenuEntries() const;
  // The hero's hit points and power as the status display and the bonus read
  // them: 0 without a hero.
  int32_t HeroHp() const;
  int32_t HeroPower() const;

  int32_t mode = SM_PLAY;
  int32_t hintId = 0;
  int32_t stageEnding = 0;
  int32_t menuOpen = 0;
  int32_t menuSelection = 0;
  int32_t endTimer = 0;
  int32_t noPowerTimer = 0;
  int32_t modeTimer = 0;
  // The hero, owned by the context; reads null once it is gone.
  ActorRef<CPlayer> player;

 private:
  void UpdateMenu();
  void UpdateMode();
  void DrawResultScreen();
  void DrawStatus() const;
  void DrawBanner() const;
  void DrawMode() const;
};

// Ticks in which a stage frame updated its actors, over the whole run; every
// 100th starts the track again when it has ended. Wraps to 0 at a multiple of
// 100 instead of overflowing.
extern int32_t cdPollTicks;

// The stage-end bonus of hit points, gems and coins, saturated to int32.
int32_t StageBonus(int32_t hp, int32_t gems, int32_t coins);
// The world map that a stage of the stage table returns to.
const char* StageWorldMap(int32_t stage);

constexpr int32_t kStageEndTicks = 700;
constexpr int32_t kHintBoxTicks = 19;
constexpr int32_t kGameOverTicks = 500;
constexpr int32_t kNoPowerTicks = 100;
constexpr int32_t kGameOverTrack = 16;

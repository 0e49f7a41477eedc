// The star-coin game, the mini game of world 3 ("mini3"): star coins and
// bombs fall while a countdown of 30 steps runs; the hero catches the coins
// and keeps out from under the bombs. One life when every coin was caught.
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "game/actors/minigames/mini3_player.h"
#include "game/screens/minigames/mini_frame.h"

// The star-coin frame's own states.
enum StarCoinState {
  STAR_TIME_UP = CS_PAUSE,   // the countdown is over: the end after 100 ticks
  STAR_HERO_DOWN = CS_LOST,  // a bomb knocked the hero down: the end after 100 ticks, nothing caught
};

// Messages to the star-coin frame (the numbers of FM_FAIL and FM_STAGE_CLEAR).
enum StarCoinMessage {
  STAR_COIN_CAUGHT = 1,  // from a star coin
  STAR_DOWN = 2,         // from the hero
};

constexpr int32_t kStarCountdown = 30;
constexpr int32_t kStarStepTicks = 15;   // a step when the timer passes it: every 16 ticks

class CMiniFrame3 : public CCountdownFrame {
 public:
  CMiniFrame3();
  CObject* CreateObject() const override;
  void Init() override;
  // The rules first, so that the objects made this tick move in it.
  void Update() override;
  // Coins caught and the hero down, in every state.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // One life when every coin made was caught.
  int32_t Reward() const override;
  const MiniGameInfo& Info() const override;

  ActorRef<CMini3Player> player;
  int32_t caught = 0;
  int32_t spawned = 0;

 protected:
  // Coins and bombs fall while the countdown runs.
  void UpdatePlay() override;
  // The coins caught: a hero knocked down has caught nothing.
  int32_t& ResultCount() override { return caught; }
  void DrawStatus() override;
  void DrawEndFirst() override;

 private:
  void Drop(const char* scriptName);
};

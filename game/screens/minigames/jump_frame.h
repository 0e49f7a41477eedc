// The jump game, the mini game of world 4 ("mini4"): the hero climbs a tall
// tower by jumping, past flies and nails that the level script places, to a
// goal box near the top before a countdown of 180 steps runs out. One life
// when the goal is reached in time.
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "game/actors/minigames/mini4_player.h"
#include "game/screens/minigames/mini_frame.h"

// The jump frame's own states.
enum JumpState {
  JUMP_GOAL = CS_PAUSE,  // the top reached: the end after 100 ticks
  JUMP_LOST = CS_LOST,   // the hero down or the time up: the end after 100 ticks
};

// Messages to the jump frame (the numbers of FM_FAIL and FM_STAGE_CLEAR),
// heard only in MS_PLAY.
enum JumpMessage {
  JUMP_REACHED_GOAL = 1,
  JUMP_HERO_DOWN = 2,
};

constexpr int32_t kJumpCountdown = 180;
constexpr int32_t kJumpStepTicks = 30;  // a step when the timer passes it: every 31 ticks

class CMiniFrame4 : public CCountdownFrame {
 public:
  CMiniFrame4();
  CObject* CreateObject() const override;
  // The hero, the camera on it, then the level script's flies and nails.
  void Init() override;
  // The actors first, then the rules.
  void Update() override;
  // The goal and the hero down, heard only in MS_PLAY.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // One life while the countdown has not run out.
  int32_t Reward() const override;
  const MiniGameInfo& Info() const override;

  ActorRef<CMini4Player> player;

 protected:
  // The time left: a lost game has none, also when the hero fell with time
  // to spare.
  int32_t& ResultCount() override { return countdown; }
  void DrawStatus() override;
};

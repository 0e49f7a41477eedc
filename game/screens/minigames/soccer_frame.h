// The soccer game, the mini game of world 1 ("mini1"): the player kicks a
// ball along a lane crossed by three barriers moving down the screen; a ball
// that reaches the goal scores and a new round begins, a ball that touches a
// barrier ends the game, and every goal makes the barriers faster.
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "game/actors/minigames/soccer_actors.h"
#include "game/screens/minigames/mini_frame.h"

// The soccer frame's own states.
enum SoccerState {
  SOCCER_ROLLING = 1,  // the ball is on its way
  SOCCER_GOAL = 2,     // a goal was scored: a new round on A, B or after 200 ticks
};

// The clock's seconds (60 updates each) and the limits on them.
constexpr int32_t kSoccerSecondTicks = 60;
constexpr int32_t kSoccerClockStart = 30;
constexpr int32_t kSoccerKickSeconds = 10;   // more without a kick forfeits the game
constexpr int32_t kSoccerRoundSeconds = 30;  // more in one round ends the game

class CMiniFrame1 : public CMiniFrame {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Update() override;
  // FM_SUCCESS from the goal, FM_FAIL from a barrier, in every state.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  int32_t Reward() const override;
  const MiniGameInfo& Info() const override;
  // The medal frame of the end screen.
  int32_t Medal() const;

  int32_t goals = 0;
  ActorRef<CBall> ball;
  ActorRef<CPost> post;
  ActorRef<CBoard> board;
  ActorRef<CKeep> keeps[3];
  int32_t totalSeconds = 0;  // the clock shows 30 minus it
  int32_t roundSeconds = 0;

 protected:
  void DrawStatus() override;
  void DrawResults() override;

 private:
  void UpdateKick();
  void UpdateAfterGoal();
  void TellBoard(int32_t code);
};

// Soccer updates since the last visit began; the clock steps on multiples of 60.
extern int32_t soccerTicks;

// The soccer counters that outlive a visit back at their program-start values
// (for tests: the game itself never resets the barriers' count).
void ResetSoccerCounters();

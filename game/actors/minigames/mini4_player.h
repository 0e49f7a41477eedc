// The jump game's hero: it climbs the tower by jumping, bounces on the flies
// it lands on, is knocked down by a nail or a fly's side, and stops in the goal
// box near the top.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"
#include "game/actors/minigames/mini_jumper.h"

class CController;

// States beyond the walk and the jump (mini_jumper.h).
enum Mini4PlayerState {
  M4_GOAL = 7,        // in the goal box; tells the frame after 50 ticks
  M4_HIT = JS_HIT,    // knocked off
  M4_DOWN = JS_DOWN,  // on the ground; tells the frame at 50 ticks, gone at 80
};

// Events to the hero, sent by the obstacle touching it (a = b = c = 0).
enum Mini4PlayerEvent {
  M4_FLY = 1,   // a bounce from above, else a hit
  M4_NAIL = 2,  // always a hit
};

constexpr float kMini4StartX = 304.0f;
constexpr float kMini4StartY = 3167.0f;
// The goal box, bounds excluded.
constexpr float kGoalLeft = 250.0f;
constexpr float kGoalRight = 350.0f;
constexpr float kGoalTop = 180.0f;
constexpr float kGoalBottom = 270.0f;
constexpr int32_t kMini4GoalTicks = 50;   // the messages start after these
constexpr int32_t kMini4DownTicks = 50;
constexpr int32_t kMini4GoneTicks = 80;

// A game actor whose hit points nothing reads or writes.
class CMini4Player : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // The flies' and the nails' touches; the game actor's handling is not used.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;

  int32_t jumpPower = 0;
  CController* controller = nullptr;  // the controller it reads; null reads nothing

 private:
  void Touched(const C2dActor* fly);
  void Hit();
};

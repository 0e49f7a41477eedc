// The soccer game's actors: the ball the player kicks along the lane, the
// three barriers that sweep down across it, the goal at its end, and the
// board that shows how the round stands. None of them is a game actor.
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"

// Events the soccer frame and actors send (a = b = c = 0).
enum SoccerBallEvent {
  BALL_NEW_ROUND = 0,  // from the frame: back to the start, at rest
  BALL_KICK = 1,       // from the frame
  BALL_BLOCKED = 2,    // from the barrier it touched
  BALL_SCORED = 3,     // from the goal it reached
};
enum SoccerBoardEvent {
  BOARD_WAIT = 0,
  BOARD_KICK = 1,
  BOARD_GOAL = 2,
  BOARD_BLOCKED = 3,
};
// The goal and the first barrier take code 0 from the frame: a new round.
constexpr int32_t kSoccerNewRound = 0;

enum SoccerBallState { BALL_AT_REST = 0, BALL_ROLLING = 1, BALL_STOPPED = 2, BALL_IN_GOAL = 3 };

// Goals of this visit, shared by the frame and the barriers: each makes the
// barriers faster.
extern int32_t soccerGoals;

class CBall : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
};

class CKeep : public C2dActor {
 public:
  CObject* CreateObject() const override;
  // Takes its place in the band from keepIndex, then advances it.
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;

  // The number of the barrier being made, 0, 1, 2, 0, ... over the whole run.
  static int32_t keepIndex;
};

class CPost : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
};

class CBoard : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
};

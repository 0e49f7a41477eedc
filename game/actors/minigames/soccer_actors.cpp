/*
 * Drives the soccer round through events. The frame kicks the ball, and the ball rolls along the
 * lane under a push that changes with stateTicks; on each tick the barriers and the goal ask
 * TouchingHero which actor touches them and send it the ball's events. A barrier that touches the
 * ball stops it and tells the frame FM_FAIL; the goal tells the frame FM_SUCCESS, hides the ball
 * and shows its scored picture. soccerGoals, shared with the frame, speeds up the barriers, and
 * keepIndex spaces them as they are made. The board only switches pictures on the frame's events.
 */
#include "game/actors/minigames/soccer_actors.h"

#include <new>

#include "game/actors/base/actor_physics.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/furniture/decorations.h"
#include "game/actors/minigames/mini_actor.h"
#include "game/screens/progress/frame_message.h"

// Makes the four classes known by these names.
static const RegisterActor<CBall> kRegBall("ball");
static const RegisterActor<CKeep> kRegKeep("keep");
static const RegisterActor<CPost> kRegPost("post");
static const RegisterActor<CBoard> kRegBoard("board");

// Starts at 0; nothing in this file changes it.
int32_t soccerGoals = 0;
// 0 at the start of the run; each CKeep::Init takes the next value.
int32_t CKeep::keepIndex = 0;

namespace {

constexpr const char* kSpr = "mini1.spr";
constexpr const char* kAct = "mini1.act";

constexpr float kBallStartX = 16.0f;
constexpr float kBallStartY = 159.0f;
// The kick's first speed; the rolling push adds to it on each tick.
constexpr float kKickSpeed = 1.0f;
constexpr int32_t kBarrierCount = 3;
constexpr float kBarrierX = 448.0f;
constexpr float kBarrierFirstY = 95.0f;
// Barriers 0, 1 and 2 start at y 95, 295 and 495.
constexpr float kBarrierSpacing = 200.0f;
// The barriers cycle through a band 600 pixels high.
constexpr float kBarrierBand = 600.0f;

// Actions of "mini1.act" by number.
enum SoccerAction {
  ACT_BALL = 0,
  ACT_BALL_ROLLING = 1,
  ACT_BARRIER = 2,
  ACT_GOAL = 3,
  ACT_GOAL_SCORED = 4,
  ACT_BOARD_WAIT = 5,
  ACT_BOARD_KICK = 6,
  ACT_BOARD_GOAL = 7,
  ACT_BOARD_BLOCKED = 8,
};

}  // namespace

CObject* CBall::CreateObject() const { return new (std::nothrow) CBall; }

void CBall::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, kSpr, kAct, 28.0f, 28.0f, kBallStartX, kBallStartY);
  SetAction(ACT_BALL, 3, PM_ONCE, 0);
  SetState(BALL_AT_REST);
}

bool CBall::Update() {
  switch (state) {
    case BALL_AT_REST:
      MoveHorizontal(this);
      ApplyGravity(this);
      break;
    case BALL_ROLLING:
      // The kick's push fades; the lane's friction works against it.
      vx += stateTicks < 10 ? 0.3f : stateTicks < 30 ? 0.4f : 0.2f;
      MoveHorizontal(this);
      ApplyGravity(this);
      break;
    case BALL_STOPPED:
      // Bounced back off a barrier: out of the picture, through the ground.
      x -= 2.0f;
      vy += 1.0f;
      y += vy;
      break;
    case BALL_IN_GOAL:
      // Hidden but still updated; BALL_NEW_ROUND shows it again.
      hidden = 1;
      break;
    default:
      break;
  }
  Animate();
  return true;
}

void CBall::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case BALL_NEW_ROUND:
      x = kBallStartX;
      y = kBallStartY;
      SetAction(ACT_BALL, 3, PM_ONCE, 0);
      SetState(BALL_AT_REST);
      hidden = 0;
      break;
    case BALL_KICK:
      vx = kKickSpeed;
      SetState(BALL_ROLLING);
      SetAction(ACT_BALL_ROLLING, 3, PM_ONCE, 0);
      break;
    case BALL_BLOCKED:
      SetState(BALL_STOPPED);
      break;
    case BALL_SCORED:
      SetState(BALL_IN_GOAL);
      break;
    default:
      break;
  }
}

CObject* CKeep::CreateObject() const { return new (std::nothrow) CKeep; }

void CKeep::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, kSpr, kAct, 60.0f, 100.0f, kBarrierX,
                 kBarrierFirstY + kBarrierSpacing * static_cast<float>(keepIndex));
  // Wraps 2 back to 0, so a fourth barrier would take the first one's place.
  keepIndex = keepIndex >= kBarrierCount - 1 ? 0 : keepIndex + 1;
  SetStillFrame(ACT_BARRIER, 0);
  SetState(0);
}

bool CKeep::Update() {
  if (state == 0) {
    // Faster with every goal of the visit, in every state of the frame.
    y += 0.6f * static_cast<float>(soccerGoals) + 1.8f;
    // Past 600 it restarts at y 0, not at the overshoot.
    if (y > kBarrierBand) y = 0.0f;
    // The barrier stays in state 0 after a block, so it sends BALL_BLOCKED and FM_FAIL on every
    // tick the touch lasts.
    if (C2dActor* ball = TouchingHero(this)) {
      ball->OnEvent(this, BALL_BLOCKED, 0, 0, 0);
      TellFrame(this, FM_FAIL);
    }
  }
  Animate();
  return true;
}

// Code 0 puts the barrier in state 0 without moving it.
void CKeep::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) { RestartOnCodeZero(this, code); }

CObject* CPost::CreateObject() const { return new (std::nothrow) CPost; }

void CPost::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, kSpr, kAct, 69.0f, 64.0f, 560.0f, 415.0f);
  // No ticks per frame: a picture that never steps.
  SetAction(ACT_GOAL, 0, PM_ONCE, 0);
  SetState(0);
}

bool CPost::Update() {
  if (state == 0) {
    if (C2dActor* ball = TouchingHero(this)) {
      TellFrame(this, FM_SUCCESS);
      ball->OnEvent(this, BALL_SCORED, 0, 0, 0);
      // State 1 ends the goal checks until kSoccerNewRound, so each goal is told once.
      SetState(1);
      SetAction(ACT_GOAL_SCORED, 3, PM_ONCE, 0);
    }
  }
  Animate();
  return true;
}

void CPost::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (code != kSoccerNewRound) return;
  SetAction(ACT_GOAL, 0, PM_ONCE, 0);
  SetState(0);
}

CObject* CBoard::CreateObject() const { return new (std::nothrow) CBoard; }

void CBoard::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, kSpr, kAct, 32.0f, 32.0f, 208.0f, 95.0f);
  SetStillFrame(ACT_BOARD_WAIT, 0);
  state = 0;
  stateTicks = 0;
}

bool CBoard::Update() { return CStageEffect::AnimateOnly(this); }

// Wait and kick are still frames; goal and blocked are animations that play once.
void CBoard::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case BOARD_WAIT:
      SetStillFrame(ACT_BOARD_WAIT, 0);
      break;
    case BOARD_KICK:
      SetStillFrame(ACT_BOARD_KICK, 0);
      break;
    case BOARD_GOAL:
      SetAction(ACT_BOARD_GOAL, 3, PM_ONCE, 0);
      break;
    case BOARD_BLOCKED:
      SetAction(ACT_BOARD_BLOCKED, 3, PM_ONCE, 0);
      break;
    default:
      break;
  }
}

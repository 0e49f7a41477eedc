/*
 * Runs the basketball hero as a state machine. Update calls UpdateState, which reads the pad and
 * moves between the Mini2PlayerState states through SetState; Update then reports a fall below the
 * picture and moves, drops and animates the hero. SetState picks the animation from kLooks and
 * sets that state's speed, sound or jump power before the base class records the state. A take-off
 * counts jumpPower up while A is held, and the rise turns that count into a faster upward speed.
 * The throwing states call Release at one fixed tick, which hands the ball its throw event and
 * places it at the hand; the frame's kMini2NextThrow event puts the hero back at the start.
 */
#include "game/actors/minigames/mini2_player.h"

#include <new>

#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/minigames/basket_actors.h"
#include "game/actors/minigames/mini_actor.h"
#include "game/screens/progress/frame_message.h"

// Makes the class known by the name "mini2player".
static const RegisterActor<CMini2Player> kRegMini2Player("mini2player");

namespace {

// One row per state: the action of "zibbo.act", the ticks each frame is shown, and whether it
// loops or plays once.
struct StateLook {
  int32_t action;
  int32_t ticksPerFrame;
  int32_t playMode;
};

// The hero's animation of "zibbo.act" by state (0..10).
constexpr StateLook kLooks[] = {
    {13, 3, PM_LOOP},  // stand with the ball
    {15, 2, PM_LOOP},  // walk with the ball
    {17, 3, PM_LOOP},  // rise
    {19, 3, PM_LOOP},  // fall
    {20, 3, PM_ONCE},  // land
    {32, 3, PM_ONCE},  // throw in the air
    {14, 3, PM_ONCE},  // throw standing
    {0, 3, PM_LOOP},   // stand, ball thrown
    {6, 3, PM_LOOP},   // fall, ball thrown
    {7, 3, PM_ONCE},   // land, ball thrown
    {16, 3, PM_ONCE},  // take-off
};
// Eleven rows; SetState keeps the current animation for a state outside 0..10.
constexpr int32_t kLookCount = static_cast<int32_t>(sizeof kLooks / sizeof kLooks[0]);

// The rise starts at vy = -5.5 - jumpPower, with upward as negative y; for example, a jumpPower of
// 4 gives vy = -9.5.
constexpr float kJumpSpeed = 5.5f;
// Update tells the frame FM_FAIL on each tick the hero's y stays past this.
constexpr float kLostY = 700.0f;

}  // namespace

// A failed allocation gives null rather than throwing.
CObject* CMini2Player::CreateObject() const { return new (std::nothrow) CMini2Player; }

void CMini2Player::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, "zibbo.spr", "zibbo.act", 34.0f, 34.0f, kMini2StartX, kMini2StartY);
  // Facing 1 is right, as PushHero sets it for a push to the right.
  facing = mirrored = 1;
  SetState(M2_STAND);
}

void CMini2Player::SetState(int32_t s) {
  // A state outside the table still gets the extras below and the base SetState.
  if (s >= 0 && s < kLookCount) SetAction(kLooks[s].action, kLooks[s].ticksPerFrame, kLooks[s].playMode, 0);
  switch (s) {
    case M2_RISE:
      vy = -kJumpSpeed - static_cast<float>(jumpPower);
      airborne = true;
      break;
    case M2_FALL:
      airborne = true;
      break;
    case M2_AIR_THROW:
    case M2_THROW:
      PlayWave("throw.wav");
      break;
    case M2_STAND_EMPTY:
      // Standing after a throw: any walking speed is dropped.
      vx = 0.0f;
      break;
    case M2_TAKE_OFF:
      // The take-off starts from still and counts its power from 0.
      vx = 0.0f;
      jumpPower = 0;
      PlayWave("jump.wav");
      break;
    default:
      break;
  }
  C2dActor::SetState(s);
}

void CMini2Player::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  // The frame's next-throw code resets the place, facing and state; the ball reference is left as
  // it is.
  if (code != kMini2NextThrow) return;
  facing = mirrored = 1;
  x = kMini2StartX;
  y = kMini2StartY;
  SetState(M2_STAND);
}

bool CMini2Player::Update() {
  // The state logic runs before the move, so speeds set this tick act at once; the lost check
  // reads y from the previous tick's move.
  UpdateState();
  if (y > kLostY) TellFrame(this, FM_FAIL);
  MoveHorizontal(this);
  ApplyGravity(this);
  Animate();
  return true;
}

// Each step in order; a later state change overrides an earlier one.
void CMini2Player::UpdateState() {
  // It may be null; the pad helpers then read nothing pressed.
  const CController* pad = controller;
  switch (state) {
    case M2_STAND:
      if (airborne) SetState(M2_FALL);
      if (vx != 0.0f) SetState(M2_WALK);
      // When A and B are both pressed, the throw wins, because the later SetState overrides.
      if (PadPressed(pad, PB_A)) SetState(M2_TAKE_OFF);
      if (PadPressed(pad, PB_B)) SetState(M2_THROW);
      // The push is 2 from standing and 1 while walking; its change of vx shows in the next tick's
      // checks.
      PushHero(this, pad, 2.0f, false);
      // Past the white line a throw is forced, whatever A or B chose.
      if (x > kWhiteLineX) SetState(M2_THROW);
      break;
    case M2_WALK:
      if (airborne) SetState(M2_FALL);
      if (vx == 0.0f) SetState(M2_STAND);
      if (PadPressed(pad, PB_A)) SetState(M2_TAKE_OFF);
      if (PadPressed(pad, PB_B)) SetState(M2_THROW);
      // Neither direction leaves the speed to friction.
      PushHero(this, pad, 1.0f, false);
      if (x > kWhiteLineX) SetState(M2_THROW);
      break;
    case M2_TAKE_OFF:
      vy = 0.0f;
      // Power grows by 1 on each tick below 6 while A is not up; releasing A or reaching tick 6
      // starts the rise.
      if (stateTicks < 6 && !PadButtonUp(pad, PB_A)) {
        ++jumpPower;
      } else {
        SetState(M2_RISE);
      }
      // If the take-off animation ends first, the rise also starts; SetState(M2_RISE) can then run
      // twice in one tick with the same jumpPower.
      if (animDone) SetState(M2_RISE);
      break;
    case M2_RISE:
      // Once vy turns positive the state becomes a fall, but the fall steps run this tick in
      // either case.
      if (vy > 0.0f) SetState(M2_FALL);
      Fall();
      break;
    case M2_FALL:
      Fall();
      break;
    case M2_LAND:
      if (PadPressed(pad, PB_A)) SetState(M2_TAKE_OFF);
      if (animDone) SetState(M2_STAND);
      break;
    case M2_AIR_THROW:
      PushHero(this, pad, 1.5f, false);
      // The ball leaves on exactly one tick: 18 in the air, 14 when standing.
      if (stateTicks == kAirThrowReleaseTick) Release();
      if (animDone) SetState(M2_FALL_EMPTY);
      break;
    case M2_THROW:
      if (stateTicks == kThrowReleaseTick) Release();
      if (animDone) SetState(M2_STAND_EMPTY);
      break;
    case M2_FALL_EMPTY:
      // After the throw the hero can still be steered in the air, and it stops sideways when no
      // direction is held.
      PushHero(this, pad, 1.5f, true);
      if (!airborne) {
        PlayWave("step.wav");
        SetState(M2_LAND_EMPTY);
      }
      break;
    case M2_LAND_EMPTY:
      if (animDone) SetState(M2_STAND_EMPTY);
      break;
    default:
      break;
  }
}

// The steps of a fall with the ball (also run by a rise in the same tick).
void CMini2Player::Fall() {
  PushHero(this, controller, 1.5f, true);
  // A landing in the same tick overrides this throw.
  if (PadPressed(controller, PB_B)) SetState(M2_AIR_THROW);
  if (!airborne) {
    PlayWave("step.wav");
    SetState(M2_LAND);
  }
}

// The ball leaves the hand from the first point of this tick's animation
// frame, mirrored for a hero facing right.
void CMini2Player::Release() {
  // For example, a hand point of (10, -20) with the hero at (100, 400) facing right places the
  // ball at (90, 384).
  const HandPoint hand = FirstPoint(*this);
  const int32_t dx = facing != 0 ? -hand.x : hand.x;
  CBall2* thrown = ball.Get();
  // With no ball nothing is thrown, although the hand point has already been read.
  if (!thrown) return;
  thrown->OnEvent(this, BALL2_THROWN, facing, 0, 0);
  thrown->Place(TruncToInt(x + static_cast<float>(dx)), TruncToInt(y + static_cast<float>(hand.y) + 4.0f), facing, 0,
                0);
}

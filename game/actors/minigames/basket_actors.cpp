/*
 * Runs the basketball mini-game's ball and basket. The ball follows the first point of the hero's
 * current frame until the hero's BALL2_THROWN event sends it flying. The basket bobs up and down
 * and tests the ball against its frame's net and rim boxes on every tick, telling the ball
 * BALL2_IN_NET or BALL2_ON_RIM and the frame success or failure. The ball accepts those two events
 * only while flying. The frame's BALL2_BACK returns the ball to the hand.
 */
#include "game/actors/minigames/basket_actors.h"

#include <new>

#include "engine/res/act.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/minigames/mini2_player.h"
#include "game/actors/minigames/mini_actor.h"
#include "game/screens/progress/frame_message.h"

static const RegisterActor<CBall2> kRegBall2("ball2");
static const RegisterActor<CBasket> kRegBasket("basket");

namespace {

constexpr const char* kSpr = "mini2.spr";
constexpr const char* kAct = "mini2.act";

enum BasketAction { ACT_BALL_HELD = 1, ACT_BALL_FLYING = 2, ACT_BASKET = 3 };

constexpr float kThrowSpeed = 6.0f;
constexpr float kThrowRise = -5.0f;
constexpr float kBounce = -3.0f;
// A ball thrown to the right turns back left past here.
constexpr float kTurnBackX = 600.0f;
// Below this the ball has left the court.
constexpr float kLostY = 700.0f;
// A miss is reported this long after the ball came to the floor.
constexpr int32_t kMissTicks = 100;
// The ball's box is shrunk by this much on every side for the basket's test.
constexpr float kBallInset = 10.0f;

}  // namespace

HandPoint FirstPoint(const C2dActor& actor) {
  const ActionFrame* frame = actor.CurrentActionFrame();
  if (!frame) return HandPoint{};
  // The spawn box's first two values serve as the hand point.
  return HandPoint{frame->spawnBox[0], frame->spawnBox[1]};
}

CObject* CBall2::CreateObject() const { return new (std::nothrow) CBall2; }

void CBall2::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, kSpr, kAct, 34.0f, 34.0f, kMini2StartX, kMini2StartY);
  SetStillFrame(ACT_BALL_HELD, 0);
  SetState(BALL2_IN_HAND);
  vy = 0.0f;
  depth = 0.0f;
}

void CBall2::FollowHand() {
  const CMini2Player* hero = player.Get();
  if (!hero) return;
  const HandPoint hand = FirstPoint(*hero);
  // Facing nonzero subtracts the hand offset and mirrors the sprite. For example, hero x 300 and
  // hand.x 20 put the ball at 280, and 4 pixels below the hand.
  if (hero->facing != 0) {
    x = hero->x - static_cast<float>(hand.x);
    mirrored = 1;
  } else {
    x = hero->x + static_cast<float>(hand.x);
    mirrored = 0;
  }
  y = hero->y + static_cast<float>(hand.y) + 4.0f;
}

bool CBall2::Update() {
  switch (state) {
    case BALL2_IN_HAND:
      FollowHand();
      break;
    case BALL2_FLYING:
      // vx is set again from facing on every tick. Once x passes 600, facing 0 turns the ball back
      // left at -6.
      vx = facing == 0 ? -kThrowSpeed : kThrowSpeed;
      if (x > kTurnBackX) facing = 0;
      MoveHorizontal(this);
      ApplyGravity(this);
      if (y > kLostY) TellFrame(this, FM_FAIL);
      // A landing bounces the ball up at -3 and sets airborne again, so gravity keeps acting while
      // it sits in BALL2_ON_FLOOR.
      if (!airborne) {
        airborne = true;
        vy = kBounce;
        SetState(BALL2_ON_FLOOR);
      }
      break;
    case BALL2_THROUGH_NET:
      ApplyGravity(this);
      break;
    case BALL2_OFF_RIM:
      // In front of the basket until the next throw.
      depth = 5.0f;
      vx = -2.0f;
      MoveHorizontal(this);
      ApplyGravity(this);
      if (!airborne) {
        airborne = true;
        vy = kBounce;
        SetState(BALL2_ON_FLOOR);
      } else if (stateTicks == kMissTicks) {
        TellFrame(this, FM_FAIL);
      }
      break;
    case BALL2_ON_FLOOR:
      if (stateTicks == kMissTicks) TellFrame(this, FM_FAIL);
      ApplyGravity(this);
      MoveHorizontal(this);
      break;
    default:
      break;
  }
  Animate();
  return true;
}

void CBall2::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case BALL2_BACK:
      x = kMini2StartX;
      y = kMini2StartY;
      depth = 0.0f;
      SetStillFrame(ACT_BALL_HELD, 0);
      SetState(BALL2_IN_HAND);
      break;
    case BALL2_THROWN:
      // The hero's facing sets both the flight direction and the mirroring.
      facing = mirrored = a;
      vy = kThrowRise;
      airborne = true;
      SetState(BALL2_FLYING);
      SetAction(ACT_BALL_FLYING, 3, PM_ONCE, 0);
      break;
    case BALL2_IN_NET:
      // Only a flying ball reacts, so repeated overlaps with the net on later ticks leave its
      // state alone.
      if (state != BALL2_FLYING) break;
      vy = 0.0f;
      SetState(BALL2_THROUGH_NET);
      break;
    case BALL2_ON_RIM:
      if (state != BALL2_FLYING) break;
      vy = kBounce;
      SetState(BALL2_OFF_RIM);
      break;
    default:
      break;
  }
}

CObject* CBasket::CreateObject() const { return new (std::nothrow) CBasket; }

void CBasket::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, kSpr, kAct, 34.0f, 34.0f, 581.0f, 223.0f);
  SetStillFrame(ACT_BASKET, 0);
  SetState(0);
}

bool CBasket::Update() {
  // Down and up a pixel a tick; stateTicks is this tick's before Animate.
  if (state == 0) {
    y += 1.0f;
    if (stateTicks > kBasketTurnTicks) SetState(1);
  } else if (state == 1) {
    y -= 1.0f;
    if (stateTicks > kBasketTurnTicks) SetState(0);
  }
  TestBall();
  Animate();
  return true;
}

// The net (the frame's second box) is tested before the rim (its first), on
// every tick: the frame ignores the reports it does not want.
void CBasket::TestBall() {
  C2dActor* target = ball.Get();
  const ActionFrame* frame = CurrentActionFrame();
  if (!target || !frame) return;
  // Shrinks the ball's box by 10 on each side. For example, x 100 and width 34 give left 100 - 17
  // + 10 = 93 and right 117 - 10 = 107. The box's bottom edge is at y.
  const float left = target->x - target->width / 2.0f + kBallInset;
  const float right = target->x + target->width / 2.0f - kBallInset;
  const float top = target->y - target->height + kBallInset;
  const float bottom = target->y - kBallInset;
  // Box entries 0 to 3 are left, top, right and bottom offsets from the basket's position.
  // Touching edges count as a hit.
  auto hits = [&](const int32_t box[4]) {
    return left <= x + static_cast<float>(box[2]) && right >= x + static_cast<float>(box[0]) &&
           top <= y + static_cast<float>(box[3]) && bottom >= y + static_cast<float>(box[1]);
  };
  // The rim box is tested only when the net box misses, so one tick sends at most one report.
  if (hits(frame->hitBox)) {
    target->OnEvent(this, BALL2_IN_NET, 0, 0, 0);
    TellFrame(this, FM_SUCCESS);
  } else if (hits(frame->spawnBox)) {
    target->OnEvent(this, BALL2_ON_RIM, 0, 0, 0);
    TellFrame(this, FM_FAIL);
  }
}

// Restarts the mini-game when the event code is zero.
void CBasket::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) { RestartOnCodeZero(this, code); }

#include "game/actors/minigames/mini4_player.h"

#include <new>

#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/minigames/mini_actor.h"
#include "game/actors/base/part.h"
#include "game/screens/progress/frame_message.h"

static const RegisterActor<CMini4Player> kRegMini4Player("mini4player");

namespace {

// "jump.wav" when the take-off ends; standing and walking fall off ledges;
// knocked off with action 50 looped.
constexpr JumperRules kRules{true, false, 50, PM_LOOP};
// The frame hears "goal" and "down" as the numbers of FM_FAIL and FM_STAGE_CLEAR.
constexpr int32_t kGoalMessage = FM_FAIL;
constexpr int32_t kDownMessage = FM_STAGE_CLEAR;
// A bounce needs the hero within 35 pixels of the fly's centre and its feet
// above the fly's feet + 4.
constexpr int32_t kBounceReach = 35;
constexpr double kBounceDepth = 4.0;
constexpr int32_t kFlashPart = 0;
constexpr int32_t kDeathPart = 8;

}  // namespace

CObject* CMini4Player::CreateObject() const { return new (std::nothrow) CMini4Player; }

// The 2D actor's set-up, not the game actor's: the hit points stay as made.
void CMini4Player::Init() { StartJumper(this, 34.0f, 34.0f, kMini4StartX, kMini4StartY); }

void CMini4Player::SetState(int32_t s) {
  if (s == M4_GOAL) {
    SetAction(28, 3, PM_ONCE, 0);
    vx = 0.0f;
    PlayWave("nextstg.wav");
  }
  SetJumperState(this, s, &jumpPower, kRules);
}

void CMini4Player::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (state == M4_HIT || state == M4_DOWN) return;
  switch (code) {
    case M4_FLY:
      // Without a 2D sender there is no fly to measure against.
      if (const C2dActor* fly = dynamic_cast<const C2dActor*>(sender)) Touched(fly);
      break;
    case M4_NAIL:
      Hit();
      break;
    default:
      break;
  }
}

void CMini4Player::Touched(const C2dActor* fly) {
  const int32_t dx = TruncToInt(static_cast<double>(x - fly->x));
  const bool fromAbove = dx > -kBounceReach && dx < kBounceReach &&
                         static_cast<double>(y) < static_cast<double>(fly->y) + kBounceDepth;
  if (!fromAbove) {
    Hit();
    return;
  }
  // A bounce is a new take-off; nothing happens while one is under way.
  if (state == JS_TAKE_OFF) return;
  SetState(JS_TAKE_OFF);
  SpawnPart(this, kFlashPart, PART_ONCE_B, 0, 0);
  PlayWave("press.wav");
}

void CMini4Player::Hit() {
  PlayWave("zibbohit.wav");
  SetState(M4_HIT);
}

bool CMini4Player::Update() {
  if (!UpdateJumper(this, &jumpPower, controller, kRules)) {
    switch (state) {
      case M4_GOAL:
        if (stateTicks > kMini4GoalTicks) TellFrame(this, kGoalMessage);
        break;
      case M4_DOWN:
        if (stateTicks == kMini4DownTicks) {
          SpawnPart(this, kDeathPart, PART_ONCE_B, 0, 0);
          TellFrame(this, kDownMessage);
        }
        if (stateTicks == kMini4GoneTicks) hidden = 1;
        break;
      default:
        break;
    }
  }
  // The goal box counts in every state, also while hit or down.
  if (x > kGoalLeft && x < kGoalRight && y > kGoalTop && y < kGoalBottom && state != M4_GOAL) SetState(M4_GOAL);
  MoveJumper(this);
  return true;
}

#include "game/actors/minigames/mini3_player.h"

#include <new>

#include "game/actors/minigames/mini_actor.h"
#include "game/screens/progress/frame_message.h"

static const RegisterActor<CMini3Player> kRegMini3Player("mini3player");

namespace {

// "jump.wav" on the press; standing and walking never fall; thrown up by a
// bomb with action 25 once.
constexpr JumperRules kRules{false, true, 25, PM_ONCE};
// The frame hears "hero down" as the number of FM_STAGE_CLEAR.
constexpr int32_t kHeroDownMessage = FM_STAGE_CLEAR;

}  // namespace

CObject* CMini3Player::CreateObject() const { return new (std::nothrow) CMini3Player; }

void CMini3Player::Init() { StartJumper(this, 35.0f, 50.0f, kMini3StartX, kMini3StartY); }

// M3_STOPPED keeps the picture it had.
void CMini3Player::SetState(int32_t s) { SetJumperState(this, s, &jumpPower, kRules); }

void CMini3Player::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case M3_BOMB:
      if (state != M3_DOWN) SetState(M3_HIT);
      break;
    case M3_STOP:
      SetState(M3_STOPPED);
      break;
    default:
      break;
  }
}

bool CMini3Player::Update() {
  if (!UpdateJumper(this, &jumpPower, controller, kRules) && state == M3_DOWN && stateTicks == kMini3DownTicks) {
    TellFrame(this, kHeroDownMessage);
  }
  MoveJumper(this);
  return true;
}

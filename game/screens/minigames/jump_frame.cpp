/*
 * Runs the jump mini game on the shared countdown frame, which the constructor binds to
 * kJumpClock. Init makes the hero, points the camera at it and runs the level script before
 * starting the countdown in the help-box state. Update moves the actors before applying the
 * countdown rules. OnEvent turns the goal and a fall into the two pause states. The countdown is
 * also the result, so the reward depends on whether any of it is left.
 */
#include "game/screens/minigames/jump_frame.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/2d/view_2d.h"
#include "engine/res/script.h"

static const RegisterClass<CMiniFrame4> kRegMiniFrame4;

namespace {

// Mini game 3, returning to "theme4", playing "start.wav" when the help text comes up; only A
// closes the help box.
const MiniGameInfo kJumpGame = {
    3,
    "theme4",
    "start.wav",
    false,
    {"You can control the zibbo to go up to sky.", "The game will be over when you bump against",
     "the body of star shape. You should control", "height and timing of a jump to succeed", "in the game."},
};

// Running out of time loses the game.
constexpr CountdownRules kJumpClock = {kJumpCountdown, kJumpStepTicks, JUMP_LOST, "success.wav"};

}  // namespace

// The rules are a namespace constant, so the reference the base keeps stays valid for the frame's
// life.
CMiniFrame4::CMiniFrame4() : CCountdownFrame(kJumpClock) {}

CObject* CMiniFrame4::CreateObject() const { return new (std::nothrow) CMiniFrame4; }

const MiniGameInfo& CMiniFrame4::Info() const { return kJumpGame; }

void CMiniFrame4::Init() {
  C2dFrame::Init();
  player = MakeHero<CMini4Player>("mini4player");
  if (CMini4Player* hero = player.Get()) {
    // The view follows the hero only when both the hero and a C2dView exist.
    if (C2dView* camera = dynamic_cast<C2dView*>(view)) camera->SetTarget(hero);
  }
  if (C2dContext* tower = dynamic_cast<C2dContext*>(context)) {
    tower->RunScript(dynamic_cast<CScript*>(GetResOfType("script")));
  }
  StartScreen();
  StartCountdown();
}

void CMiniFrame4::Update() {
  C2dFrame::Update();
  // Unlike the star-coin game, the actors move before the rules, so a message sent during
  // C2dFrame::Update is acted on in the same tick.
  UpdateRules();
  AdvanceTimer();
}

void CMiniFrame4::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (state != MS_PLAY) return;
  switch (code) {
    case JUMP_REACHED_GOAL:
      // The countdown stays where it stood.
      state = JUMP_GOAL;
      timer = 0;
      break;
    case JUMP_HERO_DOWN:
      // A fall leaves the countdown alone for now; once the pause is over, UpdateRules sets it to
      // 0, so the game is lost even with time left.
      state = JUMP_LOST;
      timer = 0;
      break;
    default:
      break;
  }
}

// A goal in time keeps a non-zero countdown and wins one life; a time-up or a fall ends at 0.
int32_t CMiniFrame4::Reward() const { return countdown != 0 ? 1 : 0; }

void CMiniFrame4::DrawStatus() {
  // The countdown is also drawn during the help box, where it holds at 180; it disappears once the
  // countdown reaches 0.
  if (countdown > 0) DrawCountdown();
}

/*
 * Runs the basketball mini game on the shared mini-game frame. Init makes the ball, basket and
 * hero, links them to each other and starts in the help-box state. Update handles the help box,
 * the pauses after a made or missed shot and the end screen, while a clock of 60-tick seconds
 * counts up in every state but MS_END and ends the game past 30. OnEvent turns the actors' success
 * and fail messages into baskets and used chances; once the fifth chance is used the game heads
 * for MS_END. The drawing hooks show the time, balls left and baskets, then the count and medal.
 */
#include "game/screens/minigames/basket_frame.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "engine/res/spr.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/stage/number_draw.h"

static const RegisterClass<CMiniFrame2> kRegMiniFrame2;

// Init sets it to 0, so the very first Update is a multiple of 60 and counts a second at once.
int32_t basketTicks = 0;

namespace {

// Mini game 1, returning to "theme2", with no intro sound; B closes the help box as A does.
const MiniGameInfo kBasketball = {
    1,
    "theme2",
    nullptr,
    true,
    {"Basketball game", "You can control the zibbo to get a", "Successful shot to basket. Take care",
     "not to cross white line, or you may get", "disqualification. You have 5 chances."},
};

// "mini2.spr": frames 0..9 the digits of the baskets made, 10 a ball.
constexpr int kBallPicture = 10;

}  // namespace

CObject* CMiniFrame2::CreateObject() const { return new (std::nothrow) CMiniFrame2; }

const MiniGameInfo& CMiniFrame2::Info() const { return kBasketball; }

void CMiniFrame2::Init() {
  C2dFrame::Init();
  ball = MakeActor<CBall2>("ball2");
  basket = MakeActor<CBasket>("basket");
  player = MakeHero<CMini2Player>("mini2player");
  // Each link is set only when its owner was made: the hero and the hoop hold the ball, and the
  // ball holds the hero.
  if (CMini2Player* hero = player.Get()) hero->ball = ball.Get();
  if (CBasket* hoop = basket.Get()) hoop->ball = ball.Get();
  if (CBall2* thrown = ball.Get()) thrown->player = player.Get();
  StartScreen();
  state = MS_INTRO;
  timer = 0;
  basketTicks = 0;
  seconds = 0;
  baskets = 0;
  shotsLeft = kBasketShots;
  PlayWave("start.wav");
}

void CMiniFrame2::NextThrow() {
  // Both actors are told to get ready for the next throw, with no sender.
  if (CMini2Player* hero = player.Get()) hero->OnEvent(nullptr, kMini2NextThrow, 0, 0, 0);
  if (CBall2* thrown = ball.Get()) thrown->OnEvent(nullptr, BALL2_BACK, 0, 0, 0);
}

void CMiniFrame2::Update() {
  C2dFrame::Update();
  switch (state) {
    case MS_INTRO:
    case MS_HELP:
    case MS_HELP_CLOSING:
      seconds = 0;
      UpdateHelpBox();
      break;
    case BASKET_MADE:
      // A fresh press of A or B ends the pause early; otherwise play resumes on the 101st tick.
      if (MiniPressed(PB_A) || MiniPressed(PB_B) || timer > kBasketPauseTicks) {
        NextThrow();
        state = MS_PLAY;
      }
      break;
    case BASKET_MISSED:
      // A and B do not shorten this pause.
      if (timer > kBasketPauseTicks) {
        // A miss that used the last chance ends the game instead of giving another throw.
        if (shotsLeft == 0) {
          state = MS_END;
        } else {
          state = MS_PLAY;
          NextThrow();
        }
        timer = 0;
      }
      break;
    case MS_END:
      UpdateEnd();
      break;
    default:
      break;
  }
  if (state != MS_END) {
    // Each 60th update adds a second. SetFrameRate(60) in StartScreen makes that one second of
    // play.
    if (basketTicks % kBasketSecondTicks == 0) seconds = SaturateToInt32(int64_t{seconds} + 1);
    // Time runs out in any state of play, the result pauses too.
    if (seconds > kBasketSeconds) {
      state = MS_END;
      timer = 0;
    }
  }
  AdvanceTimer();
  // The counter wraps at a multiple of 60, so the every-60th cadence survives the wrap.
  basketTicks = NextMinuteTick(basketTicks);
}

void CMiniFrame2::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  // Messages are ignored during the pauses and the end screen, so one shot cannot be counted
  // twice.
  if (state == BASKET_MADE || state == BASKET_MISSED || state == MS_END) return;
  switch (code) {
    case FM_SUCCESS:
      PlayWave("success.wav");
      baskets = SaturateToInt32(int64_t{baskets} + 1);
      shotsLeft = SaturateToInt32(int64_t{shotsLeft} - 1);
      state = BASKET_MADE;
      timer = 0;
      // A made last shot skips the pause and goes straight to the end screen, whose timer was just
      // reset.
      if (shotsLeft == 0) state = MS_END;
      break;
    case FM_FAIL:
      PlayWave("fail.wav");
      shotsLeft = SaturateToInt32(int64_t{shotsLeft} - 1);
      state = BASKET_MISSED;
      timer = 0;
      break;
    default:
      break;
  }
}

int32_t CMiniFrame2::Reward() const {
  // With five chances, 4 or 5 baskets win 3 lives, 3 win 2, 2 win 1, and 0 or 1 win none.
  if (baskets >= 4) return 3;
  if (baskets == 3) return 2;
  if (baskets == 2) return 1;
  return 0;
}

// The same number picks the medal frame on the end screen.
int32_t CMiniFrame2::Medal() const { return Reward(); }

void CMiniFrame2::DrawStatus() {
  const CSpr* goodies = Goodies();
  // The clock is drawn only from MS_PLAY on, as 30 minus seconds: after 12 seconds it shows 18.
  if (state >= 0) DrawLargeNumberRight(500, 17, SaturateToInt32(int64_t{kBasketSeconds} - seconds), goodies);
  const CSpr* court = dynamic_cast<const CSpr*>(GetRes("mini2.spr"));
  if (!court) return;
  // One ball picture per chance left, 47 pixels apart: three left are drawn at x 20, 67 and 114.
  for (int32_t i = 0; i < shotsLeft; ++i) court->set.Draw(kBallPicture, 20 + 47 * i, 20);
  // Tens and units come from the sprite's digit frames: 3 baskets draws frames 0 and 3.
  court->set.Draw(baskets / 10, 256, 31);
  court->set.Draw(baskets % 10, 320, 31);
}

// The end sound plays before a held A moves the timer on.
void CMiniFrame2::DrawEndFirst() {
  // Only a visit with at least two baskets, which are the ones that win a life, hears the
  // final-score sound.
  if (timer == kEndSoundTick && baskets > 1) PlayWave("finscor.wav");
}

void CMiniFrame2::DrawResults() {
  // The basket count with its label, then the medal for the reward.
  DrawResultCount(baskets);
  DrawMedal(Medal());
}

#include "game/screens/minigames/star_coin_frame.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/screens/stage/number_draw.h"

static const RegisterClass<CMiniFrame3> kRegMiniFrame3;

namespace {

const MiniGameInfo kStarCoins = {
    2,
    "theme3",
    "info.wav",
    false,
    {"Pick The Star Coin game", "You should take all star coins dropping", "from sky.",
     "Take care not to be shot by bomb,", "or the game will be over."},
};

// The chances of a coin and of a bomb on a tick of play, by the countdown:
// one in `coinEvery` and one in `bombEvery`; a coin on every tick when
// coinEvery is 0.
struct DropRate {
  int coinEvery;
  int bombEvery;
};

DropRate RateAt(int32_t countdown) {
  if (countdown > 20) return {5, 50};
  if (countdown > 10) return {3, 40};
  return {0, 30};
}

}  // namespace

CObject* CMiniFrame3::CreateObject() const { return new (std::nothrow) CMiniFrame3; }

const MiniGameInfo& CMiniFrame3::Info() const { return kStarCoins; }

void CMiniFrame3::Init() {
  C2dFrame::Init();
  player = MakeHero<CMini3Player>("mini3player");
  StartScreen();
  state = MS_INTRO;
  timer = 0;
  caught = 0;
  spawned = 0;
  countdown = kStarCountdown;
  PlayWave("start.wav");
}

void CMiniFrame3::Update() {
  switch (state) {
    case MS_INTRO:
    case MS_HELP:
    case MS_HELP_CLOSING:
      countdown = kStarCountdown;
      UpdateHelpBox();
      break;
    case MS_PLAY:
      UpdatePlay();
      break;
    case STAR_TIME_UP:
      EndAfterPause();
      break;
    case STAR_HERO_DOWN:
      if (EndAfterPause()) caught = 0;
      break;
    case MS_END:
      UpdateEnd();
      break;
    default:
      break;
  }
  C2dFrame::Update();
  AdvanceTimer();
}

// Made by the context; they place themselves.
void CMiniFrame3::Drop(const char* scriptName) {
  if (context) context->CreateActor(scriptName);
}

void CMiniFrame3::UpdatePlay() {
  const DropRate rate = RateAt(countdown);
  if (rate.coinEvery == 0 || Random() % rate.coinEvery == 0) {
    spawned = SaturateToInt32(int64_t{spawned} + 1);
    Drop("minicoin");
  }
  if (Random() % rate.bombEvery == 0) Drop("minibomb");
  if (timer > kStarStepTicks) {
    timer = 0;
    --countdown;
  }
  if (countdown == 0) {
    timer = 0;
    state = STAR_TIME_UP;
  }
}

void CMiniFrame3::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case STAR_COIN_CAUGHT:
      caught = SaturateToInt32(int64_t{caught} + 1);
      break;
    case STAR_DOWN:
      if (state != STAR_HERO_DOWN) {
        state = STAR_HERO_DOWN;
        timer = 0;
      }
      break;
    default:
      break;
  }
}

int32_t CMiniFrame3::Reward() const { return caught == spawned ? 1 : 0; }

int32_t CMiniFrame3::Medal() const { return Reward(); }

void CMiniFrame3::DrawStatus() {
  if (state >= 0) DrawLargeNumberRight(310, 15, countdown, Goodies());
}

// The hero takes input until the end screen's timer passes 100.
void CMiniFrame3::DrawEndFirst() {
  if (timer <= kEndPauseTicks) return;
  if (CMini3Player* hero = player.Get()) hero->OnEvent(nullptr, M3_STOP, 0, 0, 0);
}

void CMiniFrame3::DrawEndSound() { PlayWave(caught == spawned ? "finscor.wav" : "fail.wav"); }

void CMiniFrame3::DrawResults() {
  if (caught == 0) DrawLostPicture();
  DrawMedal(Medal());
}

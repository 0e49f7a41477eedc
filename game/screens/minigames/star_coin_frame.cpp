#include "game/screens/minigames/star_coin_frame.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"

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

// The time running out ends the game; whether it is won is for the coins.
constexpr CountdownRules kStarClock = {kStarCountdown, kStarStepTicks, STAR_TIME_UP, "finscor.wav"};

}  // namespace

CMiniFrame3::CMiniFrame3() : CCountdownFrame(kStarClock) {}

CObject* CMiniFrame3::CreateObject() const { return new (std::nothrow) CMiniFrame3; }

const MiniGameInfo& CMiniFrame3::Info() const { return kStarCoins; }

void CMiniFrame3::Init() {
  C2dFrame::Init();
  player = MakeHero<CMini3Player>("mini3player");
  StartScreen();
  StartCountdown();
  caught = 0;
  spawned = 0;
  PlayWave("start.wav");
}

void CMiniFrame3::Update() {
  UpdateRules();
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
  StepCountdown();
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

void CMiniFrame3::DrawStatus() {
  if (state >= 0) DrawCountdown();
}

// The hero takes input until the end screen's timer passes 100.
void CMiniFrame3::DrawEndFirst() {
  if (timer <= kEndPauseTicks) return;
  if (CMini3Player* hero = player.Get()) hero->OnEvent(nullptr, M3_STOP, 0, 0, 0);
}

// The star-coin game: the draws of a tick of play (a coin's speed before its
// place, a bomb's place), the counts of the three phases, the reward and medal
// by coins caught and made, bombs bursting on the ground or on the hero, coins
// caught after play, the hero stopped by the end screen, and a hit after play
// that brings the frame back to its pause; the bombs' explosion particle.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/res/spr.h"
#include "tests/fixtures/star_jump_probe.h"
#include "tests/support/seed_search.h"

namespace {

using miniprobe::Drawn;
using miniprobe::kGameSet;
using miniprobe::kGoodies;

// The game's generator, written out again: the draws a timeline will take.
struct Draws {
  uint32_t state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

class StarCoins : public StarJumpProbe {
 protected:
  // Through the help box: the frame in MS_PLAY with nothing drawn or made yet.
  CMiniFrame3* EnterPlay() {
    CMiniFrame3* frame = StartStars();
    ThroughHelp();
    return frame;
  }
  // Objects made on the last update (their first animation tick has run).
  template <class T>
  std::vector<T*> New() const {
    std::vector<T*> made;
    for (T* t : All<T>())
      if (t->stateTicks == 1) made.push_back(t);
    return made;
  }
  // Makes a falling object and puts it at (x, y).
  template <class T>
  T* Make(const char* name, float x, float y) {
    T* made = dynamic_cast<T*>(Field()->CreateActor(name));
    if (made) {
      made->x = x;
      made->y = y;
    }
    return made;
  }
  CMini3Player* Hero() const { return Stars()->player.Get(); }
  // The pause after play, with the hero back on its feet after the jump of
  // the A that closed the help box; nothing more falls.
  void SettleInThePause() {
    Stars()->state = STAR_TIME_UP;
    StepUntilHero(JS_STAND);
    Stars()->timer = 0;
  }
  // Updates until the hero is in state s (at most 500); the updates taken.
  int StepUntilHero(int32_t s) {
    int n = 0;
    while (Hero() && Hero()->state != s && n < 500) {
      Step();
      ++n;
    }
    return n;
  }
};

TEST_F(StarCoins, InitMakesTheHeroAndThePlayStartsEmpty) {
  CMiniFrame3* frame = StartStars();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->countdown, 30);
  EXPECT_EQ(frame->caught, 0);
  EXPECT_EQ(frame->spawned, 0);
  CMini3Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(Field()->players.size(), 1u);
  EXPECT_EQ(Field()->players.front(), hero);
  EXPECT_EQ(hero->controller, &pad);
  EXPECT_FLOAT_EQ(hero->x, 112.0f);
  EXPECT_FLOAT_EQ(hero->y, 415.0f);
  EXPECT_FLOAT_EQ(hero->width, 35.0f);
  EXPECT_FLOAT_EQ(hero->height, 50.0f);
  EXPECT_EQ(hero->facing, 1);
  EXPECT_EQ(hero->mirrored, 1);
  EXPECT_EQ(hero->state, JS_STAND);
  EXPECT_EQ(hero->action, 0);
  // Kept: the hero runs under the help box, so the A that closes it jumps too.
  StepUntilStateChanges();
  const size_t mark = SoundMark();
  Press(PB_A);
  Step();
  Release();
  EXPECT_EQ(frame->state, MS_HELP_CLOSING);
  EXPECT_EQ(hero->state, JS_TAKE_OFF);
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"jump.wav"});
  StepUntilStateChanges();
  EXPECT_EQ(frame->state, MS_PLAY);
  // Nothing falls before play.
  EXPECT_EQ(Field()->Actors().size(), 1u);
}

// The draws of one tick of play by phase: the coin's test, then a coin's two
// (speed, place), then the bomb's test and a bomb's one (place). In the last
// phase a coin comes on every tick without a test.
struct DrawRow {
  const char* name;
  int32_t countdown;
  int coinEvery;  // 0: every tick
  int bombEvery;
  bool coin, bomb;
};

std::ostream& operator<<(std::ostream& out, const DrawRow& row) { return out << row.name; }

class StarCoinDraws : public StarCoins, public ::testing::WithParamInterface<DrawRow> {};

TEST_P(StarCoinDraws, ATickOfPlayTakesItsDrawsInOrder) {
  const DrawRow& row = GetParam();
  CMiniFrame3* frame = EnterPlay();
  frame->countdown = row.countdown;
  // The tests of this tick pass or fail as the row asks.
  std::vector<std::function<bool(int)>> tests;
  if (row.coinEvery) tests.push_back([&](int r) { return (r % row.coinEvery == 0) == row.coin; });
  if (row.coin) tests.insert(tests.end(), 2, [](int) { return true; });
  tests.push_back([&](int r) { return (r % row.bombEvery == 0) == row.bomb; });
  SeedSoThat(tests);
  Draws draws{RandomState()};
  int32_t coinVx = 0, coinX = 0, bombX = 0;
  if (row.coinEvery) draws.Next();
  if (row.coin) {
    coinVx = draws.Next() % 9 - 5;
    coinX = draws.Next() % 540 + 50;
  }
  draws.Next();
  if (row.bomb) bombX = draws.Next() % 540 + 50;
  Step();
  EXPECT_EQ(RandomState(), draws.state);
  EXPECT_EQ(frame->spawned, row.coin ? 1 : 0);
  const std::vector<CMiniCoin*> coins = New<CMiniCoin>();
  const std::vector<CMiniBomb*> bombs = New<CMiniBomb>();
  ASSERT_EQ(coins.size(), row.coin ? 1u : 0u);
  ASSERT_EQ(bombs.size(), row.bomb ? 1u : 0u);
  if (row.coin) {
    // Made before the actors' pass, it has moved once (no friction on this floor).
    EXPECT_FLOAT_EQ(coins[0]->vx, static_cast<float>(coinVx));
    EXPECT_FLOAT_EQ(coins[0]->x, static_cast<float>(coinX + coinVx));
    EXPECT_FLOAT_EQ(coins[0]->y, 32.0f);
    EXPECT_FLOAT_EQ(coins[0]->vy, 0.5f);
    EXPECT_FLOAT_EQ(coins[0]->width, 34.0f);
    EXPECT_EQ(coins[0]->action, 0);
    EXPECT_EQ(coins[0]->playMode, PM_LOOP);
  }
  if (row.bomb) {
    EXPECT_FLOAT_EQ(bombs[0]->x, static_cast<float>(bombX));
    EXPECT_FLOAT_EQ(bombs[0]->vx, 0.0f);
    EXPECT_FLOAT_EQ(bombs[0]->y, 32.0f);
  }
}

const DrawRow kDrawRows[] = {
    {"FirstPhaseBoth", 30, 5, 50, true, true},      {"FirstPhaseNeither", 21, 5, 50, false, false},
    {"FirstPhaseBombOnly", 25, 5, 50, false, true}, {"SecondPhaseBoth", 20, 3, 40, true, true},
    {"SecondPhaseNeither", 11, 3, 40, false, false}, {"LastPhaseBoth", 10, 0, 30, true, true},
    {"LastPhaseCoinOnly", 1, 0, 30, true, false},
};

INSTANTIATE_TEST_SUITE_P(Phases, StarCoinDraws, ::testing::ValuesIn(kDrawRows),
                         [](const ::testing::TestParamInfo<DrawRow>& info) { return std::string(info.param.name); });

// A whole play with the hero out of reach: 30 steps of 16 updates, coins and
// bombs counted per phase against the draws, the last phase's 160 coins, the
// speeds from -5 to 3 and the places from 50 to 589; then the pause.
TEST_F(StarCoins, ThirtyStepsOfSixteenTicksAndTheCountsOfEachPhase) {
  CMiniFrame3* frame = EnterPlay();
  Field()->players.clear();
  SeedRandom(20240611);
  Draws draws{RandomState()};
  int expectedCoins[3] = {0, 0, 0}, expectedBombs[3] = {0, 0, 0};
  for (int32_t countdown = 30; countdown > 0; --countdown) {
    const int phase = countdown > 20 ? 0 : countdown > 10 ? 1 : 2;
    for (int tick = 0; tick < 16; ++tick) {
      const bool coin = phase == 2 || draws.Next() % (phase == 0 ? 5 : 3) == 0;
      if (coin) {
        ++expectedCoins[phase];
        draws.Next();
        draws.Next();
      }
      if (draws.Next() % (phase == 0 ? 50 : phase == 1 ? 40 : 30) == 0) {
        ++expectedBombs[phase];
        draws.Next();
      }
    }
  }
  int coins[3] = {0, 0, 0}, bombs[3] = {0, 0, 0};
  int updates = 0;
  while (frame->state == MS_PLAY && updates < 1000) {
    const int phase = frame->countdown > 20 ? 0 : frame->countdown > 10 ? 1 : 2;
    const int32_t before = frame->spawned;
    Step();
    ++updates;
    EXPECT_EQ(frame->spawned - before, static_cast<int32_t>(New<CMiniCoin>().size()));
    for (CMiniCoin* coin : New<CMiniCoin>()) {
      EXPECT_GE(coin->vx, -5.0f);
      EXPECT_LE(coin->vx, 3.0f);
      EXPECT_GE(coin->x - coin->vx, 50.0f);
      EXPECT_LE(coin->x - coin->vx, 589.0f);
    }
    coins[phase] += frame->spawned - before;
    bombs[phase] += static_cast<int>(New<CMiniBomb>().size());
  }
  EXPECT_EQ(updates, 480);
  EXPECT_EQ(frame->state, STAR_TIME_UP);
  EXPECT_EQ(frame->countdown, 0);
  EXPECT_EQ(RandomState(), draws.state);
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(coins[phase], expectedCoins[phase]);
    EXPECT_EQ(bombs[phase], expectedBombs[phase]);
  }
  EXPECT_EQ(coins[2], 160);
  EXPECT_EQ(frame->spawned, coins[0] + coins[1] + coins[2]);
  // Nothing more is made; the end comes on the 101st update of the pause.
  const uint32_t after = RandomState();
  Step(100);
  EXPECT_EQ(frame->state, STAR_TIME_UP);
  Step();
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(RandomState(), after);
}

// The clock stands from play on, never under the help box.
TEST_F(StarCoins, TheCountdownOnTheScreen) {
  CMiniFrame3* frame = StartStars();
  StepUntilStateChanges();
  DrawPicture();
  EXPECT_FALSE(LargeNumberAt(310, 15, 30));
  Press(PB_A);
  Step();
  Release();
  StepUntilStateChanges();
  Field()->players.clear();
  DrawPicture();
  EXPECT_TRUE(LargeNumberAt(310, 15, 30));
  Step(16);
  DrawPicture();
  EXPECT_EQ(frame->countdown, 29);
  EXPECT_TRUE(LargeNumberAt(310, 15, 29));
}

struct RewardRow {
  const char* name;
  int32_t caught, spawned;
  int32_t lives, medal;
  bool lostPicture;
  const char* endSound;
};

std::ostream& operator<<(std::ostream& out, const RewardRow& row) { return out << row.name; }

class StarCoinReward : public StarCoins, public ::testing::WithParamInterface<RewardRow> {};

TEST_P(StarCoinReward, LivesMedalAndEndSoundByCoinsCaughtAndMade) {
  const RewardRow& row = GetParam();
  CMiniFrame3* frame = EnterPlay();
  frame->caught = row.caught;
  frame->spawned = row.spawned;
  frame->state = MS_END;
  frame->timer = 0;
  GameState.lives = 4;
  Step(200);
  const size_t mark = SoundMark();
  DrawPicture();
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{row.endSound});
  Step();
  DrawPicture();
  EXPECT_EQ(At(320, 100), (Drawn{kGoodies, 8, 0}));
  EXPECT_EQ(At(320, 400), (Drawn{kGoodies, 13, row.medal}));
  if (row.lostPicture) {
    EXPECT_EQ(At(320, 220), (Drawn{kGoodies, 12, 0}));
  } else {
    EXPECT_EQ(At(320, 220), std::nullopt);
  }
  // No count and label as in the other games.
  EXPECT_EQ(At(350, 220), std::nullopt);
  Step(201);
  EXPECT_FALSE(frame->running);
  EXPECT_EQ(GameState.lives, 4 + row.lives);
  EXPECT_EQ(TheFrameManager.Next(), "theme3");
}

const RewardRow kRewardRows[] = {
    // The hero down before the first coin: 0 of 0 is every coin.
    {"NoneMadeNoneCaught", 0, 0, 1, 1, true, "finscor.wav"},
    {"EveryCoinCaught", 57, 57, 1, 1, false, "finscor.wav"},
    {"OneMissed", 56, 57, 0, 0, false, "fail.wav"},
    {"NoneCaught", 0, 3, 0, 0, true, "fail.wav"},
};

INSTANTIATE_TEST_SUITE_P(Counts, StarCoinReward, ::testing::ValuesIn(kRewardRows),
                         [](const ::testing::TestParamInfo<RewardRow>& info) { return std::string(info.param.name); });

// A bomb that reaches the ground bursts there (action 1); one that meets the
// hero bursts on it (action 22) and throws it up; the hero lands, lies down,
// and 50 ticks later the frame hears of it.
TEST_F(StarCoins, BombsBurstOnTheGroundOrOnTheHero) {
  CMiniFrame3* frame = EnterPlay();
  // The 100 ticks of the pause outlast what follows.
  SettleInThePause();
  CMini3Player* hero = Hero();
  CMiniBomb* far = Make<CMiniBomb>("minibomb", 400.0f, 380.0f);
  ASSERT_NE(far, nullptr);
  size_t mark = SoundMark();
  int updates = 0;
  while (!All<CPart2>().size() && updates < 100) {
    Step();
    ++updates;
  }
  ASSERT_EQ(All<CPart2>().size(), 1u);
  EXPECT_TRUE(All<CMiniBomb>().empty());
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"break1.wav"});
  CPart2* blast = All<CPart2>()[0];
  EXPECT_TRUE(blast->IsKindOf(typeid(CPart2)));
  EXPECT_EQ(blast->action, 1);
  EXPECT_EQ(blast->mode, PART_ONCE_B);
  EXPECT_EQ(blast->translucent, 1);
  EXPECT_EQ(blast->ticksPerFrame, 3);
  EXPECT_FLOAT_EQ(blast->x, 400.0f);
  EXPECT_FLOAT_EQ(blast->y, 385.0f);
  EXPECT_EQ(blast->spr, dynamic_cast<CSpr*>(CurrentFrame->GetRes("effect.spr")));
  EXPECT_NE(blast->spr, nullptr);
  EXPECT_EQ(hero->state, JS_STAND);

  // The second bomb meets the hero at once.
  mark = SoundMark();
  CMiniBomb* onHero = Make<CMiniBomb>("minibomb", 112.0f, 370.0f);
  ASSERT_NE(onHero, nullptr);
  Step();
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"kwang.wav"});
  EXPECT_TRUE(All<CMiniBomb>().empty());
  bool sawOnHero = false;
  for (CPart2* part : All<CPart2>()) sawOnHero = sawOnHero || (part->action == 22 && part->x == 112.0f);
  EXPECT_TRUE(sawOnHero);
  EXPECT_EQ(hero->state, M3_HIT);
  EXPECT_EQ(hero->action, 25);
  mark = SoundMark();
  updates = StepUntilHero(M3_DOWN);
  EXPECT_GT(updates, 5);
  EXPECT_EQ(SoundsSince(mark), (std::vector<std::string>{"zibbodie.wav", "step.wav"}));
  EXPECT_FLOAT_EQ(hero->vx, 0.0f);
  EXPECT_EQ(hero->action, 26);
  // The frame hears of it on the hero's 50th tick down.
  Step(49);
  EXPECT_EQ(frame->state, STAR_TIME_UP);
  Step();
  EXPECT_EQ(frame->state, STAR_HERO_DOWN);
  EXPECT_EQ(frame->timer, 1);
}

// Coins caught after play still count; the hero takes input until a picture
// of the end screen after its timer has passed 100, which stops it.
TEST_F(StarCoins, CoinsCaughtAfterPlayCountAndTheEndScreenStopsTheHero) {
  CMiniFrame3* frame = EnterPlay();
  SettleInThePause();
  CMini3Player* hero = Hero();
  Make<CMiniCoin>("minicoin", 112.0f, 300.0f);
  const size_t mark = SoundMark();
  int updates = 0;
  while (!All<CMiniCoin>().empty() && updates < 60) {
    Step();
    ++updates;
  }
  EXPECT_TRUE(All<CMiniCoin>().empty());
  EXPECT_EQ(frame->caught, 1);
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"star.wav"});
  // The coin's code to the hero changes nothing.
  EXPECT_EQ(hero->state, JS_STAND);

  frame->state = MS_END;
  frame->timer = 99;
  Make<CMiniCoin>("minicoin", 112.0f, 380.0f);
  Step();
  EXPECT_EQ(frame->caught, 2);
  DrawPicture();
  // Timer 100: still in play for the hero.
  pad.direction = PD_RIGHT;
  Step(2);
  EXPECT_EQ(hero->state, JS_WALK);
  DrawPicture();
  EXPECT_EQ(hero->state, M3_STOPPED);
  const float x = hero->x;
  Press(PB_A);
  Step(10);
  EXPECT_EQ(hero->state, M3_STOPPED);
  EXPECT_LT(hero->x - x, 12.0f);  // only what speed it had is left to friction
  EXPECT_FLOAT_EQ(hero->vx, 0.0f);
}

// Kept: the frame hears "hero down" in every state but its own pause, so a
// bomb that meets the hero on the end screen (before it stops the hero)
// brings the frame back to the pause, and a new end screen follows with
// nothing caught.
TEST_F(StarCoins, AHitAfterPlayReopensThePause) {
  CMiniFrame3* frame = EnterPlay();
  SettleInThePause();
  frame->caught = frame->spawned = 12;
  frame->state = MS_END;
  frame->timer = 0;
  Make<CMiniBomb>("minibomb", 112.0f, 370.0f);
  StepUntilHero(M3_DOWN);
  Step(49);
  EXPECT_EQ(frame->state, MS_END);
  Step();
  EXPECT_EQ(frame->state, STAR_HERO_DOWN);
  EXPECT_EQ(frame->caught, 12);
  // A second report in the pause does not restart it.
  Step(20);
  frame->OnEvent(Hero(), STAR_DOWN, 0, 0, 0);
  EXPECT_EQ(frame->timer, 21);
  Step(80);
  EXPECT_EQ(frame->state, STAR_HERO_DOWN);
  Step();
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->caught, 0);
  EXPECT_EQ(frame->Reward(), 0);
}

// Without its hero (gone from the context) the frame plays on and stops nobody.
TEST_F(StarCoins, AHeroGoneLeavesTheFrameRunning) {
  CMiniFrame3* frame = EnterPlay();
  Field()->Clear();
  EXPECT_EQ(frame->player.Get(), nullptr);
  Step(500);
  EXPECT_EQ(frame->state, STAR_TIME_UP);
  Step(101);
  EXPECT_EQ(frame->state, MS_END);
  Step(150);
  DrawPicture();
  Step(300);
  EXPECT_FALSE(frame->running);
}

// The bombs' explosion particle is a class of its own that behaves as the
// stage's particle does, mode by mode: both run side by side from one seed.
TEST_F(StarCoins, TheExplosionParticleBehavesAsTheStageParticle) {
  StartStars();
  for (int32_t mode = 0; mode <= 11; ++mode) {
    SCOPED_TRACE(mode);
    Field()->Clear();
    CPart* parts[2] = {new CPart, new CPart2};
    for (int i = 0; i < 2; ++i) {
      parts[i]->Init();
      Field()->AddActor(parts[i]);
      parts[i]->Place(200 + 100 * i, 300, 1, 0, 0);
    }
    for (int i = 0; i < 2; ++i) {
      SeedRandom(77);
      parts[i]->Setup(mode, PartKind{"effect.spr", "effect.act", 3, 2});
    }
    bool alive[2] = {true, true};
    for (int tick = 0; tick < 220 && (alive[0] || alive[1]); ++tick) {
      SCOPED_TRACE(tick);
      for (int i = 0; i < 2; ++i)
        if (alive[i]) alive[i] = parts[i]->Update();
      ASSERT_EQ(alive[0], alive[1]);
      if (!alive[0]) break;
      EXPECT_FLOAT_EQ(parts[1]->x - parts[0]->x, 100.0f);
      EXPECT_FLOAT_EQ(parts[1]->y, parts[0]->y);
      EXPECT_FLOAT_EQ(parts[1]->vx, parts[0]->vx);
      EXPECT_FLOAT_EQ(parts[1]->vy, parts[0]->vy);
      EXPECT_EQ(parts[1]->action, parts[0]->action);
      EXPECT_EQ(parts[1]->frame, parts[0]->frame);
      EXPECT_EQ(parts[1]->mirrored, parts[0]->mirrored);
      EXPECT_EQ(parts[1]->depth, parts[0]->depth);
    }
  }
  const std::unique_ptr<CActor> made(NewActorByName("part2"));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(typeid(CPart2)));
}

}  // namespace

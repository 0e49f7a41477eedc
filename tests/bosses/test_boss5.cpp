// The fifth boss: the walk, the flight in its band 150 to 200 pixels above
// the hero, the volley of three light bolts, the hit that drops it blinking
// and harmless, its death, and the states of the enemy base it only keeps.
#include <gtest/gtest.h>

#include "engine/core/saturate.h"
#include "game/actors/bosses/boss5.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/late_boss_world.h"

namespace {

class Boss5Test : public LateBossWorld {
 protected:
  CBoss5* Boss(float x, float y = kFeet, int32_t s = CBoss5::kWaiting) {
    CBoss5* boss = Monster<CBoss5>("boss5", x, y);
    if (!boss) return nullptr;
    boss->airborne = y != kFeet;
    if (s != CBoss5::kWaiting) boss->SetState(s);
    return boss;
  }
};

// Awake, it turns to the hero and walks at 4 px a tick; after 101 ticks it
// takes off with its sound.
TEST_F(Boss5Test, WalksThenFlies) {
  AddHero(200, kFeet);
  CBoss5* boss = Boss(500);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(Run(boss, 1));
  ASSERT_EQ(boss->state, CBoss5::kWalk);
  EXPECT_EQ(boss->facing, 0);
  ASSERT_TRUE(Run(boss, 100));
  EXPECT_EQ(boss->state, CBoss5::kWalk);
  EXPECT_EQ(boss->vx, -4.0f);
  EXPECT_EQ(Played("boss5move.wav"), 0);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss5::kFly);
  EXPECT_EQ(Played("boss5move.wav"), 1);
}

struct BandCase {
  const char* name;
  int32_t dy;  // boss y minus hero y
  float step;  // how far the boss moves down in one tick
};

class Boss5Band : public Boss5Test, public ::testing::WithParamInterface<BandCase> {};

// vy is set before the gravity step on every tick of the flight: the boss
// moves by exactly that and hangs still in its band.
TEST_P(Boss5Band, HoldsOneHundredFiftyToTwoHundredAboveTheHero) {
  AddHero(200, kFeet);
  CBoss5* boss = Boss(500, kFeet + static_cast<float>(GetParam().dy), CBoss5::kFly);
  ASSERT_NE(boss, nullptr);
  const float y0 = boss->y;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->y - y0, GetParam().step);
  EXPECT_TRUE(boss->airborne);
}

INSTANTIATE_TEST_SUITE_P(Band, Boss5Band,
                         ::testing::Values(BandCase{"Low149", -149, -2.0f}, BandCase{"Edge150", -150, 0.0f},
                                           BandCase{"Edge200", -200, 0.0f}, BandCase{"High201", -201, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Flying it follows at 3 px a tick and turns only when the hero is 300 px
// away or more; after 151 ticks it stops for the volley.
TEST_F(Boss5Test, FliesAtThreeAndTurnsOnlyFarAway) {
  TestHero* hero = AddHero(200, kFeet);
  CBoss5* boss = Boss(500, kFeet - 170, CBoss5::kFly);
  ASSERT_NE(boss, nullptr);
  boss->facing = 1;
  hero->x = 500 - 299;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->facing, 1);
  EXPECT_EQ(boss->vx, 3.0f);
  hero->x = boss->x - 300;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->facing, 0);
  EXPECT_EQ(boss->vx, -3.0f);
  ASSERT_TRUE(Run(boss, 149));
  EXPECT_EQ(boss->state, CBoss5::kFly);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss5::kVolley);
  EXPECT_EQ(Played("boss5a.wav"), 1);
}

struct VolleyCase {
  const char* name;
  float heroDx;
  int32_t sign;  // of the bolts' vx
};

class Boss5Volley : public Boss5Test, public ::testing::WithParamInterface<VolleyCase> {};

// Hanging still, it fires on its AI's stateTicks 28: "boss5light.wav" and
// three kind-27 bolts, level, slightly down and further down, slower the
// steeper; after 101 ticks it flies again.
TEST_P(Boss5Volley, ThreeBoltsOnTickTwentyEight) {
  AddHero(500 + GetParam().heroDx, kFeet);
  CBoss5* boss = Boss(500, kFeet - 170, CBoss5::kVolley);
  ASSERT_NE(boss, nullptr);
  const float y0 = boss->y;
  ASSERT_TRUE(Run(boss, 28));
  EXPECT_EQ(CountOf<CBullet>(), 0);
  EXPECT_EQ(boss->vx, 0.0f);
  EXPECT_EQ(boss->y, y0);  // vy 0 before each gravity step: it hangs still
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(Played("boss5light.wav"), 1);
  const auto bolts = All<CBullet>();
  ASSERT_EQ(bolts.size(), 3u);
  const float expected[3][2] = {{5, 0}, {4, 2}, {3, 4}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bolts[i]->kind, 27);
    EXPECT_EQ(bolts[i]->vx, GetParam().sign * expected[i][0]);
    EXPECT_EQ(bolts[i]->vy, expected[i][1]);
  }
  ASSERT_TRUE(Run(boss, 72));
  EXPECT_EQ(boss->state, CBoss5::kVolley);
  EXPECT_EQ(CountOf<CBullet>(), 3);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss5::kFly);
}

INSTANTIATE_TEST_SUITE_P(Facing, Boss5Volley,
                         ::testing::Values(VolleyCase{"Left", -200, -1}, VolleyCase{"Right", 200, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A throw drops it: 4 for 51 ticks, falling to the floor, blinking for 100
// ticks in which touching it does not hurt; then it walks again.
TEST_F(Boss5Test, AThrowDropsItHarmlessForAWhile) {
  TestHero* hero = AddHero(1200, kFeet);
  CBoss5* boss = Boss(500, kFeet - 170, CBoss5::kFly);
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(FlyingThrow(500, kFeet - 170), nullptr);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss5::kHit);
  EXPECT_EQ(boss->hp, 3);
  EXPECT_EQ(boss->blink, 100);
  EXPECT_EQ(CountOf<CItem>(), 6);
  EXPECT_EQ(Played("boss5a.wav"), 1);
  // The hero stands right under it from now on.
  auto run = [&](int n) {
    for (int i = 0; i < n; ++i) {
      hero->x = boss->x;
      if (!boss->Update()) return false;
    }
    return true;
  };
  ASSERT_TRUE(run(50));
  EXPECT_EQ(boss->state, CBoss5::kHit);
  EXPECT_FALSE(boss->airborne);
  EXPECT_EQ(hero->Count(EV_DAMAGE), 0);
  ASSERT_TRUE(run(1));
  EXPECT_EQ(boss->state, CBoss5::kWalk);
  // Still blinking: no harm until the 100 ticks are over.
  ASSERT_TRUE(run(48));
  EXPECT_EQ(hero->Count(EV_DAMAGE), 0);
  ASSERT_TRUE(run(1));
  EXPECT_EQ(boss->blink, 0);
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1);
}

// Dying: an explosion with "bomb.wav" every 10 ticks (x drawn first), then
// on the AI's stateTicks 151 one more "bomb.wav" and FM_STAGE_CLEAR.
TEST_F(Boss5Test, DiesInOneHundredFiftyTicksOfExplosions) {
  AddHero(1200, kFeet);
  CBoss5* boss = Boss(500, kFeet, CBoss5::kWalk);
  ASSERT_NE(boss, nullptr);
  boss->hp = 2;
  ASSERT_NE(FlyingThrow(500, kFeet), nullptr);
  Draws();
  const std::vector<int> next = NextDraws(8);
  ASSERT_TRUE(Run(boss, 1));
  ASSERT_EQ(boss->state, CBoss5::kDying);
  EXPECT_EQ(boss->hp, 0);
  // The six items the hit drops draw one number each; then the explosion of
  // its AI's stateTicks 0, at the offsets of two draws, x first.
  const auto blasts = All<CPart>();
  ASSERT_FALSE(blasts.empty());
  EXPECT_EQ(TruncToInt(blasts.back()->x), 500 + next[6] % 200 - 100);
  EXPECT_EQ(TruncToInt(blasts.back()->y), TruncToInt(kFeet) - next[7] % 100);
  ASSERT_TRUE(Run(boss, 150));
  EXPECT_EQ(StageClears(), 0);
  EXPECT_EQ(PartsOfKind(10), 16);
  EXPECT_EQ(Played("bomb.wav"), 16);
  EXPECT_FALSE(boss->Update());
  EXPECT_EQ(StageClears(), 1);
  EXPECT_EQ(Played("bomb.wav"), 17);
}

// A fast slide's stomp reaches the enemy base: 120, which the boss does not
// act in; it can then be grabbed, and a throw takes it out of 120.
TEST_F(Boss5Test, SlideStompLeavesItInTheBasesHurtState) {
  TestHero* hero = AddHero(1200, kFeet);
  CBoss5* boss = Boss(500, kFeet, CBoss5::kWalk);
  ASSERT_NE(boss, nullptr);
  boss->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(boss->state, ES_HURT);
  EXPECT_EQ(boss->hp, 4);
  ASSERT_TRUE(Run(boss, 300));
  EXPECT_EQ(boss->state, ES_HURT);
  boss->OnEvent(hero, EV_GRAB, 0, 0, 0);
  EXPECT_EQ(hero->Count(EV_GRABBED), 1);
  EXPECT_EQ(boss->state, ES_HELD);
  boss->SetState(ES_HURT);
  ASSERT_NE(FlyingThrow(500, kFeet), nullptr);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss5::kHit);
  EXPECT_EQ(boss->hp, 2);
}

}  // namespace

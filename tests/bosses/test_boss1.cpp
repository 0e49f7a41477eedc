// The first boss and its minions: the hanging wait and the drop, the choice
// of moves by one draw after 100 ticks, the minions thrown on their ticks,
// the run's turn, the hurt hop; the minion's flight, walk, stun for good and
// death; grabs refused; the hits that touching and thrown monsters bring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/base/part.h"
#include "game/actors/bosses/boss1.h"
#include "tests/fixtures/boss_world.h"
#include "tests/support/seed_search.h"

namespace {

class Boss1Test : public BossWorld {
 protected:
  CBoss1* Boss(float x, float y = kFeet) {
    CBoss1* boss = Monster<CBoss1>("boss1", x, y);
    if (boss) boss->airborne = y < kFeet;
    return boss;
  }
  std::vector<CBoss1Jako*> Minions() const { return All<CBoss1Jako>(); }
};

TEST_F(Boss1Test, HangsUntilTheHeroIsNearThenDropsHopsAndChooses) {
  CBoss1* boss = Boss(600.0f, 200.0f);
  TestHero* hero = AddHero(901.0f, kFeet);
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_WAIT);
  EXPECT_EQ(boss->y, 200.0f) << "it hangs where it was placed";
  hero->x = 900.0f;
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_DROP);
  int ticks = 0;
  while (boss->state == B1_DROP && ticks++ < 100) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_HOP);
  EXPECT_EQ(boss->vy, -6.0f + 0.5f) << "the hop, after a tick of gravity";
  while (boss->state != B1_CHOOSE && ticks++ < 200) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_CHOOSE);
  EXPECT_NEAR(boss->y, kFeet, 1.0f);
  EXPECT_EQ(Draws(), 0);
}

struct Pick {
  const char* name;
  int draw;  // rand() % 5
  int32_t state;
};

class Boss1Choice : public Boss1Test, public ::testing::WithParamInterface<Pick> {};

// Choosing waits 100 ticks without a draw; the next update takes one.
TEST_P(Boss1Choice, OneDrawAfterOneHundredTicksPicksTheMove) {
  CBoss1* boss = Boss(600.0f);
  AddHero(1000.0f, kFeet);
  boss->SetState(B1_CHOOSE);
  for (int i = 0; i < 101; ++i) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(Draws(), 0);
  EXPECT_EQ(boss->state, B1_CHOOSE);
  const int want = GetParam().draw;
  SeedSoThat({[want](int r) { return r % 5 == want; }});
  Draws();
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(Draws(), 1);
  EXPECT_EQ(boss->state, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Moves, Boss1Choice,
                         ::testing::Values(Pick{"Jump", 0, B1_CROUCH}, Pick{"ThrowThree", 1, B1_THROW_THREE},
                                           Pick{"Run", 2, B1_RUN}, Pick{"ThrowOne", 3, B1_THROW_ONE},
                                           Pick{"Walk", 4, B1_WALK}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MinionThrow {
  const char* name;
  int32_t state;
  int32_t facing;
  std::vector<int> updates;  // the updates that throw a minion
  int endUpdate;              // the update that goes back to choosing
};

class Boss1Minions : public Boss1Test, public ::testing::WithParamInterface<MinionThrow> {};

TEST_P(Boss1Minions, ThrownOnTheirTicksAheadOfTheBoss) {
  const MinionThrow& row = GetParam();
  CBoss1* boss = Boss(600.0f);
  AddHero(1000.0f, kFeet);
  boss->facing = boss->mirrored = row.facing;
  boss->SetState(row.state);
  std::vector<int> thrownOn;
  for (int update = 1; boss->state == row.state && update < 200; ++update) {
    const size_t before = Minions().size();
    ASSERT_TRUE(boss->Update());
    if (Minions().size() == before) continue;
    ASSERT_EQ(Minions().size(), before + 1);
    thrownOn.push_back(update);
    const CBoss1Jako* minion = Minions().back();
    EXPECT_EQ(minion->x, row.facing ? 630.0f : 570.0f);
    EXPECT_EQ(minion->y, kFeet - 70.0f);
    EXPECT_EQ(minion->facing, row.facing);
    EXPECT_EQ(minion->mirrored, 1) << "turned toward the hero from x 0, before it was placed";
    EXPECT_EQ(minion->state, BJ_THROWN);
    EXPECT_GE(minion->vy, -10.0f);
    EXPECT_LE(minion->vy, -6.0f);
    if (boss->state == B1_CHOOSE) {
      EXPECT_EQ(update, row.endUpdate);
    }
  }
  EXPECT_EQ(thrownOn, row.updates);
  EXPECT_EQ(boss->state, B1_CHOOSE);
  EXPECT_EQ(Played("throw.wav"), static_cast<int>(row.updates.size()));
  EXPECT_EQ(Draws(), static_cast<int>(row.updates.size())) << "each minion draws its climb";
}

// The animations are 16 and 4 frames of 5 ticks: the last minion leaves on
// the update that ends them.
INSTANTIATE_TEST_SUITE_P(Throws, Boss1Minions,
                         ::testing::Values(MinionThrow{"ThreeLeft", B1_THROW_THREE, 0, {21, 46, 81}, 81},
                                           MinionThrow{"ThreeRight", B1_THROW_THREE, 1, {21, 46, 81}, 81},
                                           MinionThrow{"OneLeft", B1_THROW_ONE, 0, {21}, 21},
                                           MinionThrow{"OneRight", B1_THROW_ONE, 1, {21}, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss1Test, TheRunEndsTurnedTheOtherWay) {
  CBoss1* boss = Boss(600.0f);
  AddHero(1200.0f, kFeet);
  boss->SetState(B1_RUN);
  EXPECT_EQ(Played("boss1run.wav"), 1);
  for (int i = 0; i < 101; ++i) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_RUN);
  EXPECT_EQ(boss->vx, -5.0f);
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_BRAKE);
  while (boss->state == B1_BRAKE) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_CHOOSE);
  EXPECT_EQ(boss->facing, 1);
  EXPECT_EQ(boss->mirrored, 1);
}

TEST_F(Boss1Test, TheWalkTurnsToTheHeroOnlyBeyondFiftyPixels) {
  CBoss1* boss = Boss(600.0f);
  TestHero* hero = AddHero(650.0f, kFeet);
  boss->SetState(B1_WALK);
  EXPECT_EQ(boss->facing, 1);
  hero->x = 649.0f;
  boss->facing = boss->mirrored = 0;
  boss->SetState(B1_WALK);
  EXPECT_EQ(boss->facing, 0);
  hero->x = 1200.0f;
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->vx, -2.0f) << "it keeps the way it set off";
}

TEST_F(Boss1Test, TheJumpTurnsToTheHeroAndBouncesOnLanding) {
  CBoss1* boss = Boss(600.0f);
  AddHero(800.0f, kFeet);
  boss->SetState(B1_CROUCH);
  while (boss->state == B1_CROUCH) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_JUMP);
  EXPECT_EQ(Played("boss1jump.wav"), 1);
  EXPECT_EQ(boss->facing, 1);
  int ticks = 0;
  while (boss->state == B1_JUMP && ticks++ < 200) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_BOUNCE);
  EXPECT_GT(boss->x, 650.0f);
  while (boss->state == B1_BOUNCE && ticks++ < 300) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_CHOOSE);
}

// Touching the boss costs the hero a hit point; a hero sliding fast answers
// with a stomp, which hurts the boss once for its 50 ticks of blinking; the
// hurt hop, the recovery, then a run.
TEST_F(Boss1Test, AFastSlideStompsItIntoItsHurtHopAndRun) {
  CBoss1* boss = Boss(600.0f);
  TestHero* hero = AddHero(620.0f, kFeet);
  hero->onEvent = [&](const TestHero::Event& e) {
    if (e.code == EV_DAMAGE) boss->OnEvent(hero, EV_STOMP, 0, 0, 0);
  };
  boss->SetState(B1_CHOOSE);
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(hero->Codes(), std::vector<int32_t>{EV_DAMAGE});
  EXPECT_EQ(hero->events[0].a, 1);
  EXPECT_EQ(boss->hp, 2);
  EXPECT_EQ(boss->state, B1_HURT);
  EXPECT_EQ(boss->blink, 50);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->hp, 2) << "blinking, it takes no more stomps";
  hero->x = 1200.0f;
  int ticks = 0;
  while (boss->state == B1_HURT && ticks++ < 100) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_RECOVER);
  while (boss->state == B1_RECOVER && ticks++ < 100) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B1_RUN);
}

TEST_F(Boss1Test, RefusesEveryGrab) {
  for (int32_t s : std::vector<int32_t>{B1_WAIT, B1_DROP, B1_CHOOSE, B1_WALK, B1_HURT, B1_RECOVER, B1_RUN, B1_DIE, ES_STUNNED}) {
    SCOPED_TRACE(s);
    CBoss1* boss = Boss(600.0f);
    TestHero* hero = AddHero(600.0f, kFeet);
    boss->SetState(s);
    boss->OnEvent(hero, EV_GRAB, 0, 0, 0);
    EXPECT_TRUE(hero->events.empty());
    EXPECT_EQ(boss->state, s);
  }
}

// Kept as the boss behaves: every tick on which a thrown monster overlaps
// drops six items and plays the sound; only a flying throw's answer costs a
// hit point, and a flying throw answers once.
TEST_F(Boss1Test, EveryTickOfOverlapDropsItemsAndSounds) {
  CBoss1* boss = Boss(600.0f);
  AddHero(1200.0f, kFeet);
  boss->SetState(B1_CHOOSE);
  AddThrow(600.0f, kFeet);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(Items(), 18);
  EXPECT_EQ(Played("boss1hit.wav"), 3);
  EXPECT_EQ(boss->hp, 3);
}

TEST_F(Boss1Test, DyingItNeitherHurtsNorTakesThrowsAndStillFalls) {
  CBoss1* boss = Boss(600.0f, 300.0f);
  TestHero* hero = AddHero(600.0f, kFeet);
  boss->SetState(B1_DIE);
  EXPECT_EQ(Played("boss1die.wav"), 1);
  AddThrow(600.0f, kFeet);
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(boss->Update());
  EXPECT_TRUE(hero->events.empty());
  EXPECT_EQ(Items(), 0) << "no drops from the base on dying either";
  EXPECT_NEAR(boss->y, kFeet, 1.0f);
  EXPECT_EQ(CountOf<CPart>(), 0);
}

// The minion: thrown, it flies by its facing, lands, walks at the hero.
TEST_F(Boss1Test, AMinionFliesLandsAndWalksAtTheHero) {
  AddHero(300.0f, kFeet);
  CBoss1Jako* minion = Make<CBoss1Jako>("boss1jako", 570, static_cast<int32_t>(kFeet) - 70, 0);
  ASSERT_NE(minion, nullptr);
  EXPECT_EQ(minion->mirrored, 1) << "turned from x 0 toward the hero";
  EXPECT_EQ(minion->hp, 2);
  ASSERT_TRUE(minion->Update());
  EXPECT_EQ(minion->vx, -3.0f);
  int ticks = 0;
  while (minion->state == BJ_THROWN && ticks++ < 200) ASSERT_TRUE(minion->Update());
  EXPECT_EQ(minion->state, BJ_LANDED);
  while (minion->state == BJ_LANDED && ticks++ < 300) ASSERT_TRUE(minion->Update());
  EXPECT_EQ(minion->state, BJ_WALK);
  ASSERT_TRUE(minion->Update());
  EXPECT_EQ(minion->vx, -1.5f);
  EXPECT_EQ(minion->facing, 0);
}

// A stomp stuns it for good; stunned it can be grabbed and is thrown as a
// minion; a second stomp kills it: its sound, and after 50 ticks three items.
TEST_F(Boss1Test, AStompedMinionStaysStunnedUntilGrabbedOrStompedAgain) {
  TestHero* hero = AddHero(300.0f, kFeet);
  CBoss1Jako* minion = Monster<CBoss1Jako>("boss1jako", 500.0f, kFeet);
  minion->airborne = false;
  minion->SetState(BJ_WALK);
  minion->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(minion->state, ES_HURT);
  EXPECT_EQ(minion->hp, 1);
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(minion->Update());
  EXPECT_EQ(minion->state, ES_HURT);
  EXPECT_EQ(CountOf<CPart>(), 0) << "no stun stars";

  CBoss1Jako* held = Monster<CBoss1Jako>("boss1jako", 520.0f, kFeet);
  held->SetState(ES_HURT);
  held->OnEvent(hero, EV_GRAB, 0, 0, 0);
  ASSERT_EQ(hero->Codes().back(), EV_GRABBED);
  EXPECT_EQ(hero->events.back().a, TK_BOSS1J);
  EXPECT_EQ(held->state, ES_HELD);

  minion->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(minion->state, ES_DIE);
  EXPECT_EQ(Played("boss1jdie.wav"), 1);
  EXPECT_EQ(Items(), 0);
  int update = 0;
  while (minion->Update()) ++update;
  EXPECT_EQ(update + 1, 52) << "it leaves on the update that finds stateTicks 51";
  EXPECT_EQ(Items(), 3);
  EXPECT_EQ(CountOf<CPart>(), 1);
}

// Below the water line a minion dies once: its death runs its course instead
// of starting again on every tick it stays down there.
TEST_F(Boss1Test, AMinionBelowTheWaterLineDiesOnce) {
  frame.resources.LoadIniText("set waterlevel 200\n");
  AddHero(300.0f, kFeet);
  CBoss1Jako* minion = Monster<CBoss1Jako>("boss1jako", 500.0f, kFeet);
  int update = 0;
  while (minion->Update() && update < 200) ++update;
  EXPECT_EQ(update + 1, 52);
  EXPECT_EQ(Played("boss1jdie.wav"), 1);
  EXPECT_EQ(Items(), 3);
}

}  // namespace

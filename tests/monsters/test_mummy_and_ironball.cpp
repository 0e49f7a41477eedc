/*
 * Exercises the mummy and the iron ball, which wait idle until GameState.switchFlags at their
 * switch number is set. The mummy then walks in steps broken by pauses, and the ball drops, lands
 * with a sound, hops and rolls. Each test drives one monster's Update by hand in a MonsterWorld
 * and checks hit points, states and positions tick by tick.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/actors/furniture/pickups.h"
#include "game/actors/monsters/hazards/mummy_and_ironball.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/monster_world.h"

namespace {

class SwitchHazardTest : public MonsterWorld {
 protected:
  void SetUp() override {
    MonsterWorld::SetUp();
    // switchFlags is global game state, so it is zeroed both before and after each test; a flag
    // left set would wake the next test's monsters at once.
    std::memset(GameState.switchFlags, 0, sizeof GameState.switchFlags);
  }
  void TearDown() override {
    std::memset(GameState.switchFlags, 0, sizeof GameState.switchFlags);
    MonsterWorld::TearDown();
  }
};

TEST_F(SwitchHazardTest, MummyStandsStillUntilItsSwitchAndHurtsByFive) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(630.0f, 320.0f);
  CMummy* mummy = Spawn<CMummy>("mummy", 600, 300, 4, 1);
  ASSERT_NE(mummy, nullptr);
  EXPECT_EQ(mummy->hp, 9999);
  EXPECT_EQ(mummy->switchId, 4);
  EXPECT_EQ(mummy->facing, 0) << "the fourth number is not its facing";
  // The hero 30 px to its right is hurt on every one of the 50 idle updates, the first damage
  // event carrying 5.
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(mummy->Update());
  EXPECT_EQ(mummy->state, ES_IDLE);
  EXPECT_EQ(mummy->y, 300.0f) << "waiting, it does not even fall";
  EXPECT_EQ(hero->Count(EV_DAMAGE), 50);
  EXPECT_EQ(hero->events[0].a, 5);

  hero->x = 900.0f;
  hero->events.clear();
  GameState.switchFlags[4] = 1;
  ASSERT_TRUE(mummy->Update());
  EXPECT_EQ(mummy->state, ES_WALK);
  int paused = 0, walked = 0;
  // Frames 13..25 and 67..79, 13 frames each, are the standstill frames. Over these 80 updates
  // that gives 26 updates standing still and 54 steps of 2 px.
  for (int i = 0; i < 80; ++i) {
    const float before = mummy->x;
    const int32_t walkFrame = mummy->frame;
    ASSERT_TRUE(mummy->Update());
    const bool pause = (walkFrame >= 13 && walkFrame <= 25) || (walkFrame >= 67 && walkFrame <= 79);
    if (pause) {
      EXPECT_EQ(mummy->x, before) << "frame " << walkFrame;
      ++paused;
    } else {
      EXPECT_EQ(mummy->x, before + 2.0f) << "frame " << walkFrame;
      ++walked;
    }
  }
  EXPECT_EQ(paused, 26);
  EXPECT_EQ(walked, 54);
}

TEST_F(SwitchHazardTest, SwitchNumbersOutsideTheFlagsReadAsOff) {
  AddHero(700.0f, 320.0f);
  // With every flag set, only a bounds check on the switch number can leave these idle; the ids
  // include a negative one and INT32_MIN.
  for (int32_t id : {-1, 100, 5000, INT32_MIN}) {
    SCOPED_TRACE(id);
    for (int32_t& flag : GameState.switchFlags) flag = 1;
    CMummy* mummy = Spawn<CMummy>("mummy", 600, 320, id);
    CIronball* ball = Spawn<CIronball>("ironball", 400, 320, id, 1);
    ASSERT_TRUE(mummy->Update());
    ASSERT_TRUE(ball->Update());
    EXPECT_EQ(mummy->state, ES_IDLE);
    EXPECT_EQ(ball->state, ES_IDLE);
  }
}

TEST_F(SwitchHazardTest, HarmGroundEndsTheMummyAsItFallsThrough) {
  Floor(0, kCols - 1, 10);
  // The mummy, walking from x 500, reaches these cells. Dying there plays one "bomb.wav" and drops
  // nothing, and it keeps falling for 100 updates before its update returns false.
  Floor(18, 19, 10, 3);  // x 576..639 carries the hero but not monsters
  AddHero(900.0f, 320.0f);
  GameState.switchFlags[0] = 1;
  CMummy* mummy = Spawn<CMummy>("mummy", 500, 320);
  mummy->airborne = false;
  int ticks = 0;
  while (mummy->state != ES_DIE && ticks < 400) {
    ASSERT_TRUE(mummy->Update());
    ++ticks;
  }
  ASSERT_EQ(mummy->state, ES_DIE);
  EXPECT_EQ(Played("bomb.wav"), 1);
  EXPECT_EQ(CountOf<CItem>(), 0) << "no items";
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(mummy->Update());
  EXPECT_GT(mummy->y, 320.0f) << "falling through";
  EXPECT_FALSE(mummy->Update()) << "gone 100 ticks later";
}

TEST_F(SwitchHazardTest, ASlideStopsTheMummyWhereItStands) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(900.0f, 320.0f);
  GameState.switchFlags[0] = 1;
  CMummy* mummy = Spawn<CMummy>("mummy", 500, 320);
  mummy->airborne = false;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(mummy->Update());
  mummy->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(mummy->hp, 9998);
  EXPECT_EQ(mummy->state, ES_HURT);
  // The speed is zeroed by hand, so any movement over the next 300 updates could only come from
  // its own AI while hurt.
  mummy->vx = 0.0f;
  const float x = mummy->x;
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(mummy->Update());
  EXPECT_EQ(mummy->state, ES_HURT);
  EXPECT_EQ(mummy->x, x);
}

TEST_F(SwitchHazardTest, IronballDropsLandsWithASoundHopsAndRolls) {
  Floor(0, kCols - 1, 10);
  AddHero(300.0f, 320.0f);
  // The 9 becomes its switch number and the 1 its facing. Until flag 9 is set it hangs at y 200
  // without falling.
  CIronball* ball = Spawn<CIronball>("ironball", 600, 200, 9, 1);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->facing, 1);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ball->Update());
  EXPECT_EQ(ball->y, 200.0f);
  GameState.switchFlags[9] = 1;
  ASSERT_TRUE(ball->Update());
  EXPECT_EQ(ball->state, kIronballDrop);
  int ticks = 0;
  while (ball->state == kIronballDrop && ticks < 100) {
    ASSERT_TRUE(ball->Update());
    ++ticks;
  }
  ASSERT_EQ(ball->state, ES_WALK);
  EXPECT_EQ(Played("kwang.wav"), 1);
  EXPECT_TRUE(ball->airborne);
  EXPECT_LT(ball->y, 320.0f) << "hopped";
  const float x = ball->x;
  ASSERT_TRUE(ball->Update());
  EXPECT_EQ(ball->vx, 4.0f) << "to the side its placement gave, away from the hero";
  EXPECT_EQ(ball->x, x + 4.0f);
}

}  // namespace

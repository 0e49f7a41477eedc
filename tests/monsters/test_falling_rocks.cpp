/*
 * Tests the falling rocks and the bulldozer. A rock waits hidden at its spawn point and draws once
 * per update while the hero is within 500 px, until a draw starts its fall. It falls only while
 * the hero stays in range, and it returns to its spawn point when it lands or after 200 falling
 * updates. UpdatesUntilFall drives a waiting rock into its fall, and Draws checks how many random
 * draws each phase took. The bulldozer tests cover its chase, its touch damage, and its end by
 * throws or stomps.
 */
#include <gtest/gtest.h>

#include "game/actors/base/part.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/monsters/hazards/falling_rocks.h"
#include "tests/fixtures/monster_world.h"

namespace {

class RockTest : public MonsterWorld {
 protected:
  // Updates a waiting rock until a draw starts its fall; the number of
  // updates, each of which drew once.
  int UpdatesUntilFall(CRock* rock) {
    // The 10000 cap stops a rock that never leaves its wait. Each counted update took one draw, so
    // the count can be compared with Draws.
    int n = 0;
    while (rock->state == RS_WAIT && n < 10000) {
      EXPECT_TRUE(rock->Update());
      ++n;
    }
    return n;
  }
};

TEST_F(RockTest, WaitsHiddenDrawsOncePerUpdateWithinRangeOnly) {
  TestHero* hero = AddHero(601.0f, 400.0f);
  CRock* rock = Spawn<CRock>("rock", 100, 100, 7, 1);
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->hp, 3);
  EXPECT_EQ(rock->facing, 1) << "the fourth number";
  EXPECT_EQ(rock->spawnY, 100);
  EXPECT_EQ(rock->action, 5);
  EXPECT_EQ(rock->hidden, 1);
  // Resets the draw counter before the out-of-range updates.
  Draws();
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(rock->Update());
  EXPECT_EQ(Draws(), 0) << "501 px away: no draw";
  EXPECT_EQ(rock->state, RS_WAIT);

  hero->x = 600.0f;
  const int waited = UpdatesUntilFall(rock);
  // At exactly 500 px every waiting update drew once, including the one that started the fall.
  EXPECT_EQ(Draws(), waited) << "one draw per waiting update at 500 px";
  EXPECT_EQ(rock->hidden, 0);
  EXPECT_EQ(rock->vy, 0.0f);

  // A falling rock stops in mid-air while the hero is too far.
  ASSERT_TRUE(rock->Update());
  const float y = rock->y;
  // 100 px further away the falling rock neither moves nor draws.
  hero->x = 700.0f;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(rock->Update());
  EXPECT_EQ(rock->y, y);
  EXPECT_EQ(Draws(), 0);
}

TEST_F(RockTest, LandsBackAtItsSpawnAndItsSecondFallStartsFifteenLower) {
  Floor(0, kCols - 1, 10);  // ground at y 320
  AddHero(400.0f, 320.0f);
  CRock2* rock = Spawn<CRock2>("rock2", 100, 100);
  EXPECT_EQ(rock->width, 30.0f);
  EXPECT_EQ(rock->action, 6);
  // UpdatesUntilFall returns once the fall has begun, with the rock still in the air.
  UpdatesUntilFall(rock);
  ASSERT_TRUE(rock->airborne);
  int falling = 0;
  while (rock->state == RS_FALL && falling < 300) {
    ASSERT_TRUE(rock->Update());
    ++falling;
  }
  // The fall must land within 200 updates, which is the limit shown in the next test.
  EXPECT_LT(falling, 200);
  EXPECT_EQ(rock->state, RS_WAIT) << "landed";
  EXPECT_EQ(rock->y, 100.0f) << "back at its spawn point in the same update";
  EXPECT_EQ(rock->hidden, 1);
  EXPECT_FALSE(rock->airborne) << "it keeps the landing's ground flag";

  // Its next fall begins as a walk off a ledge: 15 px down in one update.
  UpdatesUntilFall(rock);
  ASSERT_TRUE(rock->Update());
  // The second fall starts 15 px below the spawn point with a vy of 0.5. That is the step of
  // walking off a ledge, because the rock kept the landing's ground flag.
  EXPECT_EQ(rock->y, 115.0f);
  EXPECT_TRUE(rock->airborne);
  EXPECT_EQ(rock->vy, 0.5f);
}

TEST_F(RockTest, AFallWithoutGroundEndsAfterTwoHundredUpdates) {
  AddHero(400.0f, 320.0f);
  CRock* rock = Spawn<CRock>("rock", 100, 100);
  UpdatesUntilFall(rock);
  // 200 falling updates leave the rock still falling. The 201st sends it back to wait at its spawn
  // point.
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(rock->Update());
  EXPECT_EQ(rock->state, RS_FALL);
  ASSERT_TRUE(rock->Update());
  EXPECT_EQ(rock->state, RS_WAIT);
  EXPECT_EQ(rock->y, 100.0f);
}

TEST_F(RockTest, HurtsHiddenAndTheSmallestDiesOfOneSlide) {
  TestHero* hero = AddHero(100.0f, 100.0f);
  CRock3* rock = Spawn<CRock3>("rock3", 100, 100);
  // The smallest rock starts with 0 hit points. Its touch costs the hero 1 even while it is
  // hidden.
  EXPECT_EQ(rock->hp, 0);
  ASSERT_TRUE(rock->Update());
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1) << "hidden at its spawn point it still hurts";
  EXPECT_EQ(hero->events[0].a, 1);
  EXPECT_EQ(hero->Count(EV_CONTACT), 0) << "no stomp handshake";

  rock->state = RS_WAIT;
  // A single stomp kills it with two items. Its next update removes it with effect1.wav.
  rock->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(rock->state, ES_DIE);
  EXPECT_EQ(CountOf<CItem>(), 2);
  EXPECT_FALSE(rock->Update());
  EXPECT_EQ(Played("effect1.wav"), 1);
}

TEST_F(RockTest, BulldozerDrivesAtTheHeroAndKeepsItsFacingClose) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(600.0f, 320.0f);
  CBuldodger* dozer = Spawn<CBuldodger>("buldodger", 400, 320);
  ASSERT_NE(dozer, nullptr);
  EXPECT_EQ(dozer->hp, 4);
  EXPECT_EQ(dozer->state, 0);
  EXPECT_EQ(dozer->action, 4);
  ASSERT_TRUE(dozer->Update());
  EXPECT_EQ(dozer->facing, 1);
  // The hero is to its right, so it faces right and drives 1 px per update.
  EXPECT_EQ(dozer->x, 401.0f);
  // A hero 20 px behind it does not turn it, because that is within its 50 px turning margin.
  hero->x = 380.0f;  // 21 px behind it: within 50
  ASSERT_TRUE(dozer->Update());
  EXPECT_EQ(dozer->facing, 1);
  EXPECT_EQ(dozer->x, 402.0f);
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1) << "touching it hurts";

  hero->x = 903.0f;  // 501 px: nothing at all
  // Beyond 500 px the bulldozer neither moves nor counts state ticks.
  const int32_t ticks = dozer->stateTicks;
  ASSERT_TRUE(dozer->Update());
  EXPECT_EQ(dozer->x, 402.0f);
  EXPECT_EQ(dozer->stateTicks, ticks);
}

TEST_F(RockTest, TwoThrowsEndTheBulldozerWithTwelveItems) {
  Floor(0, kCols - 1, 10);
  AddHero(800.0f, 320.0f);
  CBuldodger* dozer = Spawn<CBuldodger>("buldodger", 400, 320);
  TestHero* thrown = AddThrow(400.0f, 320.0f);
  thrown->contactAnswer = EV_DAMAGE;  // a flying monster hits back with 1
  thrown->contactA = 1;
  ASSERT_TRUE(dozer->Update());
  // One throw takes 2 of its 4 hit points, hurts it, knocks out six items and plays break1.wav.
  EXPECT_EQ(dozer->hp, 2);
  EXPECT_EQ(dozer->state, ES_HURT);
  EXPECT_EQ(CountOf<CItem>(), 6);
  EXPECT_EQ(Played("break1.wav"), 1);
  EXPECT_EQ(thrown->Count(EV_CONTACT), 1);
  // The throw is still there on the next update, which ends the bulldozer. That gives six more
  // items, kwang.wav and one action-22 part.
  EXPECT_FALSE(dozer->Update());
  EXPECT_EQ(CountOf<CItem>(), 12);
  EXPECT_EQ(Played("kwang.wav"), 1);
  int explosions = 0;
  for (CPart* p : All<CPart>()) explosions += p->action == 22 ? 1 : 0;
  EXPECT_EQ(explosions, 1) << "part 10 at the end";
}

TEST_F(RockTest, ABulldozerSlidToZeroDropsOnceAndDrivesOnUntilAThrow) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(800.0f, 320.0f);
  CBuldodger* dozer = Spawn<CBuldodger>("buldodger", 400, 320);
  // Four stomps take its 4 hit points to 0 and drop two items.
  for (int i = 0; i < 4; ++i) dozer->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(dozer->hp, 0);
  EXPECT_EQ(dozer->state, ES_DIE);
  EXPECT_EQ(CountOf<CItem>(), 2);
  dozer->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(dozer->state, ES_DIE);
  EXPECT_EQ(CountOf<CItem>(), 2) << "dying again drops nothing more";
  // The dying bulldozer keeps driving until a throw reaches it, and the throw ends it.
  ASSERT_TRUE(dozer->Update());
  EXPECT_EQ(dozer->x, 401.0f) << "drives on";
  AddThrow(401.0f, 320.0f);
  EXPECT_FALSE(dozer->Update());
}

}  // namespace

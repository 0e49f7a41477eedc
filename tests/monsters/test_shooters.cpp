// The four shooting monsters tick by tick: when and where their shots leave,
// how many, in which direction, and the draws and turns around them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/actors/monsters/land/shooters.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/monster_world.h"
#include "tests/support/seed_search.h"

namespace {

class ShootingEnemies : public MonsterWorld {
 protected:
  // One pixel above the top of floor row 10 (y 320 with 32 px tiles), so a monster placed here
  // stands on the floor.
  static constexpr float kFeet = 319.0f;

  // Clears airborne so the first update treats the monster as already standing. It passes on a
  // null from Monster unchanged.
  CEnemy* Standing(const char* name, float x, int32_t facing) {
    CEnemy* monster = Monster(name, x, kFeet, facing);
    if (monster) monster->airborne = false;
    return monster;
  }
  // Runs the monster until it leaves `state` (at most `limit` updates) and
  // records the stateTicks that each update's AI saw when a bullet appeared.
  std::vector<int32_t> ShotTicks(CEnemy* monster, int32_t state, int limit = 500) {
    std::vector<int32_t> ticks;
    for (int i = 0; i < limit && monster->state == state; ++i) {
      const size_t before = All<CBullet>().size();
      // Read before Update, so each recorded value is the stateTicks the AI saw on the tick that
      // fired. The limit ends the loop for a monster that never leaves the state.
      const int32_t seen = monster->stateTicks;
      EXPECT_TRUE(monster->Update());
      if (All<CBullet>().size() > before) ticks.push_back(seen);
    }
    return ticks;
  }
  // One-draw predicates for SeedSoThat: Hit300 holds when the draw leaves remainder 100 modulo
  // 300, and Miss300 when it does not.
  static bool Miss300(int r) { return r % 300 != 100; }
  static bool Hit300(int r) { return r % 300 == 100; }
};

TEST_F(ShootingEnemies, FireSpitsSixFireballsOnFramesNineToFourteen) {
  Floor(0, kCols - 1, 10);
  AddHero(700.0f, kFeet);
  CEnemy* fire = Standing("fire", 400.0f, 1);
  fire->SetState(ES_ATTACK);
  EXPECT_EQ(Played("fire.wav"), 1);
  // Bullets leave on stateTicks 36 to 56 in steps of 4, six in all, and then it stands idle.
  EXPECT_EQ(ShotTicks(fire, ES_ATTACK), (std::vector<int32_t>{36, 40, 44, 48, 52, 56}));
  EXPECT_EQ(fire->state, ES_IDLE);
  std::vector<CBullet*> shots = All<CBullet>();
  ASSERT_EQ(shots.size(), 6u);
  EXPECT_EQ(shots[0]->kind, 1);
  EXPECT_EQ(shots[0]->vx, 4.0f) << "to the right";
  // The spawn point (10, -20) mirrored for a shooter facing right.
  EXPECT_EQ(shots[0]->x, 390.0f);
  EXPECT_EQ(shots[0]->y, kFeet - 20.0f);
}

// Each row sets the walk's stateTicks and the expected draws, then runs one update. A young walk
// takes one draw, while one at 300 ticks takes two, with the 200 draw deciding a pause. A hit on
// the 300 draw attacks and plays fire.wav, but at x 390, near the floor's end at 416, the state
// ends idle even though the sound played.
TEST_F(ShootingEnemies, FireWalkDrawsPauseThenAttackAndTheLedgeHasTheLastWord) {
  struct Row {
    const char* name;
    int32_t stateTicks;
    std::vector<std::function<bool(int)>> draws;
    bool atLedge;
    int32_t after;
    int sounds;
  } rows[] = {
      {"YoungWalkOneDraw", 0, {Miss300}, false, ES_WALK, 0},
      {"OldWalkTwoDraws", 300, {[](int r) { return r % 200 != 100; }, Miss300}, false, ES_WALK, 0},
      {"Attacks", 0, {Hit300}, false, ES_ATTACK, 1},
      {"PauseThenAttack", 300, {[](int r) { return r % 200 == 100; }, Hit300}, false, ES_ATTACK, 1},
      {"AttackThenLedge", 0, {Hit300}, true, ES_IDLE, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, 12, 10);  // ends at x 416
    AddHero(200.0f, kFeet);
    CEnemy* fire = Standing("fire", row.atLedge ? 390.0f : 300.0f, 1);
    fire->state = ES_WALK;
    fire->stateTicks = row.stateTicks;
    // SeedSoThat is given one predicate for each draw the update is expected to make, and Draws
    // resets the count just before the update.
    SeedSoThat(row.draws);
    Draws();
    const int sounds = Played("fire.wav");
    ASSERT_TRUE(fire->Update());
    EXPECT_EQ(Draws(), static_cast<int>(row.draws.size()));
    EXPECT_EQ(fire->state, row.after);
    EXPECT_EQ(Played("fire.wav") - sounds, row.sounds);
    context->players.clear();
  }
}

TEST_F(ShootingEnemies, LaserFiresFourSegmentsOnFrameEight) {
  Floor(0, kCols - 1, 10);
  AddHero(200.0f, kFeet);
  CEnemy* laser = Standing("laser", 400.0f, 1);
  laser->vx = 3.0f;
  // Entering ES_ATTACK plays la.wav, drops the walk speed to 0 and turns the laser left toward the
  // hero at 200. Its four segments then leave on the consecutive stateTicks 32 to 35, all flying
  // left at 8.
  laser->SetState(ES_ATTACK);
  EXPECT_EQ(Played("la.wav"), 1);
  EXPECT_EQ(laser->vx, 0.0f);
  EXPECT_EQ(laser->facing, 0) << "turned to the hero";
  EXPECT_EQ(ShotTicks(laser, ES_ATTACK), (std::vector<int32_t>{32, 33, 34, 35}));
  EXPECT_EQ(laser->state, ES_IDLE);
  for (CBullet* shot : All<CBullet>()) {
    EXPECT_EQ(shot->kind, 5);
    EXPECT_EQ(shot->vx, -8.0f);
  }
}

// A laser walking left at stateTicks 101 gets a missed attack draw. With the hero 89 px behind it
// walks on; at 95 and 100 px it enters kTurn facing right. Every case first walks 3 px left, to
// 397.
TEST_F(ShootingEnemies, LaserTurnsWithASkidWhenTheHeroIsBehind) {
  struct Row {
    const char* name;
    float behind;         // the hero's distance behind the laser
    bool turns;
    int32_t mirroredInTurn;
  } rows[] = {{"At89", 89.0f, false, 0}, {"At95", 95.0f, true, 0}, {"At100", 100.0f, true, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, kCols - 1, 10);
    CEnemy* laser = Standing("laser", 400.0f, 0);  // walking left
    TestHero* hero = AddHero(400.0f + row.behind, kFeet);
    laser->state = ES_WALK;
    laser->stateTicks = 101;
    laser->mirrored = 0;
    SeedSoThat({Miss300});
    ASSERT_TRUE(laser->Update());
    EXPECT_EQ(laser->state, row.turns ? CLaser::kTurn : ES_WALK);
    EXPECT_EQ(laser->x, 397.0f);
    if (!row.turns) {
      context->players.clear();
      continue;
    }
    EXPECT_EQ(laser->facing, 1);
    // Flipped, then set again by the turn's face 100 only when the hero is
    // 100 px away or more.
    EXPECT_EQ(laser->mirrored, row.mirroredInTurn);
    // It skids on backwards at 1.5 for the 4 frames of 2 ticks.
    hero->x = 600.0f;  // ahead of it now, in range
    // Worked: seven skidding updates give 397 − 7 × 1.5 = 386.5, still turning. The eighth skids
    // to 385 and returns to ES_WALK, and the ninth walks right at 3 to 388.
    ASSERT_TRUE(Run(laser, 7));
    EXPECT_EQ(laser->x, 386.5f);
    EXPECT_EQ(laser->state, CLaser::kTurn);
    SeedSoThat({Miss300});
    ASSERT_TRUE(Run(laser, 1));
    EXPECT_EQ(laser->state, ES_WALK);
    SeedSoThat({Miss300});
    ASSERT_TRUE(Run(laser, 1));
    EXPECT_EQ(laser->x, 388.0f) << "walking the other way at 3";
    context->players.clear();
  }
}

TEST_F(ShootingEnemies, BubbleStandsWindsUpAndBlowsThreeBubbles) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(300.0f, kFeet);
  CEnemy* bubble = Standing("bubble", 400.0f, 1);
  // The first two draws miss the 150 draw, and the third hits it.
  SeedSoThat({[](int r) { return r % 150 != 0; }, [](int r) { return r % 150 != 0; },
              [](int r) { return r % 150 == 0; }});
  Draws();
  // Two idle updates turn the bubble toward the hero. The third update makes it three draws in all
  // and starts the wind-up.
  ASSERT_TRUE(Run(bubble, 2));
  EXPECT_EQ(bubble->facing, 0) << "turned to the hero";
  EXPECT_EQ(bubble->state, ES_IDLE);
  ASSERT_TRUE(Run(bubble, 1));
  EXPECT_EQ(Draws(), 3);
  EXPECT_EQ(bubble->state, ES_WINDUP);
  // The wind-up (4 frames of 3 ticks) ends; the attack blows on stateTicks 5,
  // 11 and 17; the recoil follows, then it stands again.
  while (bubble->state == ES_WINDUP) ASSERT_TRUE(bubble->Update());
  ASSERT_EQ(bubble->state, ES_ATTACK);
  EXPECT_EQ(ShotTicks(bubble, ES_ATTACK), (std::vector<int32_t>{5, 11, 17}));
  EXPECT_EQ(Played("boss3bu.wav"), 3);
  EXPECT_EQ(bubble->state, ES_RECOIL);
  for (CBullet* shot : All<CBullet>()) {
    EXPECT_EQ(shot->kind, 2);
    EXPECT_EQ(shot->vx, -3.0f);
  }
  while (bubble->state == ES_RECOIL) ASSERT_TRUE(bubble->Update());
  EXPECT_EQ(bubble->state, ES_IDLE);
  // It never walks off, however long it stands.
  hero->x = 395.0f;  // within 10 px: it does not turn
  // A stateTicks of 500 with a missed draw shows that even a long stand keeps it idle and in
  // place.
  bubble->stateTicks = 500;
  SeedSoThat({[](int r) { return r % 150 != 0; }});
  ASSERT_TRUE(Run(bubble, 1));
  EXPECT_EQ(bubble->state, ES_IDLE);
  EXPECT_EQ(bubble->facing, 0);
  EXPECT_EQ(bubble->x, 400.0f);
}

TEST_F(ShootingEnemies, ReleasedBubbleStandsInItsWalk) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(300.0f, kFeet);
  CEnemy* bubble = Standing("bubble", 400.0f, 0);
  bubble->state = ES_HELD;
  // Released from ES_HELD, the bubble goes to ES_WALK. For 300 updates it stays at speed 0 and
  // draws nothing.
  bubble->OnEvent(hero, EV_RELEASE, 0, 0, 0);
  EXPECT_EQ(bubble->state, ES_WALK);
  Draws();
  ASSERT_TRUE(Run(bubble, 300));
  EXPECT_EQ(bubble->state, ES_WALK);
  EXPECT_EQ(bubble->vx, 0.0f);
  EXPECT_EQ(Draws(), 0);
}

TEST_F(ShootingEnemies, GasWalksRightAndLobsOneBombAtTheHero) {
  struct Row {
    const char* name;
    float behind;  // the hero keeps this far left of it
    bool attacks;
  } rows[] = {{"At60", 60.0f, true}, {"At40", 40.0f, false}};
  // Gas idles for 101 updates, then walks right, away from the hero on its left. The hero is moved
  // after each update to hold the distance. After 250 updates at 1 a tick it reaches 450.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, kCols - 1, 10);
    CEnemy* gas = Standing("gas", 200.0f, 0);
    TestHero* hero = AddHero(200.0f - row.behind, kFeet);
    ASSERT_TRUE(Run(gas, 101));
    EXPECT_EQ(gas->state, ES_IDLE);
    ASSERT_TRUE(Run(gas, 1));
    EXPECT_EQ(gas->state, ES_WALK);
    EXPECT_EQ(gas->facing, 1) << "away from the hero";
    for (int i = 0; i < 250; ++i) {
      ASSERT_TRUE(gas->Update());
      hero->x = gas->x - row.behind;
    }
    EXPECT_EQ(gas->x, 450.0f) << "1.0 a tick";
    ASSERT_TRUE(gas->Update());
    hero->x = gas->x - row.behind;
    // On the next update a hero 60 px behind starts an attack that turns the gas left. It lobs one
    // kind 14 bomb at -3 on stateTicks 15; at 40 px it keeps walking.
    EXPECT_EQ(gas->state, row.attacks ? ES_ATTACK : ES_WALK);
    if (row.attacks) {
      EXPECT_EQ(ShotTicks(gas, ES_ATTACK), std::vector<int32_t>{15});
      EXPECT_EQ(gas->facing, 0) << "the attack turned it to the hero";
      ASSERT_EQ(All<CBullet>().size(), 1u);
      EXPECT_EQ(All<CBullet>().front()->kind, 14);
      EXPECT_EQ(All<CBullet>().front()->vx, -3.0f);
      EXPECT_EQ(gas->state, ES_IDLE);
    }
    // None of these steps takes a random draw.
    EXPECT_EQ(Draws(), 0);
    context->players.clear();
  }
}

TEST_F(ShootingEnemies, GasStandsWhileTheHeroIsFar) {
  Floor(0, kCols - 1, 10);
  AddHero(600.0f, kFeet);
  CEnemy* gas = Standing("gas", 400.0f, 0);
  // With the hero 200 px away, gas stays idle through 300 updates.
  ASSERT_TRUE(Run(gas, 300));
  EXPECT_EQ(gas->state, ES_IDLE);
}

}  // namespace

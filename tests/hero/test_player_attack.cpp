// The power attacks: which attack button B starts by power, place and star
// coins, the shots each attack makes on its ticks, and the twister.
#include <gtest/gtest.h>

#include "game/actors/shots/player_bullet.h"
#include "tests/fixtures/hero_world.h"

namespace {

// The attack check by power, place (the state the tick began in) and coins.
struct CheckRow {
  const char* name;
  int32_t power;
  int32_t state;  // PS_STAND, PS_WALK, PS_RISE or PS_FALL
  int32_t coins;
  int32_t next;  // the state after the tick
  int32_t coinsAfter;
};

class HeroAttackCheck : public ::testing::TestWithParam<CheckRow> {};

TEST_P(HeroAttackCheck, StartsTheAttackThatThePowerAndCoinsAllow) {
  const CheckRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = row.power;
  GameState.starCoins = row.coins;
  const bool air = row.state == PS_RISE || row.state == PS_FALL;
  w.hero->SetState(row.state);
  w.hero->stateTicks = 10;
  w.hero->airborne = air;
  w.hero->vx = row.state == PS_WALK ? 2.0f : 0.0f;
  w.hero->vy = row.state == PS_RISE ? -3.0f : air ? 2.0f : 0.0f;
  w.pad.state[PB_B] = BS_HELD;  // held counts: holding B repeats the attack
  w.hero->HandleState(row.state);
  EXPECT_EQ(w.hero->state, row.next);
  EXPECT_EQ(GameState.starCoins, row.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeroAttackCheck,
    ::testing::Values(CheckRow{"NoPowerInTheAir", 0, PS_FALL, 3, PS_FALL, 3},
                      CheckRow{"FireStanding", 1, PS_STAND, 1, PS_FIRE_ATTACK, 0},
                      CheckRow{"FireWithoutCoins", 1, PS_STAND, 0, PS_STAND, 0},
                      CheckRow{"FireRising", 1, PS_RISE, 3, PS_AIR_FIRE_ATTACK, 2},
                      CheckRow{"BoomWithOneCoin", 2, PS_STAND, 1, PS_STAND, 1},
                      CheckRow{"BoomWithTwoCoins", 2, PS_WALK, 2, PS_BOOM_ATTACK, 0},
                      CheckRow{"BoomFalling", 2, PS_FALL, 5, PS_AIR_BOOM_ATTACK, 3},
                      CheckRow{"Laser", 3, PS_STAND, 1, PS_LASER_ATTACK, 0},
                      CheckRow{"LaserFalling", 3, PS_FALL, 1, PS_AIR_LASER_ATTACK, 0},
                      CheckRow{"GasWalking", 5, PS_WALK, 1, PS_GAS_ATTACK, 0},
                      CheckRow{"GasInTheAirIsNothing", 5, PS_FALL, 1, PS_FALL, 1},
                      CheckRow{"Penguin", 6, PS_STAND, 1, PS_PENGUIN_ATTACK, 0},
                      CheckRow{"PenguinRising", 6, PS_RISE, 1, PS_AIR_PENGUIN_ATTACK, 0},
                      CheckRow{"Ninja", 8, PS_WALK, 1, PS_NINJA_ATTACK, 0},
                      CheckRow{"NinjaFalling", 8, PS_FALL, 1, PS_AIR_NINJA_ATTACK, 0},
                      CheckRow{"Turn", 11, PS_STAND, 1, PS_TWISTER_START, 0},
                      CheckRow{"TurnFalling", 11, PS_FALL, 2, PS_TWISTER_START, 1},
                      CheckRow{"ABubbleIsNoPower", 4, PS_STAND, 3, PS_STAND, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroAttack, BOnlyAttacksFromStandingWalkingRisingOrFalling) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 1;
  GameState.starCoins = 5;
  for (int32_t s : {PS_LAND, PS_CROUCH, PS_TAKEOFF, PS_KNOCKBACK, PS_HOLD_STAND}) {
    w.hero->SetState(s);
    w.pad.state[PB_B] = BS_PRESSED;
    w.hero->HandleState(s);
    EXPECT_NE(w.hero->state, PS_FIRE_ATTACK) << s;
    EXPECT_NE(w.hero->state, PS_AIR_FIRE_ATTACK) << s;
  }
  EXPECT_EQ(GameState.starCoins, 5);
}

TEST(HeroAttack, ATwisterInTheAirLiftsTheHero) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 11;
  GameState.starCoins = 1;
  w.hero->SetState(PS_FALL);
  w.hero->airborne = true;
  w.hero->vy = 3.0f;
  w.pad.state[PB_B] = BS_PRESSED;
  w.hero->HandleState(PS_FALL);
  EXPECT_EQ(w.hero->state, PS_TWISTER_START);
  EXPECT_EQ(w.hero->vy, -4.0f);
}

TEST(HeroAttack, AAndBOnOneTickAttackInsteadOfJumping) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 3;
  GameState.starCoins = 1;
  w.keys = {{PB_A, 21, 21}, {PB_B, 21, 21}};
  w.RunTo(21);
  EXPECT_EQ(w.hero->state, PS_LASER_ATTACK);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[21].sounds, "jump.wav")) << "the jump began before the attack took over";
  EXPECT_TRUE(HeroWorld::Has(w.snaps[21].sounds, "laser.wav"));
}

// An attack's shots: how many, of which kind, first where, and when it ends.
struct ShotRow {
  const char* name;
  int32_t power;
  bool air;
  int shots;
  int32_t kind;
  int firstShotTick;  // stateTicks of the first shot; 0: at a random point
  // Where the first shot is after its own first update, from the hero's
  // position at the start of that tick (its start point plus its first move).
  float firstDx, firstDy;
  bool checkY;  // false for the penguin shot's random rise
  int endTick;             // the step on which the attack ends
  int32_t endState;
};

class HeroAttackShots : public ::testing::TestWithParam<ShotRow> {};

TEST_P(HeroAttackShots, FireOnTheirTicks) {
  const ShotRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  if (row.air) {
    // High above the ground, so that the attack ends before the landing.
    w.hero->y = 0.0f;
    w.hero->SetState(PS_FALL);
  }
  w.hero->power = row.power;
  GameState.starCoins = 5;
  w.keys = {{PB_B, 21, 21}};
  w.RunTo(21);
  const int start = 21;
  int shots = 0;
  bool checkedFirst = false;
  int ended = 0;
  for (int k = 1; k <= 60 && !ended; ++k) {
    const float x = w.hero->x, y = w.hero->y;
    w.Step();
    for (const CPlayerBullet* b : w.All<CPlayerBullet>()) {
      if (b->stateTicks != 1 || b->kind != row.kind) continue;
      ++shots;
      if (!checkedFirst && row.firstShotTick) {
        EXPECT_EQ(k, row.firstShotTick);
        EXPECT_EQ(b->facing, 1);
        // Its first update moved it already; compare with its start.
        checkedFirst = true;
        EXPECT_EQ(b->x, x + row.firstDx) << k;
        if (row.checkY) {
          EXPECT_EQ(b->y, y + row.firstDy) << k;
        }
      }
    }
    if (w.hero->state != w.snaps[start].state) ended = k;
  }
  EXPECT_EQ(shots, row.shots);
  EXPECT_EQ(ended, row.endTick);
  EXPECT_EQ(w.hero->state, row.endState);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeroAttackShots,
    // Shots come before the end in a step: a frame window that lasts to the
    // animation's end shoots on the end's step too.
    ::testing::Values(ShotRow{"Fire", 1, false, 6, 1, 21, 15.0f + 6.0f, -4.0f, true, 36, PS_STAND},
                      ShotRow{"AirFire", 1, true, 5, 1, 15, 15.0f + 6.0f, -24.0f, true, 27, PS_FALL},
                      ShotRow{"Boom", 2, false, 5, 2, 0, 0, 0, false, 16, PS_STAND},
                      ShotRow{"AirBoom", 2, true, 4, 2, 0, 0, 0, false, 12, PS_STAND},
                      ShotRow{"Laser", 3, false, 3, 3, 20, 15.0f + 32.0f, -24.0f, true, 36, PS_STAND},
                      ShotRow{"AirLaser", 3, true, 3, 3, 20, 15.0f + 32.0f, -24.0f, true, 27, PS_FALL},
                      ShotRow{"Gas", 5, false, 1, 5, 21, 15.0f - 1.0f, 16.0f - 5.0f, true, 24, PS_STAND},
                      ShotRow{"Penguin", 6, false, 5, 6, 20, 15.0f + 6.0f, 0, false, 24, PS_STAND},
                      ShotRow{"AirPenguin", 6, true, 3, 6, 15, 15.0f + 6.0f, 0, false, 21, PS_FALL},
                      ShotRow{"Ninja", 8, false, 5, 8, 0, 0, 0, false, 16, PS_STAND},
                      ShotRow{"AirNinja", 8, true, 4, 8, 0, 0, 0, false, 12, PS_FALL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroAttack, TheBoomAttackShootsAroundTheHeroWithItsSound) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 2;
  GameState.starCoins = 2;
  w.keys = {{PB_B, 21, 21}};
  w.RunTo(21);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[21].sounds, "bomb.wav"));
  w.RunTo(21 + 16);
  int effect = 0;
  for (int n = 22; n <= 21 + 16; ++n) effect += HeroWorld::Has(w.snaps[n].sounds, "effect1.wav") ? 1 : 0;
  EXPECT_EQ(effect, 1) << "on stateTicks 9";
  for (const CPlayerBullet* b : w.All<CPlayerBullet>()) {
    const float dx = b->x - w.hero->x, dy = b->y - w.hero->y;
    EXPECT_GE(dx, -120.0f);
    EXPECT_LE(dx, 116.0f);
    EXPECT_LE(dy, 0.0f);
    EXPECT_GE(dy, -156.0f);
    EXPECT_EQ(static_cast<int>(dx) % 4, 0);
  }
}

TEST(HeroAttack, HoldingBRepeatsTheAttack) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 1;
  GameState.starCoins = 3;
  w.keys = {{PB_B, 21, 200}};
  w.RunTo(140);
  EXPECT_EQ(GameState.starCoins, 0);
  EXPECT_EQ(w.FirstIn(PS_STAND, 22), 21 + 36);
  EXPECT_EQ(w.FirstIn(PS_FIRE_ATTACK, 21 + 36), 21 + 37) << "again on the next tick that begins standing";
}

TEST(HeroTwister, SpinsWhileItsCoinsLastAndSteersByExactDirections) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 11;
  GameState.starCoins = 5;
  w.keys = {{PB_B, 21, 21}, {PB_LEFT, 40, 45}};
  w.RunTo(21);
  EXPECT_EQ(w.hero->state, PS_TWISTER_START);
  EXPECT_EQ(GameState.starCoins, 4);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[21].sounds, "twister1.wav"));
  w.RunTo(200);
  const int spin = w.FirstIn(PS_TWISTER);
  EXPECT_EQ(spin, 21 + 12);
  // Drains on the spin's stateTicks 1, 31, 61 and 91; the last leaves 0 and ends it.
  int drains = 0;
  for (int n = spin; n <= 200; ++n) drains += HeroWorld::Has(w.snaps[n].sounds, "twister2.wav") ? 1 : 0;
  EXPECT_EQ(drains, 4);
  EXPECT_EQ(w.FirstIn(PS_TWISTER_END), spin + 91);
  EXPECT_EQ(GameState.starCoins, 0);
  EXPECT_EQ(w.snaps[39].vx, 5.5f) << "6 a tick to the right, less friction";
  EXPECT_EQ(w.snaps[41].vx, -5.5f) << "left turns it";
  EXPECT_EQ(w.snaps[50].vx, -5.5f) << "and it keeps its direction";
  EXPECT_EQ(w.hero->state, PS_STAND);
}

TEST(HeroTwister, OneCoinEndsOnTheFirstSpinAndBPressedEndsIt) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 11;
  GameState.starCoins = 1;
  w.keys = {{PB_B, 21, 21}};
  w.RunTo(60);
  EXPECT_EQ(w.FirstIn(PS_TWISTER_END), w.FirstIn(PS_TWISTER) + 1);
  EXPECT_EQ(GameState.starCoins, 0);
  HeroWorld b;
  b.RunTo(20);
  b.hero->power = 11;
  GameState.starCoins = 9;
  b.keys = {{PB_B, 21, 21}, {PB_B, 50, 50}};
  b.RunTo(60);
  EXPECT_EQ(b.FirstIn(PS_TWISTER_END), 50);
  EXPECT_EQ(GameState.starCoins, 7);
}

}  // namespace

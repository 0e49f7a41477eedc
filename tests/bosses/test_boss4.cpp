// The fourth boss: its stand and its die of six with the penguin's re-roll,
// the ball that alone can be stomped, the leap with its three shots, the dive
// below its water line and the leap out, and its answers to throws and grabs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/saturate.h"
#include "game/actors/bosses/boss4.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/shots/bullet.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/late_boss_world.h"
#include "tests/support/seed_search.h"

namespace {

class Boss4Test : public LateBossWorld {
 protected:
  void SetUp() override {
    LateBossWorld::SetUp();
    if (HasFatalFailure()) return;
    Floor(0, kCols - 1, 12);
  }
  // The boss standing on the floor at x, in state s.
  CBoss4* Boss(float x, int32_t s = CBoss4::kWaiting) {
    CBoss4* boss = Monster<CBoss4>("boss4", x, kGround);
    if (!boss) return nullptr;
    boss->airborne = false;
    if (s != CBoss4::kWaiting) boss->SetState(s);
    return boss;
  }
  static constexpr float kGround = 383.0f;
};

TEST_F(Boss4Test, InitAsAWaitingWalker) {
  CBoss4* boss = Boss(600);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->hp, 5);
  EXPECT_EQ(boss->width, 88.0f);
  EXPECT_EQ(boss->height, 100.0f);
  EXPECT_EQ(boss->state, CBoss4::kWaiting);
  EXPECT_EQ(boss->facing, 0);
  EXPECT_EQ(boss->action, 0);
}

// After 100 ticks of standing, one draw a tick: a penguin keeps it standing
// and it draws again on the next tick; then the draw's state.
TEST_F(Boss4Test, StandRollsAfterOneHundredTicksAndRerollsAfterAPenguin) {
  AddHero(300, kGround);
  CBoss4* boss = Boss(600, CBoss4::kStand);
  ASSERT_NE(boss, nullptr);
  // Its AI sees stateTicks 0 .. 100 on the first 101 updates: no draw yet.
  ASSERT_TRUE(Run(boss, 101));
  EXPECT_EQ(Draws(), 0);
  EXPECT_EQ(boss->state, CBoss4::kStand);
  SeedSoThat({[](int r) { return r % 6 == 5; }, [](int r) { return r % 6 == 5; }, [](int r) { return r % 6 == 4; }});
  Draws();
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kStand);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kStand);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kLeapTurn);
  // One draw a tick: the die is all this stand draws.
  EXPECT_EQ(Draws(), 3);
}

struct RollCase {
  const char* name;
  int roll;
  int32_t next;
};

class Boss4Roll : public Boss4Test, public ::testing::WithParamInterface<RollCase> {};

TEST_P(Boss4Roll, TheDieOfSixPicksTheNextState) {
  AddHero(300, kGround);
  CBoss4* boss = Boss(600, CBoss4::kStand);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(Run(boss, 101));
  const int roll = GetParam().roll;
  SeedSoThat({[roll](int r) { return r % 6 == roll; }});
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Rolls, Boss4Roll,
                         ::testing::Values(RollCase{"Walk0", 0, CBoss4::kWalk}, RollCase{"Leap1", 1, CBoss4::kLeapTurn},
                                           RollCase{"Rise2", 2, CBoss4::kRise}, RollCase{"Walk3", 3, CBoss4::kWalk},
                                           RollCase{"Leap4", 4, CBoss4::kLeapTurn}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walk 91 ticks at 4 px toward the hero, crouch 21, jump, and roll as a
// 70 x 70 ball at 5 px a tick for 101 ticks; standing again it is 88 x 100.
// (A state entered by the AI has counted one tick by the end of that update.)
TEST_F(Boss4Test, WalkCrouchJumpAndRollAsABall) {
  AddHero(100, kGround);
  CBoss4* boss = Boss(1240, CBoss4::kWalk);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->facing, 0);
  ASSERT_TRUE(Run(boss, 91));
  EXPECT_EQ(boss->state, CBoss4::kWalk);
  EXPECT_EQ(boss->vx, -4.0f);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kCrouch);
  ASSERT_TRUE(Run(boss, 20));
  EXPECT_EQ(boss->state, CBoss4::kCrouch);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kJump);
  EXPECT_TRUE(boss->airborne);
  EXPECT_LT(boss->y, kGround);
  int ticks = 0;
  while (boss->state == CBoss4::kJump && ticks < 100) {
    ASSERT_TRUE(Run(boss, 1));
    ++ticks;
  }
  ASSERT_EQ(boss->state, CBoss4::kBall);
  EXPECT_EQ(boss->width, 70.0f);
  EXPECT_EQ(boss->height, 70.0f);
  const float x0 = boss->x;
  ASSERT_TRUE(Run(boss, 100));
  EXPECT_EQ(boss->state, CBoss4::kBall);
  EXPECT_FLOAT_EQ(boss->x, x0 - 5.0f * 100);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kStand);
  EXPECT_EQ(boss->width, 88.0f);
  EXPECT_EQ(boss->height, 100.0f);
}

// Touching it hurts the hero outright, but as a ball it only tells the hero
// of the contact (a = 1): the hero may stomp it. Stomped and dying it is
// harmless.
TEST_F(Boss4Test, TouchHurtsButTheBallIsOnlyAContact) {
  struct Case {
    int32_t state;
    int32_t code;  // -1: nothing
  };
  for (const Case& c : {Case{CBoss4::kStand, EV_DAMAGE}, Case{CBoss4::kWalk, EV_DAMAGE}, Case{CBoss4::kBall, EV_CONTACT},
                        Case{CBoss4::kStomped, -1}, Case{CBoss4::kDying, -1}, Case{CBoss4::kHit, EV_DAMAGE}}) {
    SCOPED_TRACE(c.state);
    context->Clear();
    TestHero* hero = AddHero(600, kGround);
    CBoss4* boss = Boss(600, c.state);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(Run(boss, 1));
    if (c.code < 0) {
      EXPECT_TRUE(hero->events.empty());
    } else {
      ASSERT_EQ(hero->events.size(), 1u);
      EXPECT_EQ(hero->events[0].code, c.code);
      EXPECT_EQ(hero->events[0].a, 1);
    }
  }
}

// A stomp on the ball: one hit point, six items, blink 50, the stomped state
// walking at 4 px a tick for 101 ticks, then standing. The last hit point
// ends it without items.
TEST_F(Boss4Test, StompedBallLosesAHitPointAndWalksItOff) {
  TestHero* hero = AddHero(600, kGround);
  hero->contactAnswer = EV_STOMP;
  CBoss4* boss = Boss(600, CBoss4::kBall);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hp, 4);
  EXPECT_EQ(boss->state, CBoss4::kStomped);
  EXPECT_EQ(boss->blink, 50);
  EXPECT_EQ(CountOf<CItem>(), 6);
  EXPECT_EQ(Played("boss4hit.wav"), 1);
  hero->x = 100;
  ASSERT_TRUE(Run(boss, 100));
  EXPECT_EQ(boss->state, CBoss4::kStomped);
  EXPECT_EQ(std::fabs(boss->vx), 4.0f);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kStand);

  boss->hp = 1;
  boss->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(boss->hp, 0);
  EXPECT_EQ(boss->state, CBoss4::kDying);
  EXPECT_EQ(CountOf<CItem>(), 6);
}

// EV_TOUCH hurts the hero in any state; a grab is not answered.
TEST_F(Boss4Test, TouchAnsweredInEveryStateAndGrabsIgnored) {
  TestHero* hero = AddHero(100, kGround);
  for (int32_t s : {CBoss4::kStand, CBoss4::kStomped, CBoss4::kDying, CBoss4::kHit}) {
    CBoss4* boss = Boss(600, s);
    ASSERT_NE(boss, nullptr);
    hero->events.clear();
    boss->OnEvent(hero, EV_TOUCH, 0, 0, 0);
    ASSERT_EQ(hero->Codes(), std::vector<int32_t>{EV_DAMAGE});
    EXPECT_EQ(hero->events[0].a, 1);
    hero->events.clear();
    boss->OnEvent(hero, EV_GRAB, 0, 0, 0);
    EXPECT_TRUE(hero->events.empty());
    EXPECT_EQ(boss->state, s);
  }
}

// The leap: 8 until its animation ends, 9 for 51 ticks, 10 rising at -9,
// 11 once falling, three kind-8 shots when its AI sees stateTicks 1 (two
// draws each), standing again on landing.
TEST_F(Boss4Test, LeapThrowsThreeScatteringShots) {
  AddHero(300, kGround);
  CBoss4* boss = Boss(600, CBoss4::kLeapTurn);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->facing, 0);
  ASSERT_TRUE(Run(boss, 13));
  EXPECT_EQ(boss->state, CBoss4::kLeapCrouch);
  ASSERT_TRUE(Run(boss, 50));
  EXPECT_EQ(boss->state, CBoss4::kLeapCrouch);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kLeap);
  EXPECT_TRUE(boss->airborne);
  int ticks = 0;
  while (boss->state == CBoss4::kLeap && ticks < 100) {
    ASSERT_TRUE(Run(boss, 1));
    ++ticks;
  }
  ASSERT_EQ(boss->state, CBoss4::kThrow);
  EXPECT_GT(boss->vy, 0.0f);
  EXPECT_EQ(CountOf<CBullet>(), 0);
  Draws();
  ASSERT_TRUE(Run(boss, 1));
  const auto shots = All<CBullet>();
  ASSERT_EQ(shots.size(), 3u);
  for (const CBullet* shot : shots) EXPECT_EQ(shot->kind, 8);
  EXPECT_EQ(Draws(), 6);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(CountOf<CBullet>(), 3);
  ticks = 0;
  while (boss->state == CBoss4::kThrow && ticks < 100) {
    ASSERT_TRUE(Run(boss, 1));
    ++ticks;
  }
  EXPECT_EQ(boss->state, CBoss4::kStand);
  EXPECT_FALSE(boss->airborne);
}

// Below y 600 in any state it dives: held at 600, hidden on every tick, a
// splash every 10 ticks, swimming at 5 px toward a hero 250 px away or more;
// after 201 ticks it leaps out from 580 at -13 and stands where it lands.
TEST_F(Boss4Test, DivesBelowItsWaterLineSwimsHiddenAndLeapsOut) {
  context->Clear();
  mapAttr->maskTiles.assign(mapAttr->maskTiles.size(), 0);
  mapAttr->types.assign(mapAttr->types.size(), 0);
  Floor(0, 9, 12);
  AddHero(100, kGround);
  CBoss4* boss = Boss(600, CBoss4::kBall);
  ASSERT_NE(boss, nullptr);
  boss->airborne = true;
  boss->y = 600.5f;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kDive);
  EXPECT_EQ(Played("water.wav"), 1);
  for (int t = 0; t < 200; ++t) {
    ASSERT_TRUE(Run(boss, 1));
    ASSERT_EQ(boss->state, CBoss4::kDive) << t;
    ASSERT_EQ(boss->hidden, 1) << t;
  }
  // The dive starts after the AI, so the AI sees stateTicks 1 .. 200: a
  // splash at 10, 20, .. 200.
  EXPECT_EQ(PartsOfKind(27), 20);
  EXPECT_EQ(boss->facing, 0);
  EXPECT_EQ(boss->x, 0.0f);  // 5 px a tick toward the hero, 100 px off: no turn
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kLeaveWater);
  EXPECT_EQ(Played("water.wav"), 2);
  EXPECT_FLOAT_EQ(boss->y, 580.0f - 13.0f);
  EXPECT_EQ(boss->hidden, 1);  // hidden by the dive's last tick
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hidden, 0);
  int ticks = 0;
  while (boss->state == CBoss4::kLeaveWater && ticks < 200) {
    ASSERT_TRUE(Run(boss, 1));
    ++ticks;
  }
  EXPECT_EQ(boss->state, CBoss4::kStand);
  EXPECT_EQ(TruncToInt(boss->y), 383);
}

// A throw in flight costs two hit points, drops six items and blinks it in
// 14; in 14 it goes on hurting on every tick of overlap. The answer that
// alone leaves no hit points puts it into 13 (its leap out of the water)
// and at once into 15 by its own count.
TEST_F(Boss4Test, ThrowsCostTwoAndTheFatalOnePassesThirteen) {
  AddHero(100, kGround);
  CBoss4* boss = Boss(600, CBoss4::kStand);
  ASSERT_NE(boss, nullptr);
  TestHero* thrown = AddFlyingThrow(600, kGround);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hp, 3);
  EXPECT_EQ(boss->state, CBoss4::kHit);
  EXPECT_EQ(boss->blink, 50);
  EXPECT_EQ(CountOf<CItem>(), 6);
  EXPECT_EQ(thrown->Count(EV_CONTACT), 1);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hp, 1);
  EXPECT_EQ(CountOf<CItem>(), 12);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hp, -1);
  EXPECT_EQ(boss->state, CBoss4::kDying);
  // 13 was passed through: its splash sound and its leap.
  EXPECT_EQ(Played("water.wav"), 1);
  EXPECT_LT(boss->vy, 0.0f);
  // Dying, it is hit no more.
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(thrown->Count(EV_CONTACT), 3);
  EXPECT_EQ(CountOf<CItem>(), 18);
}

// Dying: its animation plays once (4 frames of 3 ticks), then the explosion,
// "bomb.wav", one FM_STAGE_CLEAR and it is gone, on the 13th update.
TEST_F(Boss4Test, DeathClearsTheStageAtTheAnimationsEnd) {
  AddHero(100, kGround);
  CBoss4* boss = Boss(600, CBoss4::kStand);
  ASSERT_NE(boss, nullptr);
  boss->hp = 1;
  boss->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  ASSERT_EQ(boss->state, CBoss4::kDying);
  ASSERT_TRUE(Run(boss, 12));
  EXPECT_EQ(StageClears(), 0);
  EXPECT_FALSE(boss->Update());
  EXPECT_EQ(StageClears(), 1);
  EXPECT_EQ(frame.messages.back().sender, boss);
  EXPECT_EQ(Played("bomb.wav"), 1);
  EXPECT_EQ(PartsOfKind(10), 1);
}

// A dying boss that falls below 600 dives, leaves the water and stands with
// no hit points; the next stomp on its ball puts it into 15 again.
TEST_F(Boss4Test, DyingBossThatSinksComesBackAndDiesAgain) {
  AddHero(100, kGround);
  CBoss4* boss = Boss(600, CBoss4::kDying);
  ASSERT_NE(boss, nullptr);
  boss->hp = 0;
  boss->airborne = true;
  boss->y = 601.0f;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss4::kDive);
  boss->SetState(CBoss4::kBall);
  boss->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(boss->hp, -1);
  EXPECT_EQ(boss->state, CBoss4::kDying);
}

// Frozen it does nothing at all; a state above 15 only stores itself.
TEST_F(Boss4Test, FrozenAndUnlistedStates) {
  TestHero* hero = AddHero(600, kGround);
  CBoss4* boss = Boss(600, CBoss4::kStand);
  ASSERT_NE(boss, nullptr);
  boss->freeze = 2;
  ASSERT_TRUE(Run(boss, 2));
  EXPECT_TRUE(hero->events.empty());
  EXPECT_EQ(boss->stateTicks, 0);
  boss->stateTicks = 7;
  const int32_t action = boss->action;
  boss->SetState(40);
  EXPECT_EQ(boss->state, 40);
  EXPECT_EQ(boss->stateTicks, 0);
  EXPECT_EQ(boss->action, action);
  EXPECT_EQ(CountOf<CItem>(), 0);
  ASSERT_TRUE(Run(boss, 5));
  EXPECT_EQ(boss->state, 40);
}

}  // namespace

// The second boss and its tail: the walk's draws, the fan of five shots from
// the corner of the boss's frame, the tail that sits on the boss's point one
// tick late and fires three shots from its own corner, throws in every state
// (also into its death, until it leaves), the stomped boss that waits for a
// throw, and a tail without a boss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/base/part.h"
#include "game/actors/bosses/boss2.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/boss_world.h"
#include "tests/support/seed_search.h"

namespace {

class Boss2Test : public BossWorld {
 protected:
  // The boss standing on the floor; its tail was made by its Init.
  CBoss2* Boss(float x, int32_t facing = 0) {
    CBoss2* boss = Monster<CBoss2>("boss2", x, kFeet);
    if (!boss) return nullptr;
    boss->airborne = false;
    boss->facing = boss->mirrored = facing;
    return boss;
  }
  // The bullets made since the last call.
  std::vector<CBullet*> NewBullets() {
    std::vector<CBullet*> all = All<CBullet>();
    std::vector<CBullet*> fresh(all.begin() + static_cast<long>(std::min(seenBullets_, all.size())), all.end());
    seenBullets_ = all.size();
    return fresh;
  }

 private:
  size_t seenBullets_ = 0;
};

TEST_F(Boss2Test, MakesItsTailFirstInTheList) {
  CBoss2* boss = Boss(600.0f);
  ASSERT_NE(boss, nullptr);
  CBoss2Tail* tail = boss->tail.Get();
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->owner.Get(), boss);
  EXPECT_EQ(tail->state, BT_IDLE);
  EXPECT_EQ(tail->hp, 5);
  EXPECT_EQ(tail->width, 0.0f);
  const std::vector<CEnemy*> order = All<CEnemy>();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], tail);
  EXPECT_EQ(order[1], boss);
}

// After more than 200 ticks of walking, one draw a tick: 0 crouches for the
// jump, 1 winds up the fan, 2 walks on.
TEST_F(Boss2Test, TheWalkDrawsOnceATickAfterTwoHundredTicks) {
  CBoss2* boss = Boss(600.0f);
  AddHero(1000.0f, kFeet);
  boss->SetState(B2_WALK);
  EXPECT_EQ(Played("boss2move2.wav"), 1);
  ASSERT_TRUE(Run(boss, 201));
  EXPECT_EQ(Draws(), 0);
  EXPECT_EQ(boss->vx, 1.0f) << "it walks toward the hero";
  SeedSoThat({[](int r) { return r % 3 == 2; }, [](int r) { return r % 3 == 1; }});
  Draws();
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B2_WALK);
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(Draws(), 2);
  EXPECT_EQ(boss->state, B2_WINDUP);
  EXPECT_EQ(Played("boss2b.wav"), 1);
  SeedSoThat({[](int r) { return r % 3 == 0; }});
  boss->SetState(B2_WALK);
  ASSERT_TRUE(Run(boss, 201));
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B2_CROUCH);
}

struct FanRow {
  const char* name;
  int32_t facing;
  float sx;  // the shot point's x offset: the fixture's corner (-70), mirrored facing right
  std::vector<float> vx;
};

class Boss2Fan : public Boss2Test, public ::testing::WithParamInterface<FanRow> {};

// The wind-up, five shots 21 updates apart, 100 ticks after the last, then
// the closing animations back to standing.
TEST_P(Boss2Fan, FiveShotsFromTheCornerOfItsFrame) {
  const FanRow& row = GetParam();
  CBoss2* boss = Boss(600.0f, row.facing);
  AddHero(row.facing ? 1200.0f : 0.0f, kFeet);
  NewBullets();
  boss->SetState(B2_WINDUP);
  std::vector<int> shotOn;
  int closedOn = 0;
  for (int update = 1; update < 400 && boss->state != B2_STAND; ++update) {
    ASSERT_TRUE(boss->Update());
    if (boss->state == B2_FAN_CLOSE && closedOn == 0) closedOn = update;
    for (CBullet* shot : NewBullets()) {
      const size_t n = shotOn.size();
      shotOn.push_back(update);
      ASSERT_LT(n, 5u);
      SCOPED_TRACE(n);
      EXPECT_EQ(shot->kind, 18 + static_cast<int32_t>(n));
      EXPECT_EQ(shot->x, 600.0f + row.sx);
      EXPECT_EQ(shot->y, kFeet + static_cast<float>(kMouth[1]));
      EXPECT_EQ(shot->vx, row.vx[n]);
      EXPECT_EQ(shot->vy, std::vector<float>({-3.0f, -4.0f, -5.0f, -4.0f, -3.0f})[n]);
      EXPECT_EQ(shot->facing, row.facing);
    }
  }
  EXPECT_EQ(shotOn, std::vector<int>({23, 44, 65, 86, 107}));
  EXPECT_EQ(closedOn, 207);
  EXPECT_EQ(boss->state, B2_STAND);
  EXPECT_EQ(Played("boss2at2.wav"), 5);
  EXPECT_EQ(Draws(), 0);
}

INSTANTIATE_TEST_SUITE_P(Facings, Boss2Fan,
                         ::testing::Values(FanRow{"Left", 0, -70.0f,
                                                  {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}},
                                           FanRow{"Right", 1, 70.0f,
                                                  {3.0f, 1.5f, 0.0f, -1.5f, -3.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Listed before the boss, the tail takes the boss's place from the tick
// before; on the tick the boss turns, it is placed by its old facing.
TEST_F(Boss2Test, TheTailSitsOnTheBossPointOneTickLate) {
  CBoss2* boss = Boss(600.0f);
  CBoss2Tail* tail = boss->tail.Get();
  TestHero* hero = AddHero(300.0f, kFeet);
  boss->SetState(B2_WALK);
  SeedSoThat(std::vector<std::function<bool(int)>>(30, [](int r) { return r % 300 != 0; }));
  for (int i = 0; i < 5; ++i) {
    const float before = boss->x;
    context->UpdateActors();
    EXPECT_EQ(tail->x, before + static_cast<float>(kTailPoint[0]));
    EXPECT_EQ(tail->y, kFeet + static_cast<float>(kTailPoint[1]));
    EXPECT_EQ(boss->x, before - 1.0f);
  }
  hero->x = 900.0f;
  context->UpdateActors();  // the boss turns
  ASSERT_EQ(boss->facing, 1);
  EXPECT_EQ(tail->facing, 0);
  float before = boss->x;
  context->UpdateActors();
  EXPECT_EQ(tail->x, before + static_cast<float>(kTailPoint[0])) << "placed by its old facing";
  EXPECT_EQ(tail->facing, 1);
  EXPECT_EQ(tail->mirrored, 1);
  before = boss->x;
  context->UpdateActors();
  EXPECT_EQ(tail->x, before - static_cast<float>(kTailPoint[0]));
}

struct TailRow {
  const char* name;
  int32_t facing;
};

class Boss2TailShots : public Boss2Test, public ::testing::WithParamInterface<TailRow> {};

// One draw in 300 starts the attack; three shots 8 ticks apart from the
// tail's corner, each lower and slower.
TEST_P(Boss2TailShots, ThreeShotsFromTheTailsCorner) {
  const int32_t facing = GetParam().facing;
  CBoss2* boss = Boss(600.0f, facing);
  CBoss2Tail* tail = boss->tail.Get();
  ASSERT_NE(tail, nullptr);
  NewBullets();
  SeedSoThat({[](int r) { return r % 300 != 0; }, [](int r) { return r % 300 == 0; }});
  Draws();
  ASSERT_TRUE(tail->Update());
  EXPECT_EQ(tail->state, BT_IDLE);
  ASSERT_TRUE(tail->Update());
  EXPECT_EQ(tail->state, BT_ATTACK);
  EXPECT_EQ(Draws(), 2);
  const float tailX = 600.0f + (facing ? -1.0f : 1.0f) * static_cast<float>(kTailPoint[0]);
  EXPECT_EQ(tail->x, tailX);
  const float forward = facing ? 1.0f : -1.0f;
  const float tipX = tailX - forward * static_cast<float>(kTailTip[0]);
  struct Want {
    int update;
    int32_t kind;
    float extraY, vx, vy;
  };
  const std::vector<Want> want = {{31, 23, 0.0f, 12.0f, 0.0f}, {39, 24, 25.0f, 8.0f, 3.0f}, {47, 25, 50.0f, 6.0f, 6.0f}};
  size_t next = 0;
  for (int update = 2; update <= 60; ++update) {
    ASSERT_TRUE(tail->Update());
    for (CBullet* shot : NewBullets()) {
      ASSERT_LT(next, want.size());
      const Want& w = want[next++];
      SCOPED_TRACE(w.kind);
      EXPECT_EQ(update, w.update);
      EXPECT_EQ(shot->kind, w.kind);
      EXPECT_EQ(shot->x, tipX);
      EXPECT_EQ(shot->y, kFeet + static_cast<float>(kTailPoint[1] + kTailTip[1]) + w.extraY);
      EXPECT_EQ(shot->vx, forward * w.vx);
      EXPECT_EQ(shot->vy, w.vy);
    }
  }
  EXPECT_EQ(next, want.size());
  EXPECT_EQ(Played("boss2la.wav"), 3);
}

INSTANTIATE_TEST_SUITE_P(Facings, Boss2TailShots, ::testing::Values(TailRow{"Left", 0}, TailRow{"Right", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fast slide's stomp leaves the boss in the base's hurt state, which its
// own machine does not run: it stands (touching still hurts) until a throw.
TEST_F(Boss2Test, AStompedBossWaitsForAThrow) {
  CBoss2* boss = Boss(600.0f);
  TestHero* hero = AddHero(650.0f, kFeet);
  boss->SetState(B2_STAND);
  boss->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(boss->state, ES_HURT);
  EXPECT_EQ(boss->hp, 4);
  ASSERT_TRUE(Run(boss, 300));
  EXPECT_EQ(boss->state, ES_HURT);
  EXPECT_EQ(boss->vx, 0.0f);
  EXPECT_EQ(hero->Count(EV_DAMAGE), 300);
  EXPECT_EQ(CountOf<CPart>(), 0) << "no stun stars of the base";
  ASSERT_NE(FlyingThrow(600.0f, kFeet), nullptr);
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, B2_HIT);
  EXPECT_EQ(boss->hp, 2);
  ASSERT_TRUE(Run(boss, 51));
  EXPECT_EQ(boss->state, B2_CROUCH);
}

// Every throw that meets the dying boss starts its death again and throws the
// tail up again; the boss leaves once, with one stage clear, and its tail a
// tick later. A boss held frozen while its tail runs out is restarted alone.
TEST_F(Boss2Test, ThrowsIntoItsDeathStartItAgainUntilItLeaves) {
  CBoss2* boss = Boss(600.0f);
  AddHero(1200.0f, kFeet);
  boss->hp = 2;
  ASSERT_NE(FlyingThrow(600.0f, kFeet), nullptr);
  context->UpdateActors();
  ASSERT_EQ(boss->state, B2_DIE);
  CBoss2Tail* tail = boss->tail.Get();
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->state, BT_TORN_OFF);
  for (int i = 0; i < 100; ++i) context->UpdateActors();
  ASSERT_NE(FlyingThrow(600.0f, kFeet - 10.0f), nullptr);
  context->UpdateActors();
  EXPECT_EQ(boss->state, B2_DIE);
  EXPECT_EQ(boss->stateTicks, 1);
  EXPECT_EQ(tail->stateTicks, 0) << "torn off again, after its own update";
  int passes = 0;
  while (CountOf<CBoss2>() == 1 && passes < 400) {
    context->UpdateActors();
    ++passes;
  }
  EXPECT_EQ(passes, 151);
  EXPECT_EQ(StageClears(), 1);
  EXPECT_EQ(CountOf<CBoss2Tail>(), 1);
  context->UpdateActors();
  EXPECT_EQ(CountOf<CBoss2Tail>(), 0);

  CBoss2* second = Boss(600.0f);
  second->hp = 1;
  ASSERT_NE(FlyingThrow(600.0f, kFeet), nullptr);
  context->UpdateActors();
  ASSERT_EQ(second->state, B2_DIE);
  second->freeze = 200;
  for (int i = 0; i < 160; ++i) context->UpdateActors();
  EXPECT_EQ(second->tail.Get(), nullptr);
  EXPECT_EQ(CountOf<CBoss2Tail>(), 0);
  for (int i = 0; i < 40; ++i) context->UpdateActors();
  ASSERT_EQ(second->freeze, 0);
  ASSERT_NE(FlyingThrow(600.0f, kFeet), nullptr);
  context->UpdateActors();
  EXPECT_EQ(second->state, B2_DIE);
  EXPECT_EQ(second->stateTicks, 1) << "restarted without a tail";
  passes = 0;
  while (CountOf<CBoss2>() == 1 && passes < 400) {
    context->UpdateActors();
    ++passes;
  }
  EXPECT_EQ(passes, 151);
  EXPECT_EQ(StageClears(), 2);
}

// A tail placed alone by a script line has no boss: it leaves on its first
// update. So does a tail whose boss has left before tearing it off.
TEST_F(Boss2Test, ATailWithoutItsBossLeaves) {
  CBoss2Tail* alone = Make<CBoss2Tail>("boss2tail", 600, static_cast<int32_t>(kFeet));
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->owner.Get(), nullptr);
  context->UpdateActors();
  EXPECT_EQ(CountOf<CBoss2Tail>(), 0);

  CBoss2* boss = Boss(600.0f);
  CBoss2Tail* tail = boss->tail.Get();
  ASSERT_NE(tail, nullptr);
  boss->SetState(B2_DIE);
  boss->stateTicks = 151;
  tail->SetState(BT_IDLE);
  context->UpdateActors();  // the tail still follows; the boss leaves
  EXPECT_EQ(CountOf<CBoss2>(), 0);
  EXPECT_EQ(tail->owner.Get(), nullptr);
  context->UpdateActors();
  EXPECT_EQ(CountOf<CBoss2Tail>(), 0);
}

}  // namespace

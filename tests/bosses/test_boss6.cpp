// The final boss: its one-in-fifty choice while standing, the spell with its
// volley or its summons, the walk, the unseen dash, the throws it answers and
// those it does not, and its death, which withdraws the save offer and goes
// to the ending instead of clearing the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/core/frame_manager.h"
#include "engine/core/saturate.h"
#include "game/actors/bosses/boss6.h"
#include "game/actors/monsters/land/bird.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/monsters/land/shooters.h"
#include "game/actors/shots/bullet.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/late_boss_world.h"
#include "tests/support/seed_search.h"

namespace {

class Boss6Test : public LateBossWorld {
 protected:
  void SetUp() override {
    LateBossWorld::SetUp();
    TheFrameManager.Reset();
  }
  void TearDown() override {
    TheFrameManager.Reset();
    LateBossWorld::TearDown();
  }
  CBoss6* Boss(float x, int32_t s = CBoss6::kStand) {
    CBoss6* boss = Monster<CBoss6>("boss6", x, kFeet);
    if (!boss) return nullptr;
    boss->airborne = false;
    if (s != CBoss6::kStand) boss->SetState(s);
    return boss;
  }
};

// No waiting state: it stands from the start and draws once a tick; one draw
// in fifty is 0, and then a second draw picks the spell, the walk or the dash.
TEST_F(Boss6Test, StandsAndChoosesOnOneDrawInFifty) {
  AddHero(200, kFeet);
  CBoss6* boss = Boss(600);
  ASSERT_NE(boss, nullptr);
  SeedSoThat({[](int r) { return r % 50 != 0; }, [](int r) { return r % 50 != 0; }});
  Draws();
  ASSERT_TRUE(Run(boss, 2));
  EXPECT_EQ(boss->state, CBoss6::kStand);
  EXPECT_EQ(Draws(), 2);
  const int32_t picked[3] = {CBoss6::kSpell, CBoss6::kWalk, CBoss6::kVanish};
  for (int pick = 0; pick < 3; ++pick) {
    SCOPED_TRACE(pick);
    boss->SetState(CBoss6::kStand);
    SeedSoThat({[](int r) { return r % 50 == 0; }, [pick](int r) { return r % 3 == pick; }});
    Draws();
    ASSERT_TRUE(Run(boss, 1));
    EXPECT_EQ(Draws(), 2);
    EXPECT_EQ(boss->state, picked[pick]);
  }
}

struct CastCase {
  const char* name;
  float heroDx;
  int32_t sign;
};

class Boss6Volley : public Boss6Test, public ::testing::WithParamInterface<CastCase> {};

// The spell turns it to the hero and casts on its AI's stateTicks 33: a draw
// of 0 casts "magic.wav" and three kind-26 shots, level, down and up; it
// stands again when the 12-frame spell ends.
TEST_P(Boss6Volley, CastsAFanOfThreeShots) {
  AddHero(600 + GetParam().heroDx, kFeet);
  CBoss6* boss = Boss(600, CBoss6::kSpell);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(Run(boss, 33));
  EXPECT_EQ(CountOf<CBullet>(), 0);
  SeedSoThat({[](int r) { return r % 2 == 0; }});
  Draws();
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(Draws(), 1);
  EXPECT_EQ(Played("magic.wav"), 1);
  const auto shots = All<CBullet>();
  ASSERT_EQ(shots.size(), 3u);
  const float expected[3][2] = {{5, 0}, {3, 3}, {3, -3}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shots[i]->kind, 26);
    EXPECT_EQ(shots[i]->vx, GetParam().sign * expected[i][0]);
    EXPECT_EQ(shots[i]->vy, expected[i][1]);
  }
  ASSERT_TRUE(Run(boss, 2));
  EXPECT_EQ(boss->state, CBoss6::kSpell);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss6::kStand);
}

INSTANTIATE_TEST_SUITE_P(Facing, Boss6Volley,
                         ::testing::Values(CastCase{"Left", -300, -1}, CastCase{"Right", 300, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SummonCase {
  const char* name;
  int pick;
  const std::type_info* type;
};

class Boss6Summon : public Boss6Test, public ::testing::WithParamInterface<SummonCase> {};

// A draw of 1 summons: "monsum.wav", then a draw of five picks the monster,
// placed 120 px above the boss's feet with the boss's facing.
TEST_P(Boss6Summon, SummonsOneMonsterAboveItself) {
  AddHero(900, kFeet);
  CBoss6* boss = Boss(600, CBoss6::kSpell);
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->facing, 1);
  ASSERT_TRUE(Run(boss, 33));
  const int pick = GetParam().pick;
  SeedSoThat({[](int r) { return r % 2 == 1; }, [pick](int r) { return r % 5 == pick; }});
  const int before = static_cast<int>(context->Actors().size());
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(Played("monsum.wav"), 1);
  ASSERT_EQ(static_cast<int>(context->Actors().size()), before + 1);
  const CEnemy* summoned = dynamic_cast<const CEnemy*>(context->Actors().back());
  ASSERT_NE(summoned, nullptr);
  EXPECT_EQ(typeid(*summoned), *GetParam().type);
  EXPECT_EQ(std::string(kBoss6Summons[pick]), GetParam().name);
  EXPECT_EQ(summoned->x, 600.0f);
  EXPECT_EQ(summoned->y, static_cast<float>(TruncToInt(kFeet - 120.0)));
  EXPECT_EQ(summoned->facing, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Boss6Summon,
                         ::testing::Values(SummonCase{"gas", 0, &typeid(CGas)}, SummonCase{"fire", 1, &typeid(CFire)},
                                           SummonCase{"pirate1", 2, &typeid(CPirate1)},
                                           SummonCase{"laser", 3, &typeid(CLaser)},
                                           SummonCase{"bird", 4, &typeid(CBird)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The walk: its sound, 3 px a tick, turning only when the hero is 250 px
// away or more; after 151 ticks the spell.
TEST_F(Boss6Test, WalksThenCasts) {
  TestHero* hero = AddHero(600 - 249, kFeet);
  CBoss6* boss = Boss(600, CBoss6::kWalk);
  ASSERT_NE(boss, nullptr);
  boss->facing = 1;
  EXPECT_EQ(Played("boss6move.wav"), 1);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->facing, 1);
  EXPECT_EQ(boss->vx, 3.0f);
  hero->x = boss->x - 250;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->facing, 0);
  EXPECT_EQ(boss->vx, -3.0f);
  hero->x = 100;
  ASSERT_TRUE(Run(boss, 149));
  EXPECT_EQ(boss->state, CBoss6::kWalk);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss6::kSpell);
}

// The dash: the vanishing animation, then 151 ticks hidden on every tick,
// running at 10 px toward the hero, harmless and not hit by throws (not even
// told of them); it reappears standing still, still harmless, then stands.
TEST_F(Boss6Test, DashesUnseenUntouchedAndUntouchable) {
  TestHero* hero = AddHero(1200, kFeet);
  CBoss6* boss = Boss(400, CBoss6::kVanish);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(Run(boss, 13));
  ASSERT_EQ(boss->state, CBoss6::kDash);
  EXPECT_EQ(Played("boss6mg2.wav"), 1);
  EXPECT_EQ(boss->action, 2);  // the vanishing animation goes on
  CThrow* thrown = FlyingThrow(boss->x, kFeet);
  ASSERT_NE(thrown, nullptr);
  for (int t = 0; t < 150; ++t) {
    hero->x = boss->x;
    thrown->x = boss->x;
    ASSERT_TRUE(Run(boss, 1));
    ASSERT_EQ(boss->hidden, 1) << t;
    ASSERT_EQ(boss->state, CBoss6::kDash) << t;
  }
  EXPECT_EQ(std::fabs(boss->vx), 10.0f);
  EXPECT_EQ(boss->hp, 8);
  EXPECT_EQ(thrown->state, 1);  // still flying: never told
  EXPECT_EQ(hero->Count(EV_DAMAGE), 0);
  context->RemoveThrow(thrown);
  hero->x = boss->x;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss6::kReappear);
  EXPECT_EQ(Played("boss6mg1.wav"), 1);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hidden, 0);
  EXPECT_EQ(boss->vx, 0.0f);
  for (int t = 0; t < 10; ++t) {
    hero->x = boss->x;
    ASSERT_TRUE(Run(boss, 1));
  }
  EXPECT_EQ(boss->state, CBoss6::kReappear);
  EXPECT_EQ(hero->Count(EV_DAMAGE), 0);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss6::kStand);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1);
}

// A throw costs two hit points and its sound, drops nothing and blinks it in
// 11 for 51 ticks; while it blinks further throws are not told of it.
TEST_F(Boss6Test, ThrowsHitOnlyWhileNotBlinking) {
  AddHero(1200, kFeet);
  CBoss6* boss = Boss(600);
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(FlyingThrow(600, kFeet), nullptr);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hp, 6);
  EXPECT_EQ(boss->state, CBoss6::kHit);
  EXPECT_EQ(boss->blink, 50);
  EXPECT_EQ(Played("boss6hit.wav"), 1);
  EXPECT_EQ(CountOf<CItem>(), 0);
  CThrow* second = FlyingThrow(600, kFeet);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->hp, 6);
  EXPECT_EQ(second->state, 1);
  context->RemoveThrow(second);
  ASSERT_TRUE(Run(boss, 49));
  EXPECT_EQ(boss->state, CBoss6::kHit);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss6::kStand);
}

// The last hit: 13 with blink 50, an explosion and "bomb.wav" every 10 ticks,
// and on the AI's stateTicks 151 the save offer withdrawn and the ending
// named; no FM_STAGE_CLEAR.
TEST_F(Boss6Test, DeathWithdrawsTheSaveOfferAndGoesToTheEnding) {
  AddHero(1200, kFeet);
  CBoss6* boss = Boss(600);
  ASSERT_NE(boss, nullptr);
  boss->hp = 2;
  GameState.saveOffer = 1;
  ASSERT_NE(FlyingThrow(600, kFeet), nullptr);
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(boss->state, CBoss6::kDying);
  EXPECT_EQ(boss->hp, 0);
  EXPECT_EQ(boss->blink, 50);
  ASSERT_TRUE(Run(boss, 150));
  EXPECT_EQ(PartsOfKind(10), 16);
  EXPECT_EQ(Played("bomb.wav"), 16);
  EXPECT_EQ(GameState.saveOffer, 1);
  EXPECT_TRUE(TheFrameManager.Next().empty());
  EXPECT_FALSE(boss->Update());
  EXPECT_EQ(Played("bomb.wav"), 17);
  EXPECT_EQ(GameState.saveOffer, 0);
  EXPECT_EQ(TheFrameManager.Next(), "ending");
  EXPECT_EQ(StageClears(), 0);
}

// A fast slide's stomp leaves it in the base's 120: it stands there without
// acting (touching it still hurts) and may be grabbed.
TEST_F(Boss6Test, SlideStompLeavesItStandingInTheBasesHurtState) {
  TestHero* hero = AddHero(1200, kFeet);
  CBoss6* boss = Boss(600);
  ASSERT_NE(boss, nullptr);
  boss->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(boss->state, ES_HURT);
  EXPECT_EQ(boss->hp, 7);
  Draws();
  ASSERT_TRUE(Run(boss, 300));
  EXPECT_EQ(boss->state, ES_HURT);
  EXPECT_EQ(Draws(), 0);
  hero->x = 600;
  ASSERT_TRUE(Run(boss, 1));
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1);
  boss->OnEvent(hero, EV_GRAB, 0, 0, 0);
  EXPECT_EQ(hero->Count(EV_GRABBED), 1);
  EXPECT_EQ(boss->state, ES_HELD);
}

}  // namespace

// Grabbing, carrying, throwing and absorbing a monster, tick for tick, and the
// hero's behaviour when the monster it holds leaves the stage.
#include <gtest/gtest.h>

#include "game/actors/shots/throw_actor.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/hero_world.h"

namespace {

// A settled hero at x 100 and a stunned monster under it; B on update 21
// grabs it.
struct CarryWorld : HeroWorld {
  CarryWorld() {
    RunTo(20);
    monster = AddMonster(110.0f, 319.5f);
    monster->SetState(ES_STUNNED);
    keys = {{PB_B, 21, 21}};
    RunTo(21);
  }
  TestMonster* monster = nullptr;
};

TEST(HeroCarry, BGrabsAStunnedMonsterAndCarriesItAtTheHands) {
  CarryWorld w;
  EXPECT_EQ(w.monster->Count(EV_GRAB), 1);
  EXPECT_EQ(w.monster->state, ES_HELD);
  EXPECT_EQ(w.snaps[21].state, PS_GRAB);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[21].sounds, "grab.wav"));
  EXPECT_EQ(w.hero->safe, 80);
  EXPECT_EQ(w.hero->held.Get(), w.monster);
  EXPECT_EQ(w.hero->heldKind, 1);
  w.RunTo(40);
  EXPECT_EQ(w.FirstIn(PS_HOLD_STAND), 33);
  // The hands: 15 px ahead of a right-facing hero, 24 up, and 4 down again.
  EXPECT_EQ(w.monster->last.a, 115);
  EXPECT_EQ(w.monster->last.b, 299);
  EXPECT_EQ(w.monster->last.c, 1);
  EXPECT_EQ(w.monster->x, 115.0f);
  EXPECT_EQ(w.monster->y, 299.0f);
  // Facing left the hands are on the other side.
  w.keys = {{PB_LEFT, 41, 41}};
  w.RunTo(41);
  EXPECT_EQ(w.hero->facing, 0);
  // Sent before the tick's move.
  EXPECT_EQ(w.monster->last.a, static_cast<int>(w.snaps[40].x) - 15);
  EXPECT_EQ(w.monster->mirrored, 0);
}

TEST(HeroCarry, BWithoutAPowerGrabsNothingInTheAir) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(110.0f, 300.0f);
  monster->SetState(ES_STUNNED);
  w.keys = {{PB_A, 21, 40}, {PB_B, 30, 45}};
  w.RunTo(45);
  EXPECT_EQ(monster->Count(EV_GRAB), 0);
}

TEST(HeroCarry, AThrowConsumesTheMonsterOn13AndMakesItsThrowOn14) {
  CarryWorld w;
  w.monster->throwKind = 7;
  w.keys = {{PB_B, 40, 40}};
  w.RunTo(52);
  EXPECT_EQ(w.snaps[40].state, PS_THROW);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[40].sounds, "throw.wav"));
  EXPECT_EQ(w.monster->Count(EV_CONSUMED), 0) << "the monster still holds on";
  w.RunTo(53);
  EXPECT_EQ(w.monster->Count(EV_CONSUMED), 1);
  EXPECT_EQ(w.hero->holding, 0);
  EXPECT_TRUE(w.All<CThrow>().empty());
  w.RunTo(54);
  ASSERT_EQ(w.All<CThrow>().size(), 1u);
  const CThrow* thrown = w.All<CThrow>()[0];
  EXPECT_EQ(thrown->kind, 1) << "the kind the monster gave when it was grabbed";
  EXPECT_EQ(thrown->facing, 1);
  EXPECT_EQ(thrown->state, THROW_FLYING);
  w.RunTo(70);
  EXPECT_EQ(w.FirstIn(PS_STAND, 41), 58);
  EXPECT_EQ(w.All<CThrow>().size(), 1u);
}

TEST(HeroCarry, AnAirThrowConsumesOn17AndThrowsOn18) {
  CarryWorld w;
  w.keys = {{PB_A, 40, 40}, {PB_B, 48, 48}};
  w.RunTo(47);
  ASSERT_EQ(w.hero->state, PS_HOLD_RISE);
  w.RunTo(48);
  ASSERT_EQ(w.hero->state, PS_AIR_THROW);
  w.RunTo(48 + 17);
  EXPECT_EQ(w.monster->Count(EV_CONSUMED), 1);
  EXPECT_EQ(w.snaps[48 + 16].state, PS_AIR_THROW);
  EXPECT_EQ(w.monster->Count(EV_CONSUMED), 1);
  EXPECT_TRUE(w.All<CThrow>().empty());
  w.RunTo(48 + 18);
  EXPECT_EQ(w.All<CThrow>().size(), 1u);
  w.RunTo(48 + 21);
  EXPECT_EQ(w.FirstIn(PS_FALL, 49), 48 + 21);
}

// Absorbing: TAKE_POWER on the 51st tick of ABSORB, the power the monster
// carries (a bird's counts as none), and the no-power message.
struct AbsorbRow {
  const char* name;
  int32_t carry;
  int32_t power;
  bool noPower;
};

class HeroAbsorb : public ::testing::TestWithParam<AbsorbRow> {};

TEST_P(HeroAbsorb, TakesTheMonstersPower) {
  const AbsorbRow& row = GetParam();
  CarryWorld w;
  w.monster->carryKind = row.carry;
  w.hero->power = 3;
  w.keys = {{PB_DOWN, 40, 40}};
  w.RunTo(40);
  EXPECT_EQ(w.hero->state, PS_ABSORB);
  EXPECT_EQ(w.hero->safe, 120);
  EXPECT_EQ(w.snaps[40].parts, std::vector<int>{3});
  EXPECT_TRUE(HeroWorld::Has(w.snaps[40].sounds, "absorb.wav"));
  w.RunTo(40 + 51);
  EXPECT_EQ(w.FirstIn(PS_TAKE_POWER), 40 + 51);
  EXPECT_EQ(w.hero->power, row.power);
  EXPECT_EQ(w.monster->Count(EV_CONSUMED), 1);
  EXPECT_EQ(w.frame.messages, row.noPower ? std::vector<int32_t>{FM_NO_POWER} : std::vector<int32_t>{});
  EXPECT_TRUE(w.All<CThrow>().empty());
  w.RunTo(40 + 51 + 17);
  EXPECT_EQ(w.hero->state, PS_STAND);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroAbsorb,
                         ::testing::Values(AbsorbRow{"Laser", 3, 3, false}, AbsorbRow{"Turn", 11, 11, false},
                                           AbsorbRow{"None", 0, 0, true}, AbsorbRow{"Bird", 10, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroCarry, ACarriedBirdLiftsTheJumpAndSlowsTheFallWhileAIsDown) {
  CarryWorld w;
  w.monster->carryKind = 10;
  w.RunTo(40);
  w.keys = {{PB_A, 41, 200}};
  w.RunTo(47);
  ASSERT_EQ(w.FirstIn(PS_HOLD_RISE, 41), 47);
  // Jump power 5 and the bird: 5.5 + 5 + 2, less one tick of gravity.
  EXPECT_EQ(w.hero->vy, -12.5f + 0.5f);
  // Held at 3 px a tick before gravity adds its 0.5.
  const int fast = w.StepUntil([&] { return w.hero->vy > 3.5f; }, 60);
  EXPECT_EQ(fast, 0);
  EXPECT_EQ(w.hero->state, PS_HOLD_FALL);
  EXPECT_EQ(w.hero->vy, 3.5f);
}

TEST(HeroCarry, AMonsterThatLeavesTheStageIsLetGoOfOnTheNextUpdate) {
  CarryWorld w;
  w.RunTo(40);
  ASSERT_EQ(w.hero->state, PS_HOLD_STAND);
  w.monster->removed = true;
  w.Step();  // the pass deletes it after the hero's update
  EXPECT_FALSE(w.hero->held);
  EXPECT_EQ(w.hero->holding, 1);
  w.Step();
  EXPECT_EQ(w.hero->holding, 0);
  EXPECT_EQ(w.hero->state, PS_STAND);
  // B and Down do nothing more to it.
  w.keys = {{PB_DOWN, 43, 43}};
  w.RunTo(45);
  EXPECT_EQ(w.hero->state, PS_CROUCH_DOWN);
}

TEST(HeroCarry, AMonsterGoneInTheAirLeavesTheHeroFalling) {
  CarryWorld w;
  w.keys = {{PB_A, 40, 40}};
  w.RunTo(48);
  ASSERT_EQ(w.hero->state, PS_HOLD_RISE);
  w.monster->removed = true;
  w.RunTo(50);
  EXPECT_EQ(w.hero->state, PS_FALL);
  EXPECT_EQ(w.hero->holding, 0);
}

TEST(HeroCarry, AThrowWhoseMonsterIsGoneThrowsNothing) {
  CarryWorld w;
  w.keys = {{PB_B, 40, 40}};
  w.RunTo(45);
  w.monster->removed = true;
  w.RunTo(70);
  EXPECT_TRUE(w.All<CThrow>().empty());
  EXPECT_EQ(w.hero->state, PS_STAND);
}

// A hurt in the middle of a throw returns to it: one CThrow per monster
// consumed, none without one.
struct HurtThrowRow {
  const char* name;
  int hurtAfter;  // the harm comes after this update of the throw (entered on 40)
};

class HeroHurtThrow : public ::testing::TestWithParam<HurtThrowRow> {};

TEST_P(HeroHurtThrow, MakesOneThrowForItsMonster) {
  CarryWorld w;
  w.keys = {{PB_B, 40, 40}};
  int thrown = 0;
  // A throw is counted on the pass that makes it: flying, one tick old.
  auto countNew = [&] {
    for (const CThrow* t : w.All<CThrow>()) thrown += t->state == THROW_FLYING && t->stateTicks == 1 ? 1 : 0;
  };
  while (w.updates < GetParam().hurtAfter) {
    w.Step();
    countNew();
  }
  w.hero->safe = 0;
  w.hero->OnEvent(w.monster, EV_HARM, 1, 0, 0);
  ASSERT_EQ(w.hero->state, PS_HURT);
  ASSERT_EQ(w.hero->stateBeforeHurt, PS_THROW);
  while (w.updates < 150) {
    w.Step();
    countNew();
  }
  EXPECT_EQ(w.monster->Count(EV_CONSUMED), 1);
  EXPECT_EQ(thrown, 1);
  EXPECT_EQ(w.hero->state, PS_STAND);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroHurtThrow,
                         ::testing::Values(HurtThrowRow{"BeforeTheMonsterIsConsumed", 45},
                                           HurtThrowRow{"BetweenConsumedAndThrown", 53},
                                           HurtThrowRow{"AfterTheThrow", 56}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroCarry, AHurtThatInterruptsTakingThePowerKeepsIt) {
  CarryWorld w;
  w.monster->carryKind = 2;
  w.keys = {{PB_DOWN, 40, 40}};
  w.RunTo(40 + 52);
  ASSERT_EQ(w.hero->state, PS_TAKE_POWER);
  ASSERT_EQ(w.hero->power, 2);
  w.hero->safe = 0;
  w.hero->OnEvent(w.monster, EV_HARM, 1, 0, 0);
  EXPECT_EQ(w.hero->power, 0) << "the hit takes the power";
  w.hero->power = 5;
  w.RunTo(200);
  EXPECT_EQ(w.FirstIn(PS_TAKE_POWER, 40 + 53), 40 + 52 + 3 + 21);
  EXPECT_EQ(w.hero->power, 5) << "taking the power again, with no monster, keeps it";
  EXPECT_EQ(w.monster->Count(EV_CONSUMED), 1);
  EXPECT_TRUE(w.frame.messages.empty());
}

TEST(HeroCarry, CarryingTheHeroWalksJumpsAndLands) {
  CarryWorld w;
  w.keys = {{PB_RIGHT, 40, 60}, {PB_A, 62, 62}};
  w.RunTo(120);
  EXPECT_EQ(w.FirstIn(PS_HOLD_WALK), 41);
  EXPECT_EQ(w.FirstPart(4, 41), 41 + 10);
  EXPECT_EQ(w.FirstIn(PS_HOLD_TAKEOFF, 41), 62);
  EXPECT_NE(w.FirstIn(PS_HOLD_FALL, 62), 0);
  EXPECT_NE(w.FirstIn(PS_HOLD_LAND, 62), 0);
  EXPECT_EQ(w.hero->state, PS_HOLD_STAND);
  EXPECT_EQ(w.hero->holding, 1);
}

}  // namespace

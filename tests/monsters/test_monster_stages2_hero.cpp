// The second group's stages with the real hero on a scripted pad: every placed
// monster is made; in 010401 the hero waits for the ninja's drop-in, stomps,
// grabs and throws it; in 020301 it presses the switch by landing on it and
// the mummy and the ball end on their type-3 ground; then it plays on (back
// and forth along the path, jumping, B tapped) to tick 3000.
#include <gtest/gtest.h>

#include "engine/platform/controller.h"
#include "game/actors/furniture/blocks.h"
#include "game/actors/hero/player_state.h"
#include "game/actors/monsters/hazards/mummy_and_ironball.h"
#include "game/actors/monsters/land/ambushers.h"
#include "game/actors/monsters/land/spark.h"
#include "game/actors/shots/throw_kind.h"
#include "tests/fixtures/monster_stage_hero.h"

namespace {

using MonsterStagesWithTheHero = MonsterStageHeroTest;

TEST_F(MonsterStagesWithTheHero, Stage010401TheNinjaDropsInAndIsStompedGrabbedAndThrown) {
  EnterStage("010401");
  ExpectMade({"ninja", "spark"});

  // The ninja drops in beside a hero that waits on the path, is stomped,
  // grabbed and thrown.
  ASSERT_EQ(All<CNinja>().size(), 1u);
  CNinja* ninja = All<CNinja>().front();
  PutHero(ninja->x - 150.0f, kFeet, 1);
  ASSERT_TRUE(TickUntil([&] { return !ninja->hidden && !ninja->airborne && ninja->state == ES_IDLE; }, 600));
  StompAndGrab(ninja, TK_NINJA);
  ThrowAt(player, TK_NINJA, 0.0f);
  EXPECT_TRUE(All<CNinja>().empty());
  PlayOnTo3000();
  EXPECT_EQ(All<CSpark>().size(), 1u) << "only a fast slide ends the spark";
}

TEST_F(MonsterStagesWithTheHero, Stage020301ALandingOnTheSwitchSendsTheMummyAndTheBallToTheirEnd) {
  EnterStage("020301");
  ExpectMade({"mummy", "ironball", "switch"});
  ASSERT_EQ(All<CMummy>().size(), 2u) << "the ball is a kind of mummy";
  ASSERT_EQ(All<CSwitch>().size(), 1u);
  CSwitch* sw = All<CSwitch>()[0];
  // On the switch's ledge, walking into the switch does not press it.
  PutHero(sw->x - 60.0f, sw->y, 1);
  Tick({}, 50);
  EXPECT_EQ(All<CIronball>()[0]->y, 100.0f) << "hanging while the switch is off";
  Tick({PB_RIGHT}, 30);
  EXPECT_EQ(sw->state, 0);
  EXPECT_LT(player->x, sw->x - 30.0f) << "the switch stops a walking hero";
  // Coming down on it from a jump presses it.
  DropOnto(sw);
  ASSERT_TRUE(TickUntil([&] { return sw->state == 1; }, 100)) << "pressed by the landing";
  // Left of the mummy's ledge, both come for the hero and end on its type-3 ground.
  PutHero(600.0f, kFeet, 1);
  EXPECT_TRUE(TickUntil([&] { return All<CMummy>().empty(); }, 1500)) << "both ended on the type-3 ledge";
  EXPECT_EQ(Played("kwang.wav"), 1) << "the ball landed";
  EXPECT_EQ(Played("bomb.wav"), 1) << "the mummy's; the ball ends silently";
  PlayOnTo3000();
}

}  // namespace

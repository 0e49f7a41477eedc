// The first group's monsters in their demo stages, each in its real stage
// frame with the real hero: every placed monster is made and stays where it
// can play while the hero walks the path; in the group's own stage the hero,
// steered by a scripted pad, stomps, grabs and throws its monsters for 3000
// ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/platform/controller.h"
#include "game/actors/base/game_context.h"
#include "game/actors/hero/player.h"
#include "game/actors/hero/player_state.h"
#include "game/actors/monsters/land/bird.h"
#include "game/actors/monsters/land/bomb_enemies.h"
#include "game/actors/monsters/land/fly.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/monsters/land/roll.h"
#include "game/actors/monsters/land/shooters.h"
#include "game/actors/monsters/land/spark.h"
#include "game/actors/shots/throw_actor.h"
#include "tests/fixtures/monster_stage_hero.h"
#include "tests/fixtures/stage_actor_world.h"
#include "tests/fixtures/throw_pilot.h"
#include "tools/mkdata/routes.h"

namespace {

class MonsterStage1 : public MonsterStageHeroTest {
 protected:
  // The stage frame starts as the frame manager starts it: the hero made by
  // its script name on the pad, the script run.
  void Enter(const std::string& stage) {
    EnterStage(stage);
    hero = player;
  }
  // One tick with these buttons held (PadButton bits).
  void Press(unsigned held) { Play(ThrowPilot::AsList(static_cast<int>(held))); }
  // The hero stands on the monster's ground, a little to its left.
  void StandBeside(const C2dActor* monster) { PutHero(monster->x - 16.0f, monster->y, hero->facing); }

  static constexpr unsigned kRight = 1u << PB_RIGHT;
  static constexpr unsigned kLeft = 1u << PB_LEFT;
  static constexpr unsigned kA = 1u << PB_A;
  static constexpr unsigned kB = 1u << PB_B;

  CPlayer* hero = nullptr;
};

TEST_F(MonsterStage1, Stage010301RunsWithTheHeroAmongItsMonsters) {
  Enter("010301");
  for (const char* name : {"pirate1", "pirate2", "fire", "roll", "fly", "bird"}) {
    SCOPED_TRACE(name);
    ASSERT_GT(LinesOf(name), 0);
    EXPECT_EQ(MadeOf(name), LinesOf(name));
  }
  for (int t = 0; t < 100; ++t) Press(0);

  // The hero drops onto the first ledge's pirate: a stomp, then the pirate lies
  // stunned.
  CPirate1* pirate = All<CPirate1>().front();
  const int32_t pirateHp = pirate->hp;
  DropOnto(pirate);
  int ticks = 0;
  while (pirate->state != ES_HURT && ticks++ < 60) Press(0);
  ASSERT_EQ(pirate->state, ES_HURT) << "stomped";
  EXPECT_EQ(pirate->hp, pirateHp - 1);
  while (pirate->state != ES_STUNNED && ticks++ < 120) Press(kLeft);
  ASSERT_EQ(pirate->state, ES_STUNNED);

  // Standing beside it, B grabs it; B again throws it as a pirate.
  StandBeside(pirate);
  Press(kB);
  EXPECT_EQ(pirate->state, ES_HELD);
  EXPECT_EQ(hero->state, PS_GRAB);
  EXPECT_EQ(hero->heldKind, 15);
  for (int t = 0; t < 30 && hero->state != PS_HOLD_STAND; ++t) Press(0);
  ASSERT_EQ(hero->state, PS_HOLD_STAND);
  // A press apart from the grab's (not a double press).
  for (int t = 0; t < 20; ++t) Press(0);
  bool thrown = false;
  Press(kB);
  for (int t = 0; t < 40 && !thrown; ++t) {
    for (CThrow* th : All<CThrow>()) thrown = thrown || th->kind == 15;
    Press(0);
  }
  EXPECT_TRUE(thrown) << "a pirate flies";
  EXPECT_EQ(All<CPirate1>().size(), 1u) << "the thrown pirate has left the stage";

  // The fly only flinches under the hero's boots.
  CFly* fly = All<CFly>().front();
  DropOnto(fly);
  ticks = 0;
  while (fly->state != ES_HURT && ticks++ < 60) Press(0);
  EXPECT_EQ(fly->state, ES_HURT);
  EXPECT_EQ(fly->hp, 1);
  EXPECT_EQ(hero->state, PS_TAKEOFF) << "bounced off";

  // The rest of the 3000 ticks: back and forth between the start and the
  // exit, jumping now and then, B tapped often.
  bool right = true;
  for (int t = frame_->tickCount; t < 3000; ++t) {
    if (hero->x > mkdata::kExitX - 80) right = false;
    if (hero->x < mkdata::kStartX + 40) right = true;
    unsigned held = right ? kRight : kLeft;
    if (t % 45 < 8) held |= kA;
    if (t % 20 < 2) held |= kB;
    hero->hp = std::max(hero->hp, 3);  // the hero outlives the run
    Press(held);
  }
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_EQ(All<CFly>().size(), 1u) << "the fly never dies";
}

// Each stage makes the monsters its script places, and a probe hero walking
// the path for 600 ticks loses none of them to a pit or the water.
TEST_F(MonsterStage1, EveryPlacedMonsterIsMadeAndStays) {
  struct Row {
    const char* stage;
    std::vector<std::pair<const std::type_info*, size_t>> made;
  } rows[] = {
      {"010301",
       {{&typeid(CPirate1), 2}, {&typeid(CPirate2), 1}, {&typeid(CFire), 1}, {&typeid(CRoll), 1},
        {&typeid(CFly), 1}, {&typeid(CBird), 1}}},
      {"010401", {{&typeid(CSpark), 1}}},
      {"020201", {{&typeid(CLaser), 1}, {&typeid(CGas), 1}}},
      {"040101", {{&typeid(CBubble), 1}}},
      {"050201", {{&typeid(CPirate1), 1}, {&typeid(CBoom), 1}, {&typeid(CSBoom), 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stage);
    Enter(row.stage);
    auto count = [&](const std::type_info& type) {
      size_t n = 0;
      for (CActor* a : context->Actors()) n += typeid(*a) == type ? 1 : 0;
      return n;
    };
    for (const auto& [type, n] : row.made) EXPECT_EQ(count(*type), n) << type->name();
    for (int tick = 0; tick < 600; ++tick) {
      hero->x = static_cast<float>(mkdata::kStartX + tick * 8 / 5);
      hero->hp = std::max(hero->hp, 3);
      Press(0);
    }
    for (const auto& [type, n] : row.made) EXPECT_EQ(count(*type), n) << type->name() << " after 600 ticks";
  }
}

TEST_F(MonsterStage1, LandMonstersOf010301StayWhereTheyCanPlay) {
  Enter("010301");
  std::vector<float> ledgeY;
  for (CEnemy* e : All<CPirate1>()) ledgeY.push_back(e->y);
  ASSERT_EQ(All<CPirate2>().size(), 1u);
  CEnemy* hopper = All<CPirate2>().front();
  const float penX = hopper->x;
  CEnemy* fly = All<CFly>().front();
  const float flyY = fly->y;
  CEnemy* roll = All<CRoll>().front();
  const float rollY = roll->y;
  CEnemy* fire = All<CFire>().front();
  const float fireY = fire->y;
  // The probe walks the path slowly, waking every monster on the way.
  for (int tick = 0; tick < 600; ++tick) {
    hero->x = static_cast<float>(mkdata::kStartX + tick * 8 / 5);
    hero->hp = std::max(hero->hp, 3);
    Press(0);
  }
  // The walking pirates stood, walked and stopped at their ledges' ends.
  std::vector<CPirate1*> pirates = All<CPirate1>();
  ASSERT_EQ(pirates.size(), 2u);
  for (size_t i = 0; i < pirates.size(); ++i) EXPECT_NEAR(pirates[i]->y, ledgeY[i], 1.0f) << i;
  EXPECT_NEAR(hopper->x, penX, 48.0f) << "the hopper stays in its pen";
  EXPECT_EQ(fly->y, flyY);
  EXPECT_NEAR(roll->y, rollY, 1.0f) << "the roller stays on its ledge";
  EXPECT_NEAR(fire->y, fireY, 1.0f) << "the fire spitter stays on its ledge";
}

TEST_F(MonsterStage1, SparkOf010401CirclesItsBlock) {
  Enter("010401");
  ASSERT_EQ(All<CSpark>().size(), 1u);
  CSpark* spark = All<CSpark>().front();
  EXPECT_EQ(spark->facing, CSpark::kDown);
  const float x = spark->x, y = spark->y;
  hero->x = x;  // under the block, in reach of the spark's whole round
  for (int lap = 0; lap < 2; ++lap) {
    for (int tick = 0; tick < 12 * 34; ++tick) Press(0);
    EXPECT_EQ(spark->x, x);
    EXPECT_EQ(spark->y, y);
  }
}

}  // namespace

// The second group of monsters where the demo data puts them, in their real
// stage frames with a scripted stand-in hero: every placed monster (of both
// groups in the shared stages) is made and its stage runs 3000 ticks; the mummy and the iron ball end on their type-3
// ground once their switch is on; thrown monsters end the bulldozer and the
// giant; the sea creatures keep under the water and harm a hero on the path,
// and the hopping pirate above the water drowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/res/script.h"
#include "game/actors/blocks.h"
#include "game/actors/falling_rocks.h"
#include "game/actors/giant.h"
#include "game/actors/pickups.h"
#include "game/actors/sea_enemy.h"
#include "game/actors/switch_hazards.h"
#include "tests/stage_room.h"

namespace {

class MonsterStages : public StageRoom {
 protected:
  // The actors of the class that a script name makes.
  int MadeOf(const std::string& name) const {
    std::unique_ptr<CActor> probe(NewActorByName(name));
    if (!probe) return -1;
    int n = 0;
    for (CActor* a : context->Actors()) n += typeid(*a) == typeid(*probe) ? 1 : 0;
    return n;
  }
  int LinesOf(const std::string& name) const {
    const CScript* script = dynamic_cast<const CScript*>(frame_->GetResOfType("script"));
    int n = 0;
    if (script)
      for (const ScriptRecord& r : script->records) n += r.command == name ? 1 : 0;
    return n;
  }
  // Back and forth along the path between the start and the exit, a step a tick.
  void Patrol(int ticks) {
    float step = 4.0f;
    for (int i = 0; i < ticks; ++i) {
      if (hero->x > mkdata::kExitX - 40) step = -4.0f;
      if (hero->x < mkdata::kStartX) step = 4.0f;
      hero->x += step;
      Tick();
    }
  }
};

struct StageCase {
  const char* stage;
  std::vector<const char*> names;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.stage; }

class MonsterStageRuns : public MonsterStages, public ::testing::WithParamInterface<StageCase> {};

TEST_P(MonsterStageRuns, EveryPlacedMonsterIsMadeAndTheStageRuns3000Ticks) {
  Enter(GetParam().stage);
  for (const char* name : GetParam().names) {
    SCOPED_TRACE(name);
    ASSERT_GT(LinesOf(name), 0);
    EXPECT_EQ(MadeOf(name), LinesOf(name));
  }
  Patrol(3000);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, MonsterStageRuns,
    ::testing::Values(StageCase{"010401", {"ninja", "spark"}}, StageCase{"020201", {"bound", "laser", "gas"}},
                      StageCase{"020301", {"mummy", "ironball"}},
                      StageCase{"030201", {"pirate3", "octo", "ghema", "shema", "pfish", "malmijal", "bam", "pirate2"}},
                      StageCase{"040101", {"penguin", "namoo", "mpirate", "bubble"}},
                      StageCase{"050201",
                                {"rock", "rock2", "rock3", "buldodger", "dsunin", "mzibbo", "pirate1", "boom", "sboom"}}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string("Stage") + info.param.stage; });

TEST_F(MonsterStages, TheSwitchSendsTheMummyAndTheBallToTheirEnd) {
  Enter("020301");
  ASSERT_EQ(All<CMummy>().size(), 2u) << "the ball is a kind of mummy";
  ASSERT_EQ(All<CSwitch>().size(), 1u);
  CSwitch* sw = All<CSwitch>()[0];
  hero->x = sw->x;
  for (int i = 0; i < 50; ++i) Tick();
  EXPECT_EQ(All<CIronball>()[0]->y, 100.0f) << "hanging while the switch is off";
  // A jump onto the switch.
  hero->y = sw->y - 20.0f;
  Tick();
  hero->y = mkdata::kGroundY - 1;
  ASSERT_EQ(sw->state, 1);
  hero->x = 600.0f;  // near enough for both to act
  int ticks = 0;
  while (!All<CMummy>().empty() && ticks < 1500) {
    Tick();
    ++ticks;
  }
  EXPECT_TRUE(All<CMummy>().empty()) << "both ended on the type-3 ledge";
  EXPECT_EQ(Played("kwang.wav"), 1) << "the ball landed";
  EXPECT_EQ(Played("bomb.wav"), 1) << "the mummy's; the ball ends silently";
}

TEST_F(MonsterStages, ThrowsEndTheBulldozerWithTwelveItemsAndTheGiant) {
  Enter("050201");
  ASSERT_EQ(All<CBuldodger>().size(), 1u);
  ASSERT_EQ(All<CDSunin>().size(), 1u);
  hero->x = 800.0f;
  CBuldodger* dozer = All<CBuldodger>()[0];
  const int itemsBefore = static_cast<int>(All<CItem>().size());
  ThrowAt(dozer);
  ASSERT_EQ(All<CBuldodger>().size(), 1u);
  ThrowAt(dozer);
  EXPECT_TRUE(All<CBuldodger>().empty());
  EXPECT_EQ(static_cast<int>(All<CItem>().size()) - itemsBefore, 12);

  CDSunin* giant = All<CDSunin>()[0];
  ThrowAt(giant);
  ASSERT_EQ(All<CDSunin>().size(), 1u);
  ThrowAt(giant);
  EXPECT_TRUE(All<CDSunin>().empty());
  EXPECT_GE(Played("bomb.wav"), 1);
}

TEST_F(MonsterStages, SeaCreaturesKeepUnderTheWaterAndHarmTheHeroOnThePath) {
  Enter("030201");
  ASSERT_EQ(MadeOf("pirate2"), 1);
  const float line = static_cast<float>(frame_->GetSettingInt("waterlevel") + 50);
  for (int i = 0; i < 600; ++i) {
    hero->x = std::min(hero->x + 2.0f, static_cast<float>(mkdata::kExitX - 40));
    Tick();
    for (CSeaEnemy* sea : All<CSeaEnemy>())
      if (sea->state != SS_DIE) ASSERT_GE(sea->y, line) << i;
  }
  EXPECT_GT(hero->Count(EV_HARM), 0);
  EXPECT_EQ(MadeOf("pirate2"), 0) << "the hopping pirate left its ledge and drowned";
}

}  // namespace

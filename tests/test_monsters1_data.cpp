// The first group's monsters in the demo data: their sets hold every action
// their states, throws, shots and parts play, long enough for the ticks they
// act on; their sounds are loaded; and the stages that show them make them
// from their script lines where they can play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/resource_table.h"
#include "engine/platform/sound.h"
#include "engine/res/act.h"
#include "engine/res/script.h"
#include "game/actors/bomb_enemies.h"
#include "game/actors/game_context.h"
#include "game/actors/land_enemies1.h"
#include "game/actors/player.h"
#include "tests/demo_data_dir.h"
#include "tests/scratch_dir.h"
#include "tests/test_support.h"
#include "tools/mkdata/routes.h"

namespace {

TEST(Monsters1Data, SetsHoldEveryActionTheirMonstersPlay) {
  ASSERT_TRUE(DemoDataDir::Ready());
  struct SetCase {
    const char* name;
    int actions;                  // 0 .. actions - 1 are all played
    std::map<int, int> atLeast;   // frames an action needs
  } sets[] = {
      {"pirate", 5, {}},
      {"pirate2", 3, {}},
      {"fire", 7, {{2, 16}}},    // spits on frames 9..14, the held last frame must not
      {"spark", 1, {}},
      {"laser", 10, {{1, 10}}},  // fires on frame 8, the held last frame must not
      {"bubble", 12, {{2, 6}}},  // blows on stateTicks 5, 11 and 17
      {"fly", 2, {}},
      {"gas", 12, {{2, 4}}},     // throws on stateTicks 15
      {"turn", 2, {}},
      {"bird", 9, {}},
      {"boom", 10, {}},          // 7..9: the ship
      {"sboom", 13, {}},
  };
  const auto loads = DemoDataDir::GlobalLoads();
  auto loaded = [&](const std::string& key, const std::string& file) {
    return std::count(loads.begin(), loads.end(), std::make_pair(key, file));
  };
  for (const SetCase& set : sets) {
    SCOPED_TRACE(set.name);
    EXPECT_EQ(loaded("spr", std::string(set.name) + ".spr"), 1);
    EXPECT_EQ(loaded("act", std::string(set.name) + ".act"), 1);
    const CAct act = DemoDataDir::LoadAct(std::string(set.name) + ".act");
    ASSERT_GE(act.actionCount, set.actions);
    for (int a = 0; a < set.actions; ++a) {
      auto need = set.atLeast.find(a);
      EXPECT_GE(act.Action(a)->frameCount, need == set.atLeast.end() ? 1 : need->second) << a;
    }
  }
  // The shooters' shots leave from their mouths, not their feet.
  for (const char* shooter : {"fire.act", "laser.act", "bubble.act", "gas.act"}) {
    const CAct act = DemoDataDir::LoadAct(shooter);
    const ActionFrame* frame = act.Frame(shooter == std::string("laser.act") ? 1 : 2, 0);
    ASSERT_NE(frame, nullptr) << shooter;
    EXPECT_LT(frame->spawnBox[1], -20) << shooter;
  }
  for (const char* wave : {"spring.wav", "effect1.wav", "fire.wav", "la.wav", "boss3bu.wav", "evileye.wav", "st-34.wav", "break1.wav", "bmship1.wav",
                           "bmship2.wav"})
    EXPECT_EQ(loaded("wave", wave), 1) << wave;
}

// A demo stage's actors, made from its script as the stage frame makes them,
// with a probe hero standing at the route's start.
class Monsters1Stage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ASSERT_EQ(InitSound(), 1);
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
  }
  void TearDown() override {
    frame.Exit();
    CurrentFrame = nullptr;
    GetGlobalResourceTable().ClearResources();
    ReleaseSound();
  }
  void Enter(const std::string& stage) {
    frame.name = stage;
    if (!context) frame.context = context = new CGameContext;
    CurrentFrame = &frame;
    frame.Init();
    hero = new CPlayer;
    hero->Init();
    hero->x = static_cast<float>(mkdata::kStartX);
    hero->y = static_cast<float>(mkdata::kGroundY - 1);
    hero->width = 25.0f;
    hero->height = 40.0f;
    context->AddActor(hero);
    context->players.push_back(hero);
    context->RunScript(dynamic_cast<CScript*>(frame.GetResOfType("script")));
  }
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (CActor* a : context->Actors())
      if (T* t = dynamic_cast<T*>(a)) found.push_back(t);
    return found;
  }

  DemoDataDir data;
  CFrame frame;
  CGameContext* context = nullptr;
  CPlayer* hero = nullptr;
};

// Each stage makes the monsters its script places, and a probe hero walking
// the path for 600 ticks loses none of them to a pit or the water.
TEST_F(Monsters1Stage, EveryPlacedMonsterIsMadeAndStays) {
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
      context->UpdateActors();
    }
    for (const auto& [type, n] : row.made) EXPECT_EQ(count(*type), n) << type->name() << " after 600 ticks";
    frame.Exit();
  }
}

TEST_F(Monsters1Stage, LandMonstersOf010301StayWhereTheyCanPlay) {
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
    context->UpdateActors();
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

TEST_F(Monsters1Stage, SparkOf010401CirclesItsBlock) {
  Enter("010401");
  ASSERT_EQ(All<CSpark>().size(), 1u);
  CSpark* spark = All<CSpark>().front();
  EXPECT_EQ(spark->facing, CSpark::kDown);
  const float x = spark->x, y = spark->y;
  hero->x = x;  // under the block, in reach of the spark's whole round
  for (int lap = 0; lap < 2; ++lap) {
    for (int tick = 0; tick < 12 * 34; ++tick) context->UpdateActors();
    EXPECT_EQ(spark->x, x);
    EXPECT_EQ(spark->y, y);
  }
}

}  // namespace

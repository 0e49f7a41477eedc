// Every monster as a script line makes it: its class, files, size, hit points
// and first state, the throw kind that a grab in ES_HURT answers with, and the
// power that absorbing it gives.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/actors/bomb_enemies.h"
#include "game/actors/land_enemies1.h"
#include "tests/monster_world.h"

namespace {

constexpr int32_t kNoGrab = -1;  // EV_GRAB is ignored: no answer, not held

// One expected make-up per monster: its script name, exact class, sprite and action file names,
// size, hit points, first state, the throw kind that EV_GRABBED carries back to the hero (or
// kNoGrab), and what GetCarryKind returns.
struct MonsterRow {
  const char* name;
  const std::type_info* type;
  const char* spr;
  const char* act;
  float width, height;
  int32_t hp;
  int32_t firstState;
  int32_t throwKind;
  int32_t carryKind;
};

// Names each instantiated case after the row's script name, so a failure reads as
// MadeByItsScriptName/pirate1; gtest needs these names unique and made of letters, digits and
// underscores.
std::string RowName(const ::testing::TestParamInfo<MonsterRow>& info) { return info.param.name; }

class MonsterTable : public MonsterWorld, public ::testing::WithParamInterface<MonsterRow> {};

TEST_P(MonsterTable, MadeByItsScriptName) {
  const MonsterRow& row = GetParam();
  CEnemy* monster = Make<CEnemy>(row.name, 100, 200, 0);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(typeid(*monster), *row.type);
  // Resources are compared by identity: the monster must point at the very objects the frame holds
  // under the row's file names.
  EXPECT_EQ(static_cast<CRes*>(monster->spr), frame.GetRes(row.spr));
  EXPECT_EQ(static_cast<CRes*>(monster->act), frame.GetRes(row.act));
  // Guards against both sides being null, which would let the comparison above pass.
  EXPECT_NE(monster->spr, nullptr);
  EXPECT_EQ(monster->width, row.width);
  EXPECT_EQ(monster->height, row.height);
  EXPECT_EQ(monster->hp, row.hp);
  EXPECT_EQ(monster->state, row.firstState);
  EXPECT_EQ(monster->stateTicks, 0);
  EXPECT_EQ(monster->depth, 1.0f);
  EXPECT_EQ(monster->GetCarryKind(), row.carryKind);

  TestHero* hero = AddHero(100.0f, 200.0f);
  // The grab is sent with the monster forced into ES_HURT and the hero standing on the monster's
  // own point.
  monster->state = ES_HURT;
  monster->OnEvent(hero, EV_GRAB, 0, 0, 0);
  // With kNoGrab nothing may reach the hero and the monster stays hurt; otherwise exactly one
  // EV_GRABBED comes back, its first argument the throw kind (15 for pirate1), and the monster is
  // held.
  if (row.throwKind == kNoGrab) {
    EXPECT_TRUE(hero->events.empty());
    EXPECT_EQ(monster->state, ES_HURT);
  } else {
    ASSERT_EQ(hero->Codes(), std::vector<int32_t>{EV_GRABBED});
    EXPECT_EQ(hero->events[0].a, row.throwKind);
    EXPECT_EQ(monster->state, ES_HELD);
  }
}

// Throw and carry kinds are separate columns because they can differ: pirate1 throws as 15 but
// carries 0, sboom throws as 12 but carries 2.
INSTANTIATE_TEST_SUITE_P(
    LandEnemies, MonsterTable,
    ::testing::Values(
        MonsterRow{"pirate1", &typeid(CPirate1), "pirate.spr", "pirate.act", 35, 55, 2, ES_IDLE, 15, 0},
        MonsterRow{"pirate2", &typeid(CPirate2), "pirate2.spr", "pirate2.act", 32, 40, 2, ES_IDLE, kNoGrab, 0},
        MonsterRow{"fire", &typeid(CFire), "fire.spr", "fire.act", 40, 44, 2, ES_IDLE, 1, 1},
        MonsterRow{"spark", &typeid(CSpark), "spark.spr", "spark.act", 32, 32, 1, ES_IDLE, 1, 0},
        MonsterRow{"laser", &typeid(CLaser), "laser.spr", "laser.act", 35, 60, 3, ES_IDLE, 3, 3},
        MonsterRow{"bubble", &typeid(CBubble), "bubble.spr", "bubble.act", 32, 40, 3, ES_IDLE, 4, 0},
        MonsterRow{"fly", &typeid(CFly), "fly.spr", "fly.act", 32, 40, 1, ES_IDLE, kNoGrab, 0},
        MonsterRow{"gas", &typeid(CGas), "gas.spr", "gas.act", 32, 40, 3, ES_IDLE, 5, 5},
        MonsterRow{"roll", &typeid(CRoll), "turn.spr", "turn.act", 32, 40, 3, ES_WALK, 11, 11},
        MonsterRow{"bird", &typeid(CBird), "bird.spr", "bird.act", 32, 40, 3, CBird::kHover, 10, 10},
        // Waiting, the bombs have no size until they arrive.
        MonsterRow{"boom", &typeid(CBoom), "boom.spr", "boom.act", 0, 0, 2, ES_DORMANT, 2, 2},
        MonsterRow{"sboom", &typeid(CSBoom), "sboom.spr", "sboom.act", 0, 0, 10, ES_DORMANT, 12, 2}),
    RowName);

}  // namespace

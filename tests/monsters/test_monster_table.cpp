// Every monster as a script line makes it: its class, files, size, hit points
// and first state, the throw kind that a grab in ES_HURT answers with, and the
// power that absorbing it gives.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/actors/monsters/land/bomb_enemies.h"
#include "game/actors/monsters/land/ambushers.h"
#include "game/actors/monsters/hazards/falling_rocks.h"
#include "game/actors/monsters/land/giant.h"
#include "game/actors/monsters/land/bird.h"
#include "game/actors/monsters/land/fly.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/monsters/land/roll.h"
#include "game/actors/monsters/land/shooters.h"
#include "game/actors/monsters/land/spark.h"
#include "game/actors/monsters/land/metal_enemies.h"
#include "game/actors/monsters/sea/sea_creatures.h"
#include "game/actors/monsters/sea/sea_enemy.h"
#include "game/actors/monsters/land/penguin_and_namoo.h"
#include "game/actors/monsters/hazards/mummy_and_ironball.h"
#include "tests/fixtures/monster_world.h"

namespace {

// Turns each row of the table below into one parameterized test. The row's script name makes an
// actor at (100, 200), whose dynamic type, files, size, hit points, first state, zero stateTicks
// and depth of 1 must match the row. Rows other than kSea must also be a CEnemy with the row's
// carry kind. The actor is then forced into ES_HURT and sent EV_GRAB by a test hero placed on it,
// and the answer must match the row's throw kind. The two negative constants are only markers the
// test branches on; neither is ever passed to the game.
constexpr int32_t kNoGrab = -1;  // EV_GRAB is ignored: no answer, not held
constexpr int32_t kSea = -2;     // carry kind of a sea creature: no land enemy, nothing to absorb

// One monster's expectations. type is compared by typeid with the made actor, so a subclass does
// not pass. Null spr and act mean an actor with no files. throwKind is the first value of the
// EV_GRABBED answer, or kNoGrab; carryKind is what GetCarryKind returns, or kSea.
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

// Names each instance after its script name, so every row needs a distinct name made only of
// characters gtest accepts in test names.
std::string RowName(const ::testing::TestParamInfo<MonsterRow>& info) { return info.param.name; }

class MonsterTable : public MonsterWorld, public ::testing::WithParamInterface<MonsterRow> {};

TEST_P(MonsterTable, MadeByItsScriptName) {
  const MonsterRow& row = GetParam();
  CGameActor* monster = Make<CGameActor>(row.name, 100, 200, 0);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(typeid(*monster), *row.type);
  // The resources must be the very objects frame.GetRes gives for those names. The cast to CRes*
  // lets the two pointer types be compared, and the non-null check keeps two missing files from
  // passing as equal.
  if (row.spr) {
    EXPECT_EQ(static_cast<CRes*>(monster->spr), frame.GetRes(row.spr));
    EXPECT_EQ(static_cast<CRes*>(monster->act), frame.GetRes(row.act));
    EXPECT_NE(monster->spr, nullptr);
  } else {
    EXPECT_EQ(monster->spr, nullptr) << "no files, nothing drawn";
    EXPECT_EQ(monster->act, nullptr);
  }
  EXPECT_EQ(monster->width, row.width);
  EXPECT_EQ(monster->height, row.height);
  EXPECT_EQ(monster->hp, row.hp);
  EXPECT_EQ(monster->state, row.firstState);
  EXPECT_EQ(monster->stateTicks, 0);
  EXPECT_EQ(monster->depth, 1.0f);
  // dynamic_cast yields null for a class outside CEnemy, which is how the sea rows are told apart
  // from land enemies.
  CEnemy* enemy = dynamic_cast<CEnemy*>(monster);
  if (row.carryKind == kSea) {
    EXPECT_EQ(enemy, nullptr);
  } else {
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetCarryKind(), row.carryKind);
  }

  TestHero* hero = AddHero(100.0f, 200.0f);
  // Every row tries the grab from the hurt state. The monster's own update is not run here, so
  // nothing moves it out of ES_HURT before the event.
  monster->state = ES_HURT;
  monster->OnEvent(hero, EV_GRAB, 0, 0, 0);
  if (row.throwKind == kNoGrab) {
    EXPECT_TRUE(hero->events.empty());
    EXPECT_EQ(monster->state, ES_HURT);
  } else {
    // A grab is answered with exactly one EV_GRABBED back to the hero, carrying the throw kind in
    // its first value, and it leaves the monster held.
    ASSERT_EQ(hero->Codes(), std::vector<int32_t>{EV_GRABBED});
    EXPECT_EQ(hero->events[0].a, row.throwKind);
    EXPECT_EQ(monster->state, ES_HELD);
  }
}

// Throw and carry kinds are separate columns: "sboom" answers a grab with 12 but reports carry
// kind 2, and "pirate1" has throw kind 15 with carry kind 0. The bombs, "ninja" and "bound" start
// in ES_DORMANT, and "dsunin" and "buldodger" start in state 0.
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
        MonsterRow{"sboom", &typeid(CSBoom), "sboom.spr", "sboom.act", 0, 0, 10, ES_DORMANT, 12, 2},
        MonsterRow{"bound", &typeid(CBound), "bound.spr", "bound.act", 32, 40, 3, ES_DORMANT, 9, 0},
        MonsterRow{"dsunin", &typeid(CDSunin), "dsunin.spr", "dsunin.act", 70, 130, 3, 0, 1, 0},
        MonsterRow{"mummy", &typeid(CMummy), "mummy.spr", "mummy.act", 60, 200, 9999, ES_IDLE, 1, 0},
        MonsterRow{"ironball", &typeid(CIronball), "ironball.spr", "ironball.act", 150, 150, 9999, ES_IDLE, 1, 0},
        MonsterRow{"penguin", &typeid(CPenguin), "penguin.spr", "penguin.act", 32, 40, 3, ES_IDLE, 6, 6},
        MonsterRow{"ninja", &typeid(CNinja), "ninja.spr", "ninja.act", 32, 40, 3, ES_DORMANT, 8, 8},
        MonsterRow{"namoo", &typeid(CNamoo), "namoo.spr", "namoo.act", 40, 44, 3, ES_IDLE, 14, 0},
        MonsterRow{"mpirate", &typeid(CMPirate), "metal.spr", "metal.act", 40, 55, 3, ES_IDLE, 16, 0},
        MonsterRow{"mzibbo", &typeid(CMZibbo), "mzibbo.spr", "mzibbo.act", 40, 60, 3, ES_IDLE, 1, 0},
        MonsterRow{"rock", &typeid(CRock), "st5ani.spr", "st5ani.act", 50, 25, 3, RS_WAIT, 1, 0},
        MonsterRow{"rock2", &typeid(CRock2), "st5ani.spr", "st5ani.act", 30, 15, 3, RS_WAIT, 1, 0},
        MonsterRow{"rock3", &typeid(CRock3), "st5ani.spr", "st5ani.act", 40, 20, 0, RS_WAIT, 1, 0},
        MonsterRow{"buldodger", &typeid(CBuldodger), "st5ani.spr", "st5ani.act", 150, 100, 4, 0, 1, 0},
        // Sea creatures: only the screw attack reaches them.
        MonsterRow{"pirate3", &typeid(CPirate3), "pirate3.spr", "pirate3.act", 65, 30, 1, SS_NORMAL, kNoGrab, kSea},
        MonsterRow{"octo", &typeid(COcto), "octo.spr", "octo.act", 50, 60, 3, SS_NORMAL, kNoGrab, kSea},
        MonsterRow{"ghema", &typeid(CGHema), "ghema.spr", "ghema.act", 110, 80, 3, SS_NORMAL, kNoGrab, kSea},
        MonsterRow{"shema", &typeid(CSHema), "shema.spr", "shema.act", 110, 80, 3, SS_NORMAL, kNoGrab, kSea},
        MonsterRow{"pfish", &typeid(CPoisonfish), "pfish.spr", "pfish.act", 57, 43, 3, SS_NORMAL, kNoGrab, kSea},
        MonsterRow{"malmijal", &typeid(CMalmijal), "malmijal.spr", "malmijal.act", 45, 60, 1, SS_NORMAL, kNoGrab,
                   kSea},
        MonsterRow{"bam", &typeid(CBam), "bam.spr", "bam.act", 210, 40, 5, SS_NORMAL, kNoGrab, kSea},
        MonsterRow{"seaenemy", &typeid(CSeaEnemy), nullptr, nullptr, 0, 0, 0, 0, kNoGrab, kSea}),
    RowName);

}  // namespace

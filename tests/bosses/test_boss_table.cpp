// Every boss in one table: made by its script name with its files, size, hit
// points and first state; the distances at which it wakes; what one flying
// thrown monster does to it; and the killing hit with the update on which its
// death clears the stage (or, for the final boss, goes to the ending).
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/frame_manager.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/actors/bosses/boss1.h"
#include "game/actors/bosses/boss2.h"
#include "game/actors/bosses/boss3.h"
#include "game/actors/bosses/boss4.h"
#include "game/actors/bosses/boss5.h"
#include "game/actors/bosses/boss6.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/late_boss_world.h"

namespace {

// A hero at (boss x + dx, boss y - dy): awake means the boss changed its
// state or drew a random number in one update.
struct WakeProbe {
  int32_t dx, dy;
  bool awake;
};

struct BossRow {
  const char* name;
  const std::type_info* type;
  const char* spr;
  const char* act;
  float width, height;
  int32_t hp;
  int32_t firstState;
  std::vector<WakeProbe> wake;
  // One flying throw into the boss standing in `readyState`.
  int32_t readyState;
  int32_t hpLost;
  int32_t stateAfterHit;
  int32_t blinkAfterHit;
  int items;
  std::vector<std::string> sounds;
  // The killing throw at `killHp` hit points: the dying state, and the
  // update, counted from the one that took the hit, that sends the stage
  // clear and removes the boss.
  int32_t killHp;
  int32_t dyingState;
  int clearUpdate;
  // The underwater boss: hit by the hero's screw (EV_SCREW_HIT) instead of a
  // thrown monster, in a stage whose water line is at y 0.
  bool screw = false;
  // The final boss: its death sends no FM_STAGE_CLEAR but withdraws the save
  // offer and names the ending.
  bool endsTheGame = false;
};

std::string RowName(const ::testing::TestParamInfo<BossRow>& info) { return info.param.name; }

class BossTable : public LateBossWorld, public ::testing::WithParamInterface<BossRow> {
 protected:
  void SetUp() override {
    LateBossWorld::SetUp();
    if (GetParam().screw) frame.resources.LoadIniText("set waterlevel 0\n");
  }
  CEnemy* Boss(float x) {
    CEnemy* boss = Monster(GetParam().name, x, kFeet);
    if (boss) boss->airborne = false;
    return boss;
  }
  // The hit the boss takes: a flying thrown monster over it, met in its next
  // update, or the hero's screw, answered at once.
  void Hit(CEnemy* boss, TestHero* hero) {
    if (GetParam().screw) {
      boss->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
    } else {
      ASSERT_NE(FlyingThrow(boss->x, kFeet), nullptr);
    }
  }
};

TEST_P(BossTable, MadeByItsScriptName) {
  const BossRow& row = GetParam();
  CEnemy* boss = Make<CEnemy>(row.name, 600, static_cast<int32_t>(kFeet));
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(typeid(*boss), *row.type);
  EXPECT_EQ(static_cast<CRes*>(boss->spr), frame.GetRes(row.spr));
  EXPECT_EQ(static_cast<CRes*>(boss->act), frame.GetRes(row.act));
  EXPECT_NE(boss->spr, nullptr);
  EXPECT_EQ(boss->width, row.width);
  EXPECT_EQ(boss->height, row.height);
  EXPECT_EQ(boss->hp, row.hp);
  EXPECT_EQ(boss->state, row.firstState);
  EXPECT_EQ(boss->stateTicks, 0);
  EXPECT_EQ(boss->facing, 0);
}

TEST_P(BossTable, WakesOnlyWithinItsReach) {
  for (const WakeProbe& probe : GetParam().wake) {
    SCOPED_TRACE(testing::Message() << "dx " << probe.dx << ", dy " << probe.dy);
    context->Clear();
    context->players.clear();
    CEnemy* boss = Boss(600.0f);
    ASSERT_NE(boss, nullptr);
    AddHero(600.0f + static_cast<float>(probe.dx), kFeet - static_cast<float>(probe.dy));
    Draws();
    const int32_t before = boss->state;
    ASSERT_TRUE(boss->Update());
    const bool awake = boss->state != before || Draws() > 0;
    EXPECT_EQ(awake, probe.awake);
  }
}

TEST_P(BossTable, AFlyingThrowHitsOnce) {
  const BossRow& row = GetParam();
  CEnemy* boss = Boss(600.0f);
  ASSERT_NE(boss, nullptr);
  TestHero* hero = AddHero(1200.0f, kFeet);
  boss->SetState(row.readyState);
  const int32_t hp = boss->hp;
  const int items = Items();
  const std::vector<std::string> soundsBefore = SoundsPlayed();
  Hit(boss, hero);
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->hp, hp - row.hpLost);
  EXPECT_EQ(boss->state, row.stateAfterHit);
  EXPECT_EQ(boss->blink, row.blinkAfterHit);
  EXPECT_EQ(Items() - items, row.items);
  std::vector<std::string> sounds = SoundsPlayed();
  sounds.erase(sounds.begin(), sounds.begin() + static_cast<long>(soundsBefore.size()));
  EXPECT_EQ(sounds, row.sounds);
  // The throw bounced off and is no weapon any more.
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->hp, hp - row.hpLost);
  EXPECT_EQ(Items() - items, row.items);
}

TEST_P(BossTable, TheKillingHitClearsTheStageOnceOnTheUpdateItsDeathGives) {
  const BossRow& row = GetParam();
  CEnemy* boss = Boss(600.0f);
  ASSERT_NE(boss, nullptr);
  TestHero* hero = AddHero(1200.0f, kFeet);
  boss->SetState(row.readyState);
  boss->hp = row.killHp;
  GameState.saveOffer = 1;
  Hit(boss, hero);
  int update = 1;
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, row.dyingState);
  while (update < 1000 && boss->Update()) {
    ++update;
    ASSERT_EQ(StageClears(), 0) << "on update " << update;
  }
  ++update;
  EXPECT_EQ(update, row.clearUpdate);
  if (row.endsTheGame) {
    EXPECT_EQ(StageClears(), 0);
    EXPECT_EQ(TheFrameManager.Next(), "ending");
    EXPECT_EQ(GameState.saveOffer, 0);
    TheFrameManager.Reset();
  } else {
    EXPECT_EQ(StageClears(), 1);
    EXPECT_EQ(GameState.saveOffer, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossTable,
    ::testing::Values(
        // A flying throw costs the first boss one hit point and its sound; its
        // death ends with its 12-frame animation of 5 ticks a frame.
        BossRow{"boss1", &typeid(CBoss1), "boss1.spr", "boss1.act", 62, 120, 3, B1_WAIT,
                {{300, 0, true}, {301, 0, false}, {-300, 0, true}, {-301, 0, false}, {300, 400, true}},
                B1_CHOOSE, 1, B1_HURT, 50, 6, {"boss1hit.wav"},
                1, B1_DIE, 5 * 12 + 1},
        // The second boss loses the throw's point and one more, silently; it
        // dies 150 ticks after the hit.
        BossRow{"boss2", &typeid(CBoss2), "boss2.spr", "boss2.act", 200, 150, 5, B2_WAIT,
                {{499, 0, true}, {500, 0, false}, {-499, 0, true}, {-500, 0, false}},
                B2_STAND, 2, B2_HIT, 50, 6, {},
                2, B2_DIE, 152},
        // The underwater boss wakes by height alone: the hero up to 580 px
        // above its feet or 420 px below them; asleep it draws nothing. A
        // screw costs one point, with a splash part, its sound and 15 ticks
        // of blinking; it dies 151 updates after the killing screw.
        BossRow{"boss3", &typeid(CBoss3), "boss3.spr", "boss3.act", 192, 163, 15, B3_SWIM,
                {{0, 580, true}, {0, 581, false}, {0, -420, true}, {0, -421, false}, {2000, 0, true}},
                B3_SWIM, 1, B3_KNOCKED, 14, 0, {"waterhit.wav"},
                1, B3_DIE, 152, true},
        // The fourth boss loses two, silently; a killing answer passes its
        // 13 (out of the water, with its splash) into 15, whose 4 frames of 3
        // ticks end on the 13th update.
        BossRow{"boss4", &typeid(CBoss4), "boss4.spr", "boss4.act", 88, 100, 5, CBoss4::kWaiting,
                {{399, 0, true}, {400, 0, false}, {-399, 0, true}, {-400, 0, false}},
                CBoss4::kStand, 2, CBoss4::kHit, 50, 6, {},
                2, CBoss4::kDying, 13},
        // The fifth boss loses two with its hit sound and blinks for 100; its
        // explosions end on its AI's stateTicks 151.
        BossRow{"boss5", &typeid(CBoss5), "boss5.spr", "boss5.act", 170, 100, 5, CBoss5::kWaiting,
                {{349, 0, true}, {350, 0, false}, {-349, 0, true}, {-350, 0, false}},
                CBoss5::kWalk, 2, CBoss5::kHit, 100, 6, {"boss5a.wav"},
                2, CBoss5::kDying, 152},
        // The final boss is awake from the start: it draws on its first
        // update wherever the hero is. A throw costs two with its sound and no
        // items; its death goes to the ending after 151 ticks of explosions.
        BossRow{"boss6", &typeid(CBoss6), "boss6.spr", "boss6.act", 65, 140, 8, CBoss6::kStand,
                {{2000, 0, true}, {-2000, 0, true}},
                CBoss6::kStand, 2, CBoss6::kHit, 50, 0, {"boss6hit.wav"},
                2, CBoss6::kDying, 152, false, true}),
    RowName);

}  // namespace

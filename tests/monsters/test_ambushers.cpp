/*
 * Tests the ambushing monsters, the bound and the ninja, by placing each near a test hero on the
 * MonsterWorld stage and stepping its Update one tick at a time. StatesOver records the distinct
 * states an actor passes through, so a whole ambush cycle can be checked as one ordered list.
 * Draws, which counts generator steps since its last call, shows whether a phase takes random
 * draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/base/part.h"
#include "game/actors/monsters/land/ambushers.h"
#include "tests/fixtures/monster_world.h"

namespace {

class AmbushTest : public MonsterWorld {
 protected:
  // The states an actor passes through over `ticks` updates, repeats merged.
  template <class T>
  std::vector<int32_t> StatesOver(T* actor, int ticks) {
    // The list starts with the current state, and a state is added only when it differs from the
    // last entry. A state held for many ticks appears once, but a state that is left and entered
    // again later appears twice.
    std::vector<int32_t> states{actor->state};
    for (int i = 0; i < ticks; ++i) {
      // Every update must keep the actor alive. A false return fails the test, but the loop still
      // runs all `ticks` updates.
      EXPECT_TRUE(actor->Update());
      if (actor->state != states.back()) states.push_back(actor->state);
    }
    return states;
  }
};

TEST_F(AmbushTest, BoundJumpsOutOnlyFromItsSide) {
  Floor(0, kCols - 1, 10);
  struct Row {
    const char* name;
    int32_t side;
    float heroX;  // the bound stands at 600
    bool ambush;
  } rows[] = {
      {"Side0Hero250Left", 0, 350.0f, true},  {"Side0Hero250Right", 0, 850.0f, false},
      {"Side0Hero300Left", 0, 300.0f, false}, {"Side1Hero150Right", 1, 750.0f, true},
      {"Side1Hero250Right", 1, 850.0f, false}, {"Side1Hero150Left", 1, 450.0f, false},
  };
  // The bound stands at x 600. With side 0 it ambushes a hero 250 px to its left (x 350) but not
  // one 250 px to its right (850) or 300 px to its left (300). With side 1 it takes a hero 150 px
  // to its right (750) but not 250 px right or 150 px left.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row begins on a fresh stage. Without that, the played-sound count expected per row
    // would carry over from earlier ambushes.
    Restage();
    AddHero(row.heroX, 320.0f);
    CBound* bound = Spawn<CBound>("bound", 600, 320, row.side);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->side, row.side);
    EXPECT_EQ(bound->facing, 0) << "placing leaves the facing";
    EXPECT_EQ(bound->state, ES_DORMANT);
    // The first update decides the ambush and plays assault.wav, but the bound is still hidden on
    // that tick. Only the second update shows an ambushing bound, while a dormant one is hidden
    // again.
    ASSERT_TRUE(bound->Update());
    EXPECT_EQ(bound->state, row.ambush ? static_cast<int32_t>(BD_AMBUSH) : static_cast<int32_t>(ES_DORMANT));
    EXPECT_EQ(Played("assault.wav"), row.ambush ? 1 : 0);
    EXPECT_EQ(bound->hidden, 1);
    ASSERT_TRUE(bound->Update());
    EXPECT_EQ(bound->hidden, row.ambush ? 0 : 1) << "dormant, it hides again each tick";
  }
}

TEST_F(AmbushTest, BoundBouncesAtEachLandingForTwoHundredTicks) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(350.0f, 320.0f);
  CBound* bound = Spawn<CBound>("bound", 600, 320);
  // Cleared so that the bound counts as standing from its first tick.
  bound->airborne = false;
  ASSERT_TRUE(bound->Update());
  ASSERT_EQ(bound->state, BD_AMBUSH);
  // After the first update ambushed, 105 more updates must carry it exactly through the leap into
  // its attack.
  EXPECT_EQ(StatesOver(bound, 101 + 4), (std::vector<int32_t>{BD_AMBUSH, BD_LEAP, ES_ATTACK}));
  hero->x = bound->x - 150.0f;
  int bounces = 0;
  float lastVy = 0.0f;
  // The 400-tick cap ends the loop for a bound that never leaves its attack. The test expects it
  // to reach the recoil well before then.
  while (bound->state == ES_ATTACK && bound->stateTicks < 400) {
    ASSERT_TRUE(bound->Update());
    // A bounce is counted on the tick vy first drops below -8, which is the upward kick of a
    // landing. Each bounce must play exactly one spring.wav.
    if (bound->vy < -8.0f && lastVy >= -8.0f) ++bounces;
    lastVy = bound->vy;
  }
  EXPECT_EQ(bound->state, ES_RECOIL);
  EXPECT_GT(bound->stateTicks, 0);
  EXPECT_GE(bounces, 3);
  EXPECT_EQ(Played("spring.wav"), bounces);
  EXPECT_EQ(bound->GetThrowKind(), 9);
}

TEST_F(AmbushTest, NinjaCyclesFromDormantThroughItsAttackToVanished) {
  Floor(0, kCols - 1, 10);
  AddHero(300.0f, 320.0f);
  CNinja* ninja = Spawn<CNinja>("ninja", 450, 320);
  ASSERT_NE(ninja, nullptr);
  ninja->airborne = false;
  // These 285 updates cover the ninja's whole cycle from dormant to vanished, and its states must
  // appear in exactly this order.
  const std::vector<int32_t> states = StatesOver(ninja, 101 + 12 + 40 + 6 + 102 + 24);
  EXPECT_EQ(states, (std::vector<int32_t>{ES_DORMANT, NS_DROP_IN, NS_FALL, NS_LAND, ES_IDLE, ES_WINDUP, ES_RECOIL,
                                          ES_ATTACK}));
  EXPECT_EQ(Played("beben.wav"), 1) << "its 34-frame idle picture lasts past 100 ticks once";
  EXPECT_EQ(Played("nijabung.wav"), 1);
  int smoke = 0;
  // Parts with action 22 are counted as the ninja's smoke, and two are expected over the cycle.
  for (CPart* p : All<CPart>()) smoke += p->action == 22 ? 1 : 0;
  EXPECT_EQ(smoke, 2);
  EXPECT_EQ(ninja->hidden, 1);
}

TEST_F(AmbushTest, VanishedNinjaFollowsTheHeroAlongTheStage) {
  TestHero* hero = AddHero(2000.0f, 320.0f);
  CNinja* ninja = Spawn<CNinja>("ninja", 100, 320);
  ninja->SetState(ES_ATTACK);
  // Resets the draw counter so that each update below is measured on its own.
  Draws();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(ninja->Update());
    // Each vanished tick takes one draw and places the ninja within 100 px of the hero's x, at 200
    // px above the hero's y of 320. It stays hidden throughout.
    EXPECT_EQ(Draws(), 1);
    EXPECT_GE(ninja->x, 1900.0f);
    EXPECT_LT(ninja->x, 2100.0f);
    EXPECT_EQ(ninja->y, 120.0f) << "200 px above the hero's feet";
    EXPECT_EQ(ninja->hidden, 1);
  }
  // With the hero 600 px below it, the ninja is out of vertical range, and that tick takes no
  // draw.
  hero->y = 900.0f;
  ninja->y = 300.0f;  // 600 px above: out of its vertical range
  ASSERT_TRUE(ninja->Update());
  EXPECT_EQ(Draws(), 0);

  // Back within range after 100 ticks it drops in, facing the hero, hopping.
  hero->y = 320.0f;
  // Skips the rest of the 100-tick wait, so the next update can start the drop-in.
  ninja->stateTicks = 101;
  ASSERT_TRUE(ninja->Update());
  EXPECT_EQ(ninja->state, NS_DROP_IN);
  EXPECT_EQ(ninja->facing, ninja->x <= hero->x ? 1 : 0);
  EXPECT_EQ(ninja->GetThrowKind(), 8);
  EXPECT_EQ(ninja->GetCarryKind(), 8);
}

}  // namespace

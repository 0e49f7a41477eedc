#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/res/act.h"
#include "game/actors/base/part.h"
#include "game/actors/furniture/pickups.h"
#include "tests/fixtures/stage_actor_world.h"

namespace {

struct PickupCase {
  const char* name;
  const char* script;
  int32_t event;
  int32_t a;          // the event's a (fruit set up as kind 3, skate placed facing right)
  int blinkSetAt;     // the update that starts the blink; 0: never
  int lastAlive;      // the last update that keeps it with the hero 300 px away; 0: it never leaves
  bool sparkle;
};

class PickupKinds : public StageActorWorld, public ::testing::WithParamInterface<PickupCase> {
 protected:
  // The third argument, 1, is what faces the skate right. A fruit is then set up again as kind 3,
  // and that 3 is the a of its event.
  CGameActor* MakePickup(int32_t x, int32_t y) {
    const PickupCase& p = GetParam();
    CGameActor* pickup = Make<CGameActor>(p.script, x, y, 1);
    if (CFruit* fruit = dynamic_cast<CFruit*>(pickup)) fruit->Setup(static_cast<float>(x), static_cast<float>(y), 3);
    return pickup;
  }
  // Star item, fruit, power and extra life are timed. Coin, gem and skate have lastAlive 0 and
  // stay.
  bool Timed() const { return GetParam().lastAlive != 0; }
};

TEST_P(PickupKinds, TouchedByTheHero) {
  const PickupCase& p = GetParam();
  // The hero is 10 px right of and below the pickup, inside its 32 by 32 box, so the first update
  // takes it: Update returns false and the hero gets exactly one event.
  TestHero* hero = AddHero(110.0f, 210.0f);
  CGameActor* pickup = MakePickup(100, 200);
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->width, 32.0f);
  EXPECT_EQ(pickup->height, 32.0f);
  EXPECT_FALSE(pickup->Update());
  ASSERT_EQ(hero->events.size(), 1u);
  EXPECT_EQ(hero->events[0].code, p.event);
  EXPECT_EQ(hero->events[0].a, p.a);
  EXPECT_EQ(hero->events[0].sender, pickup);
  const std::vector<CPart*> parts = All<CPart>();
  ASSERT_EQ(parts.size(), p.sparkle ? 1u : 0u);
  if (p.sparkle) {
    EXPECT_EQ(parts[0]->action, 23);
    EXPECT_EQ(static_cast<CRes*>(parts[0]->act), frame.GetRes("static.act"));
  }
}

TEST_P(PickupKinds, BlinksAndLeavesByTime) {
  const PickupCase& p = GetParam();
  // At 300 px the pickup is neither touched nor out of range, so only time can end it. Star items
  // blink from update 201 and live to 251; the other timed kinds last 50 updates longer on each.
  // Untimed ones last all 400.
  AddHero(400.0f, 200.0f);
  CGameActor* pickup = MakePickup(100, 200);
  int blinkSetAt = 0;
  int lastAlive = 0;
  for (int update = 1; update <= 400; ++update) {
    if (!pickup->Update()) break;
    lastAlive = update;
    if (!blinkSetAt && pickup->hidden) blinkSetAt = update - 1;  // 50 -> 49 shown, 48 hidden
  }
  EXPECT_EQ(blinkSetAt, p.blinkSetAt);
  EXPECT_EQ(lastAlive, Timed() ? p.lastAlive : 400);
}

TEST_P(PickupKinds, SixHundredPixelsAway) {
  struct Row {
    float heroX;
    bool keeps;
  } rows[] = {{100.0f + 599.0f, true}, {100.0f - 599.0f + 0.5f, true}, {100.0f + 600.0f, false},
              {100.0f - 600.0f, false}};
  for (const Row& row : rows) {
    TestHero* hero = AddHero(row.heroX, 200.0f);
    CGameActor* pickup = MakePickup(100, 200);
    const bool kept = pickup->Update();
    if (Timed()) {
      EXPECT_EQ(kept, row.keeps) << row.heroX;
    } else {
      // The others wait: no animation step, no touch test.
      EXPECT_TRUE(kept);
      // stateTicks is 1 inside the range and 0 beyond it.
      EXPECT_EQ(pickup->stateTicks, row.keeps ? 1 : 0) << row.heroX;
    }
    context->players.remove(hero);
  }
}

TEST_P(PickupKinds, NoHeroAtAll) {
  CGameActor* pickup = MakePickup(100, 200);
  // With no hero, a timed pickup leaves at once and an untimed one stays; neither steps.
  EXPECT_EQ(pickup->Update(), !Timed());
  EXPECT_EQ(pickup->stateTicks, 0);
}

const PickupCase kPickups[] = {
    {"StarItem", "item", EV_STAR, 0, 201, 251, false},
    {"Fruit", "fruit", EV_FRUIT, 3, 251, 301, false},
    {"Power", "power", EV_POWER, 0, 251, 301, false},
    {"ExtraLife", "1up", EV_ONE_UP, 0, 251, 301, false},
    {"Coin", "coin", EV_COIN, 0, 0, 0, true},
    {"Gem", "gem", EV_GEM, 0, 0, 0, true},
    {"Skate", "skate", EV_SKATE, 1, 0, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Table, PickupKinds, ::testing::ValuesIn(kPickups),
                         [](const ::testing::TestParamInfo<PickupCase>& info) { return std::string(info.param.name); });

class PickupTest : public StageActorWorld {};

TEST_F(PickupTest, StarItemHopsAtItsOwnDrift) {
  Floor(0, kCols - 1, 10);
  // At 400 px the item is never taken and never out of range. At most 240 updates run (120 plus
  // one per landing), under the star item's 251, so it never times out.
  AddHero(500.0f, 319.0f);
  SeedRandom(0);  // the first draw is 38: drift (38 % 41 - 20) / 8 = 2.25
  CItem* item = Make<CItem>("item", 100, 300);
  EXPECT_EQ(item->drift, 2.25f);
  EXPECT_TRUE(item->airborne);
  int landings = 0;
  for (int i = 0; i < 120; ++i) {
    ASSERT_TRUE(item->Update());
    EXPECT_EQ(item->vx, 2.25f);
    if (!item->airborne) {
      ++landings;
      ASSERT_TRUE(item->Update());
      EXPECT_TRUE(item->airborne) << "it hops again the update after it lands";
      EXPECT_EQ(item->vy, -5.5f);  // -6, then one tick of gravity
    }
  }
  EXPECT_GE(landings, 3);
  // The loop runs 120 updates or more at 2.25 px each; the check asks only for 100 updates' worth.
  EXPECT_GT(item->x, 100.0f + 2.25f * 100);
}

TEST_F(PickupTest, ScriptFruitAndSkateDirection) {
  AddHero(1000.0f, 200.0f);
  CFruit* fruit = Make<CFruit>("fruit", 50, 60);
  EXPECT_EQ(fruit->kind, 0);
  EXPECT_EQ(fruit->action, 0);
  EXPECT_EQ(fruit->frame, 0);
  fruit->Setup(12.5f, -300.0f, 6, 99, 99);
  EXPECT_EQ(fruit->x, 12.5f);
  EXPECT_EQ(fruit->y, -300.0f);
  EXPECT_EQ(fruit->action, 15);
  EXPECT_EQ(fruit->frame, 6);
  EXPECT_EQ(fruit->animDone, 1);
  CSkate* left = Make<CSkate>("skate", 10, 20, 0);
  CSkate* right = Make<CSkate>("skate", 10, 20, 1);
  EXPECT_EQ(left->mirrored, 0);
  EXPECT_EQ(right->mirrored, 1);
  EXPECT_EQ(right->facing, 1);
  EXPECT_EQ(right->action, 19);
}

TEST_F(PickupTest, StarItemsDroppedAtWholePixels) {
  C2dActor at;
  at.x = -10.7f;
  at.y = 20.9f;
  at.facing = 1;
  DropStarItems(&at, 3);
  ASSERT_EQ(CountOf<CItem>(), 3);
  for (CItem* item : All<CItem>()) {
    // The fraction is cut toward zero, so -10.7 becomes -10, not -11. The items face 0 whatever
    // the dropper faces, and a null dropper adds none.
    EXPECT_EQ(item->x, -10.0f);
    EXPECT_EQ(item->y, 20.0f);
    EXPECT_EQ(item->facing, 0);
  }
  DropStarItems(nullptr, 3);
  EXPECT_EQ(CountOf<CItem>(), 3);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "game/actors/furniture/gift_box.h"
#include "game/actors/furniture/pickups.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/stage_actor_world.h"

namespace {

struct ContentCase {
  const char* name;
  int32_t content;
  int32_t fourth;  // the count of strikes, or the skate's direction
  int items, powers, fruits, lives, skates;
  bool setsFlag;
  int draws;  // random numbers drawn by one release
};

class BoxContents : public StageActorWorld, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(BoxContents, OneStrikeReleasesOnce) {
  const ContentCase& c = GetParam();
  AddHero(700.0f, 300.0f);  // near enough, not touching
  CBox* box = Make<CBox>("box", 500, 300, c.content, c.fourth, 7);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->state, SIGN_WAITING);
  EXPECT_EQ(box->action, 10);
  // A monster thrown into it answers the contact with one point of damage.
  TestHero* thrown = AddThrow(520.0f, 310.0f);
  thrown->contactAnswer = EV_DAMAGE;
  thrown->contactA = 1;
  SeedRandom(5);
  ASSERT_TRUE(box->Update());
  const uint32_t after = RandomState();
  SeedRandom(5);
  for (int i = 0; i < c.draws; ++i) Random();
  EXPECT_EQ(after, RandomState()) << "draws";
  EXPECT_EQ(thrown->Count(EV_CONTACT), 1);
  EXPECT_EQ(box->state, SIGN_STRUCK) << "state 13 lasts no tick";
  EXPECT_EQ(box->action, 11);
  EXPECT_EQ(Played("artbox.wav"), 1);
  EXPECT_EQ(CountOf<CItem>(), c.items);
  EXPECT_EQ(CountOf<CPower>(), c.powers);
  EXPECT_EQ(CountOf<CFruit>(), c.fruits);
  EXPECT_EQ(CountOf<C1up>(), c.lives);
  EXPECT_EQ(CountOf<CSkate>(), c.skates);
  EXPECT_EQ(GameState.SwitchSet(7), c.setsFlag);
  for (CItem* item : All<CItem>()) {
    EXPECT_EQ(item->x, 500.0f);
    EXPECT_EQ(item->y, 300.0f);
  }
  for (CSkate* skate : All<CSkate>()) EXPECT_EQ(skate->facing, c.fourth);
  std::vector<CFruit*> fruits = All<CFruit>();
  for (size_t i = 0; i < fruits.size(); ++i) {
    EXPECT_EQ(fruits[i]->x, 100.0f + 40.0f * static_cast<float>(i));
    EXPECT_EQ(fruits[i]->y, 0.0f);
    EXPECT_EQ(fruits[i]->kind, fruits[0]->kind);
  }
}

const ContentCase kContents[] = {
    {"StarItems", 0, 0, 10, 0, 0, 0, 0, false, 10},
    {"StarItemsToo", 1, 0, 10, 0, 0, 0, 0, false, 10},
    {"Power", 2, 0, 0, 1, 0, 0, 0, false, 0},
    {"FruitShower", 3, 0, 0, 0, 20, 0, 0, false, 1},
    {"ExtraLife", 4, 0, 0, 0, 0, 1, 0, false, 0},
    {"Switch", 5, 0, 0, 0, 0, 0, 0, true, 0},
    {"SkateRight", 6, 1, 0, 0, 0, 0, 1, false, 0},
    {"SkateLeft", 6, 0, 0, 0, 0, 0, 1, false, 0},
    {"Nothing", 9, 0, 0, 0, 0, 0, 0, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, BoxContents, ::testing::ValuesIn(kContents),
                         [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

class GiftBoxTest : public StageActorWorld {
 protected:
  // Strikes the box `n` times (one update each with the monster in the thrown
  // list) and counts the releases by the sound.
  int Strike(CBox* box, int n) {
    TestHero* thrown = AddThrow(box->x, box->y);
    const int before = Played("artbox.wav");
    for (int i = 0; i < n; ++i) box->Update();
    context->RemoveThrow(thrown);
    return Played("artbox.wav") - before;
  }
};

TEST_F(GiftBoxTest, CountsOfStrikes) {
  AddHero(900.0f, 300.0f);
  struct Row {
    int32_t count;
    int released;  // of 5 strikes
  } rows[] = {{3, 3}, {0, 1}, {1, 1}, {-1, 5}};
  for (const Row& row : rows) {
    CBox* box = Make<CBox>("box", 500, 300, 9, row.count, 0);
    EXPECT_EQ(Strike(box, 5), row.released) << row.count;
    EXPECT_EQ(box->state, SIGN_STRUCK);
  }
}

TEST_F(GiftBoxTest, StruckThenOpenedAndSolid) {
  TestHero* hero = AddHero(500.0f, 250.0f);  // standing on the box
  CBox* box = Make<CBox>("box", 500, 300, 9, 0, 0);
  EXPECT_EQ(context->IsSolidAt(500, 299), 2);
  EXPECT_EQ(context->blocks.back(), box);
  Strike(box, 1);
  for (int i = 0; i < kFrames - 1; ++i) box->Update();
  EXPECT_EQ(box->state, SIGN_STRUCK);
  box->Update();
  EXPECT_EQ(box->state, SIGN_DONE);
  EXPECT_EQ(box->action, 12);
  EXPECT_EQ(hero->Count(EV_BOX_TOUCH), kFrames + 1) << "every tick it touches";
  // Far away it does nothing at all.
  hero->x = 1100.0f;
  const int32_t ticks = box->stateTicks;
  box->Update();
  EXPECT_EQ(box->stateTicks, ticks);
}

TEST_F(GiftBoxTest, SwitchIndexOutsideTheFlagsSetsNothing) {
  AddHero(900.0f, 300.0f);
  CBox* box = Make<CBox>("box", 500, 300, 5, 0, 100);
  EXPECT_EQ(Strike(box, 1), 1);
  for (int32_t flag : GameState.switchFlags) EXPECT_EQ(flag, 0);
  EXPECT_EQ(GameState.heroPower, 0);
}

TEST_F(GiftBoxTest, SignOpensOnlyWhenBumpedFromBelow) {
  // The sign's feet at 300: a hero on top has its feet at 248.
  TestHero* hero = AddHero(500.0f, 248.0f);
  CInfo* sign = Make<CInfo>("info", 500, 300, 12);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->hint, 12);
  EXPECT_EQ(sign->width, 40.0f);
  EXPECT_EQ(sign->height, 52.0f);
  for (int i = 0; i < 20; ++i) sign->Update();
  EXPECT_EQ(sign->state, SIGN_WAITING) << "stood on";
  hero->y = 310.0f;  // the head against the underside (feet 10 below: not yet)
  sign->Update();
  EXPECT_EQ(sign->state, SIGN_WAITING);
  hero->y = 311.0f;
  sign->Update();
  EXPECT_EQ(sign->state, SIGN_STRUCK);
  EXPECT_EQ(Played("info.wav"), 1);
  hero->x = 800.0f;  // gone before the opening ends: the hint still comes
  // Action 25 at 3 ticks a frame: ended by its twelfth step (the first one
  // in the bumping update), seen by the update after.
  for (int i = 0; i < 3 * kFrames - 1; ++i) sign->Update();
  EXPECT_EQ(sign->state, SIGN_STRUCK);
  EXPECT_TRUE(frame.messages.empty());
  sign->Update();
  EXPECT_EQ(sign->state, SIGN_DONE);
  EXPECT_EQ(sign->action, 25);
  EXPECT_EQ(sign->frame, 5);
  ASSERT_EQ(frame.messages.size(), 1u);
  EXPECT_EQ(frame.messages[0].code, FM_MESSAGE);
  EXPECT_EQ(frame.messages[0].a, 12);
  EXPECT_EQ(frame.messages[0].sender, sign);
  // Once a visit.
  hero->x = 500.0f;
  for (int i = 0; i < 50; ++i) sign->Update();
  EXPECT_EQ(frame.messages.size(), 1u);
  EXPECT_EQ(Played("info.wav"), 1);
}

}  // namespace

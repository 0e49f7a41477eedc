/*
 * Checks the shot actor that the context makes under the name "bullet". A table calls Setup for
 * each kind, compares the fields Setup chose, then runs Update until it returns false. The single
 * tests follow one kind's motion and the spawn helper's mirrored offsets. They also cover kind
 * 12's direction table, kind 8's random speeds, landing on a floor, kind 14's bursts and the
 * contact handshake with the hero. Most tests create the bullet through the StageActorWorld
 * context and call Setup before any Update. The world has no ground unless a test lays Floor.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/res/act.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/stage_actor_world.h"

namespace {

// One row per tested kind: the kind and facing given to Setup, and the width, height, speeds and
// animation fields that Setup is expected to choose for that kind.
struct KindCase {
  const char* name;
  int32_t kind;
  int32_t facing;
  float width, height;
  float vx, vy;  // after Setup, given vx 1.5 and vy -0.5
  const char* act;  // null: no picture
  int32_t action;
  // True when the kind shows a still frame, so animDone is 1 right after Setup and ticksPerFrame
  // is not checked.
  bool still;
  int32_t ticksPerFrame;
  int32_t mirrored;
  int removedAt;  // the update that returns false, no hero and no ground
};

// Runs the world fixture once for each KindCase row.
class BulletKinds : public StageActorWorld, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BulletKinds, SetUpAndLifetime) {
  const KindCase& k = GetParam();
  // Created by its registered name, so the cast also checks that the factory returns a CBullet;
  // kind stays 0 until Setup.
  CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->kind, 0);
  bullet->Setup(k.kind, 100.0f, 200.0f, 1.5f, -0.5f, k.facing);
  EXPECT_EQ(bullet->kind, k.kind);
  EXPECT_EQ(bullet->x, 100.0f);
  EXPECT_EQ(bullet->y, 200.0f);
  EXPECT_EQ(bullet->width, k.width);
  EXPECT_EQ(bullet->height, k.height);
  EXPECT_EQ(bullet->vx, k.vx);
  EXPECT_EQ(bullet->vy, k.vy);
  EXPECT_EQ(bullet->mirrored, k.mirrored);
  EXPECT_EQ(bullet->facing, k.facing);
  // Rows with a picture compare the act Setup loaded against the frame's resource of that name, so
  // both must be the same object.
  if (k.act) {
    EXPECT_EQ(static_cast<CRes*>(bullet->act), frame.GetRes(k.act));
    EXPECT_NE(bullet->spr, nullptr);
    EXPECT_EQ(bullet->action, k.action);
    EXPECT_EQ(bullet->animDone, k.still ? 1 : 0);
    if (!k.still) {
      EXPECT_EQ(bullet->ticksPerFrame, k.ticksPerFrame);
    }
  } else {
    EXPECT_EQ(bullet->act, nullptr);
  }
  // Counts calls, so a bullet whose first Update returns false gives 1; the 1000 cap keeps a
  // bullet that never ends from hanging the test.
  int updates = 1;
  while (bullet->Update() && updates < 1000) ++updates;
  EXPECT_EQ(updates, k.removedAt);
}

// Kinds 7 and 8 fly off the map's empty floor and fall for ever until their
// lifetime ends; kind 8 draws its speeds (first two draws after a seed of 1).
const KindCase kKinds[] = {
    {"FireLeft", 1, 0, 40, 40, -4.0f, -0.5f, "effect.act", 3, false, 3, 0, 72},
    {"FireRight", 1, 1, 40, 40, 4.0f, -0.5f, "effect.act", 3, false, 3, 0, 72},
    {"Bubble", 2, 1, 80, 80, 3.0f, -0.5f, "bubble.act", 11, false, 3, 0, 122},
    {"Laser", 5, 0, 32, 8, -8.0f, -0.5f, "effect.act", 13, false, 1, 0, 72},
    {"Ice", 7, 1, 32, 32, 4.0f, -5.0f, "static.act", 0, false, 3, 0, 172},
    {"Leaf", 9, 1, 32, 8, 4.0f, -0.5f, "static.act", 2, true, 0, 1, 72},
    {"LeafLeft", 9, 0, 32, 8, -4.0f, -0.5f, "static.act", 2, true, 0, 0, 72},
    {"SuninUpLeft", 12, 0, 8, 8, -2.0f, -2.0f, "dsunin.act", 4, true, 0, 0, 122},
    {"Gas", 14, 0, 25, 20, -3.0f, -4.0f, "effect.act", 25, false, 3, 0, 101},
    {"GasBurst", 17, 0, 80, 60, 1.5f, -0.5f, "effect.act", 26, false, 4, 0, 17},
    {"TailFirst", 18, 1, 16, 16, 1.5f, -0.5f, "boss2.act", 16, true, 0, 1, 122},
    {"TailLast", 22, 0, 16, 16, 1.5f, -0.5f, "boss2.act", 20, true, 0, 0, 122},
    {"TailBigFirst", 23, 1, 48, 48, 1.5f, -0.5f, "boss2.act", 21, true, 0, 1, 122},
    {"TailBigLast", 25, 1, 48, 48, 1.5f, -0.5f, "boss2.act", 23, true, 0, 1, 122},
    {"FinalBoss", 26, 1, 48, 48, 1.5f, -0.5f, "boss6.act", 5, false, 3, 0, 122},
    {"FifthBoss", 27, 0, 48, 48, 1.5f, -0.5f, "boss5.act", 10, false, 3, 0, 122},
    {"NoRowEndsAtOnce", 3, 1, 0, 0, 1.5f, -0.5f, nullptr, 0, false, 0, 0, 1},
    {"KindZeroLikewise", 0, 0, 0, 0, 1.5f, -0.5f, nullptr, 0, false, 0, 0, 1},
};
// Names each instance after its row, so a failure reads e.g. Table/BulletKinds.Gas.
INSTANTIATE_TEST_SUITE_P(Table, BulletKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

class BulletTest : public StageActorWorld {};

TEST_F(BulletTest, FireCurvesUpEverFaster) {
  CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  // With vx 0 and facing 1, kind 1 still moves 4 pixels to the right (100 to 104) and leaves y at
  // 200 on the first Update. Only then does vy become -0.05, so the climb first shows on the
  // second Update (200 to 199.95).
  bullet->Setup(1, 100.0f, 200.0f, 0.0f, 0.0f, 1);
  ASSERT_TRUE(bullet->Update());
  EXPECT_EQ(bullet->x, 104.0f);
  EXPECT_EQ(bullet->y, 200.0f);
  EXPECT_EQ(bullet->vy, -0.05f);
  ASSERT_TRUE(bullet->Update());
  EXPECT_EQ(bullet->y, 200.0f - 0.05f);
}

TEST_F(BulletTest, FifthBossShotTurnsWhenItFliesRight) {
  CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  // Kind 27 keeps the vx passed in: the first Update moves x from 100 to 99 with mirrored 0. Once
  // vx is positive, the next Update sets mirrored and moves x by 0.5 to 99.5.
  bullet->Setup(27, 100.0f, 200.0f, -1.0f, 0.0f, 0);
  ASSERT_TRUE(bullet->Update());
  EXPECT_EQ(bullet->mirrored, 0);
  bullet->vx = 0.5f;
  ASSERT_TRUE(bullet->Update());
  EXPECT_EQ(bullet->mirrored, 1);
  EXPECT_EQ(bullet->x, 99.5f);
}

TEST_F(BulletTest, SpawnPointIsMirroredWhenTheOwnerFacesRight) {
  C2dActor owner;
  LoadActorFiles(&owner, "test.spr", "test.act");  // spawn point (10, -20) in every frame
  owner.x = 300.0f;
  owner.y = 200.0f;
  struct Row {
    int32_t facing;
    float x;
  } rows[] = {{1, 300.0f - 15.0f}, {0, 300.0f + 15.0f}};
  for (const Row& row : rows) {
    owner.facing = row.facing;
    // The last two arguments are offsets added to the owner's spawn point. In x, 10 plus 5 gives
    // 15, subtracted when the owner faces right (300 - 15) and added when it faces left; in y, 200
    // - 20 + 0 gives 180.
    SpawnBullet(&owner, 2, 0, 0, 5, 0);
    // The bullet just spawned is the last CBullet in the world.
    CBullet* bullet = All<CBullet>().back();
    EXPECT_EQ(bullet->x, row.x);
    EXPECT_EQ(bullet->y, 180.0f);
    EXPECT_EQ(bullet->facing, row.facing);
    EXPECT_EQ(bullet->kind, 2);
  }
  // No current frame: the owner's own position.
  owner.action = 99;
  owner.facing = 1;
  // Action 99 has no frame, so only the offsets count, with x still mirrored: 300 - 5 = 295 and
  // 200 + 7 = 207.
  SpawnBullet(&owner, 2, 0, 0, 5, 7);
  EXPECT_EQ(All<CBullet>().back()->x, 295.0f);
  EXPECT_EQ(All<CBullet>().back()->y, 207.0f);
  // Without an act the owner's position is used as it is.
  owner.act = nullptr;
  SpawnBullet(&owner, 2, 0, 0, 0, 0);
  EXPECT_EQ(All<CBullet>().back()->x, 300.0f);
  // Two bullets from the loop and one from each later call make 4; a null owner then spawns
  // nothing.
  EXPECT_EQ(CountOf<CBullet>(), 4);
  SpawnBullet(nullptr, 2, 0, 0, 0, 0);
  EXPECT_EQ(CountOf<CBullet>(), 4);
}

TEST_F(BulletTest, SuninVariants) {
  struct Row {
    int32_t v;
    int32_t mirrored;
    float vx, vy;
    int32_t still;  // -1: no picture set
  } rows[] = {
      {0, 0, -3.0f, 0.0f, 5}, {1, 0, -2.0f, -2.0f, 4}, {2, 0, 0.0f, -3.0f, 3},
      {3, 1, 2.0f, -2.0f, 4}, {4, 1, 3.0f, 0.0f, 5},   {7, 0, 7.0f, 1.0f, -1},
      {-1, 0, -1.0f, 1.0f, -1},
  };
  for (const Row& row : rows) {
    CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
    // For kind 12 the vx passed in picks one of five directions. Values 0 to 4 run from left
    // through up to right, with mirrored set for 3 and 4 and still frames 5, 4, 3, 4, 5. Any other
    // value, such as 7 or -1, keeps the given speeds and sets no picture.
    bullet->Setup(12, 0.0f, 0.0f, static_cast<float>(row.v), 1.0f, 0);
    EXPECT_EQ(bullet->mirrored, row.mirrored) << row.v;
    EXPECT_EQ(bullet->vx, row.vx) << row.v;
    EXPECT_EQ(bullet->vy, row.vy) << row.v;
    EXPECT_EQ(bullet->width, 8.0f);
    if (row.still >= 0) {
      EXPECT_EQ(bullet->action, row.still) << row.v;
      EXPECT_EQ(bullet->animDone, 1);
    } else {
      EXPECT_EQ(bullet->animDone, 0);
    }
  }
}

TEST_F(BulletTest, KindEightDrawsItsSpeedsHorizontalFirst) {
  SeedRandom(0);  // the draws are 38 and 7719
  CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  bullet->Setup(8, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  // Kind 8 draws vx first and vy second. 38 % 3 = 2 gives vx -6 for facing 0, and 7719 % 10 = 9
  // gives vy -12; the bullet starts airborne.
  EXPECT_EQ(bullet->vx, -(4.0f + 38 % 3));
  EXPECT_EQ(bullet->vy, -(3.0f + 7719 % 10));
  EXPECT_TRUE(bullet->airborne);
  // A second Setup goes on along the same random sequence, and facing 1 makes vx positive: 21238 %
  // 3 = 1 gives 5, and 2437 % 10 = 7 gives vy -10.
  bullet->Setup(8, 0.0f, 0.0f, 0.0f, 0.0f, 1);
  EXPECT_EQ(bullet->vx, 4.0f + 21238 % 3);
  EXPECT_EQ(bullet->vy, -(3.0f + 2437 % 10));
}

TEST_F(BulletTest, RollsOnAlongTheGroundOnceLanded) {
  Floor(0, kCols - 1, 10);
  CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  // Kind 7 dropped above a full-width floor lands within 60 updates. After that it moves 4 pixels
  // a tick to the left for facing 0 even with vx cleared, so its rolling speed does not come from
  // vx.
  bullet->Setup(7, 600.0f, 300.0f, 0.0f, 0.0f, 0);
  bool landed = false;
  for (int i = 0; i < 60 && !landed; ++i) {
    ASSERT_TRUE(bullet->Update());
    landed = !bullet->airborne;
  }
  ASSERT_TRUE(landed);
  bullet->vx = 0.0f;
  const float x = bullet->x;
  ASSERT_TRUE(bullet->Update());
  EXPECT_EQ(bullet->x, x - 4.0f);
}

TEST_F(BulletTest, GasSpawnsTwoBurstsAtFiftyAndSeventyFive) {
  CBullet* gas = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  gas->Setup(14, 100.0f, 200.0f, 0.0f, 0.0f, 0);
  for (int update = 1; update <= 100; ++update) {
    ASSERT_TRUE(gas->Update()) << update;
    // Every CBullet other than the gas is a burst it spawned. The count reaches 1 after update 50
    // and 2 after update 75, and the gas ends on update 101, as its table row says.
    const int bursts = CountOf<CBullet>() - 1;
    EXPECT_EQ(bursts, update > 75 ? 2 : update > 50 ? 1 : 0) << update;
  }
  EXPECT_FALSE(gas->Update());
  for (CBullet* b : All<CBullet>())
    if (b != gas) {
      EXPECT_EQ(b->kind, 17);
    }
}

TEST_F(BulletTest, HurtsTheHeroThroughTheTouchHandshake) {
  TestHero* hero = AddHero(100.0f, 200.0f);
  hero->contactAnswer = EV_TOUCH;
  CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  // Kind 2 placed on the hero first sends EV_CONTACT with a -1; only when the hero answers
  // EV_TOUCH does it send EV_DAMAGE for 1 point.
  bullet->Setup(2, 100.0f, 200.0f, 0.0f, 0.0f, 0);
  ASSERT_TRUE(bullet->Update());
  ASSERT_EQ(hero->events.size(), 2u);
  EXPECT_EQ(hero->events[0].code, EV_CONTACT);
  EXPECT_EQ(hero->events[0].a, -1);
  EXPECT_EQ(hero->events[1].code, EV_DAMAGE);
  EXPECT_EQ(hero->events[1].a, 1);
  // A stomp is ignored, and the bullet goes on.
  hero->contactAnswer = EV_STOMP;
  EXPECT_TRUE(bullet->Update());
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1);
}

}  // namespace

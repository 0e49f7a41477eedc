/*
 * Drives the sea creatures one update at a time through the MonsterWorld fixture. It checks
 * knock-back on a screw hit, harm, death and sinking, each kind's swimming speeds against the
 * hero's offset, the distance beyond which decisions freeze, the water line, and how far the swim
 * steps push out of walls. Each test spawns a hero and a creature, calls OnEvent or Update, and
 * compares state, hp, blink, speeds and positions with exact or near values. Splashes, Draws,
 * Played and SoundsPlayed count the side effects. The water level is set once in SetUp, and again
 * after each Restage in the table test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/res/act.h"
#include "game/actors/base/part.h"
#include "game/actors/monsters/sea/sea_creatures.h"
#include "game/actors/monsters/sea/sea_enemy.h"
#include "tests/fixtures/monster_world.h"

namespace {

class SeaTest : public MonsterWorld {
 protected:
  // The base SetUp runs first, then the water level is placed, so every test starts from the same
  // prepared world with the line already set.
  void SetUp() override {
    MonsterWorld::SetUp();
    SetWaterLevel("0");  // the line is at y = 50: every creature below is free
  }
  // Counts the parts whose animation resource is the one returned for waterhit.act. The && skips
  // parts with no act before the cast, so those count as zero.
  int Splashes() const {
    int n = 0;
    for (CPart* p : All<CPart>()) n += p->act && static_cast<CRes*>(p->act) == frame.GetRes("waterhit.act") ? 1 : 0;
    return n;
  }
};

// A screw hit from a hero 200 px to the left takes one hp and sets SS_KNOCKED with 15 blink ticks.
// It also pushes the creature away from the hero at 8 px a tick and makes one splash.
TEST_F(SeaTest, ScrewHitKnocksBackEightThenSevenAndAQuarter) {
  TestHero* hero = AddHero(100.0f, 300.0f);
  COcto* octo = Spawn<COcto>("octo", 300, 300);
  ASSERT_NE(octo, nullptr);
  EXPECT_EQ(octo->state, SS_NORMAL);
  EXPECT_EQ(octo->hp, 3);
  octo->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(octo->hp, 2);
  EXPECT_EQ(octo->state, SS_KNOCKED);
  EXPECT_EQ(octo->blink, 15);
  EXPECT_FLOAT_EQ(octo->vx, 8.0f);
  EXPECT_FLOAT_EQ(octo->vy, 0.0f);
  EXPECT_EQ(Splashes(), 1);

  // The AI moves it by the speed, then the swim step by the decayed speed.
  ASSERT_TRUE(octo->Update());
  // Worked: 300 + 8 from the AI step, plus 8 × 10 / 11 ≈ 7.27 from the swim step, gives about
  // 315.27 after the first update.
  EXPECT_NEAR(octo->x, 300.0f + 8.0f + 8.0f * 10.0f / 11.0f, 1e-3);
  EXPECT_EQ(octo->facing, 1);
  EXPECT_EQ(octo->mirrored, 1);
  // Fifty more updates make 51 in the knocked state. By then blink has run out and the creature is
  // shown again, and the 52nd update returns it to SS_NORMAL.
  for (int i = 1; i < 51; ++i) ASSERT_TRUE(octo->Update());
  EXPECT_EQ(octo->state, SS_KNOCKED) << "51 ticks knocked back";
  EXPECT_EQ(octo->blink, 0);
  EXPECT_EQ(octo->hidden, 0);
  ASSERT_TRUE(octo->Update());
  EXPECT_EQ(octo->state, SS_NORMAL);
}

// With the hero on the creature's own spot the push has no direction. Both speeds must become
// zero, and the next update must leave x a plain number rather than NaN.
TEST_F(SeaTest, HeroOnTheSameSpotGivesNoKnockBack) {
  TestHero* hero = AddHero(300.0f, 300.0f);
  CGHema* ghema = Spawn<CGHema>("ghema", 300, 300);
  ghema->vx = 1.5f;
  ghema->vy = -1.0f;
  ghema->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(ghema->state, SS_KNOCKED);
  EXPECT_EQ(ghema->vx, 0.0f);
  EXPECT_EQ(ghema->vy, 0.0f);
  ASSERT_TRUE(ghema->Update());
  EXPECT_FALSE(std::isnan(ghema->x));
  EXPECT_EQ(ghema->x, 300.0f);
}

// The fish starts with 3 hp, so the third hit kills it. The first update after a hit, with the
// hero on the same spot, sends one EV_HARM with argument 1 even though the fish is blinking.
TEST_F(SeaTest, HarmsEvenWhileBlinkingAndDiesOfTheLastScrewHit) {
  TestHero* hero = AddHero(300.0f, 300.0f);
  CPoisonfish* fish = Spawn<CPoisonfish>("pfish", 300, 300);
  fish->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  ASSERT_TRUE(fish->Update());
  EXPECT_EQ(hero->Count(EV_HARM), 1);
  EXPECT_EQ(hero->events.back().a, 1);
  EXPECT_GT(fish->blink, 0);
  fish->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(fish->hp, 1) << "a blinking creature still takes the hit";
  EXPECT_EQ(fish->state, SS_KNOCKED);

  // Draws is called once to reset the count, so the next call reports only the draws made by the
  // fatal hit.
  Draws();
  fish->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(fish->state, SS_DIE);
  EXPECT_EQ(Draws(), 1) << "the death jump's sideways speed";
  EXPECT_FLOAT_EQ(fish->vy, -5.0f);
  EXPECT_GE(fish->vx, -2.0f);
  EXPECT_LE(fish->vx, 2.0f);
  EXPECT_EQ(Played("effect1.wav"), 1);
  // Three splashes in all: one for each screw hit, the fatal one included.
  EXPECT_EQ(Splashes(), 3);

  fish->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(fish->hp, 0) << "a dying creature takes no more hits";
  hero->events.clear();
  const float startY = fish->y;
  // Over 151 dying updates it sinks more than 500 px and harms nobody; the 152nd dying update
  // returns false.
  for (int i = 0; i < 151; ++i) {
    hero->y = fish->y;  // followed, it stays within the range
    ASSERT_TRUE(fish->Update()) << i;
  }
  EXPECT_TRUE(hero->events.empty()) << "a dying creature harms nobody";
  EXPECT_GT(fish->y, startY + 500.0f) << "it sinks out of the picture";
  EXPECT_FALSE(fish->Update()) << "gone on its 152nd dying update";
}

// Here the hero stays put. The sinking creature stops about 500 px below the hero and keeps
// returning true for 400 updates; the bound allows 70 px of slack over 501. Only when the hero is
// moved to its height does the next update end it.
TEST_F(SeaTest, ADyingCreatureThatSinksOutOfRangeLingers) {
  TestHero* hero = AddHero(300.0f, 300.0f);
  CPirate3* pirate = Spawn<CPirate3>("pirate3", 300, 300);
  pirate->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  ASSERT_EQ(pirate->state, SS_DIE);
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(pirate->Update()) << i;
  EXPECT_LE(pirate->y, 300.0f + 501.0f + 70.0f) << "it stops once 500 px below the hero";
  hero->y = pirate->y;
  EXPECT_FALSE(pirate->Update()) << "and ends when the hero comes near";
}

// At 60 px the first update enters SS_THIRD but still judges motion by the 100 px dead zone, so vx
// stays 0. The next update uses the 50 px zone and swims left at 1.
TEST_F(SeaTest, PoisonfishEntersItsCloseStateAndMovesByTheWideZoneThatTick) {
  AddHero(300.0f, 300.0f);
  CPoisonfish* fish = Spawn<CPoisonfish>("pfish", 360, 300);
  ASSERT_TRUE(fish->Update());
  EXPECT_EQ(fish->state, SS_THIRD);
  EXPECT_EQ(fish->vx, 0.0f) << "60 px is inside the 100 px dead zone";
  ASSERT_TRUE(fish->Update());
  EXPECT_EQ(fish->vx, -1.0f) << "from the next tick the dead zone is 50 px";
  EXPECT_EQ(fish->state, SS_THIRD);
}

// Bam starts with 5 hp; setting hp to 2 makes the second hit fatal. Its death takes no draw, keeps
// the speeds set by hand, makes no splash and plays no sound.
TEST_F(SeaTest, BamIsSilentWhenHitAndWhenDying) {
  TestHero* hero = AddHero(100.0f, 300.0f);
  CBam* bam = Spawn<CBam>("bam", 400, 300);
  EXPECT_EQ(bam->hp, 5);
  ASSERT_TRUE(bam->Update());
  EXPECT_EQ(bam->vx, 0.0f) << "300 px is inside its 350 px dead zone";
  bam->hp = 2;
  bam->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(bam->state, SS_KNOCKED);
  bam->vx = 1.0f;
  bam->vy = 0.5f;
  Draws();
  bam->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(bam->state, SS_DIE);
  EXPECT_EQ(Draws(), 0);
  EXPECT_EQ(bam->vx, 1.0f) << "it keeps its speeds";
  EXPECT_EQ(bam->vy, 0.5f);
  EXPECT_EQ(Splashes(), 0);
  EXPECT_TRUE(SoundsPlayed().empty());
}

// Each row places the hero at an offset from a creature at (600, 300) and compares both speeds
// exactly after one update. For example, pirate3 with the hero 200 left and 20 up swims at (-1.5,
// -0.5). Octo with the hero on its spot still sinks at 1.5, and malmijal and shema do not move at
// all.
TEST_F(SeaTest, KindsSwimByTheirRules) {
  struct Row {
    const char* name;
    float heroDx, heroDy;  // hero minus creature
    float vx, vy;          // after one update
  } rows[] = {
      {"pirate3", -200.0f, -20.0f, -1.5f, -0.5f}, {"pirate3", 100.0f, 20.0f, 0.0f, 0.5f},
      {"octo", 200.0f, -20.0f, 1.5f, -1.5f},      {"octo", 0.0f, 0.0f, 0.0f, 1.5f},
      {"bam", -400.0f, 10.0f, -3.0f, 0.5f},       {"pfish", -150.0f, 150.0f, -1.0f, 1.0f},
      {"malmijal", -200.0f, 0.0f, 0.0f, 0.0f},    {"shema", 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " hero at " + std::to_string(row.heroDx));
    Restage();
    // The level is set again after Restage, as SetUp does for a single test.
    SetWaterLevel("0");
    AddHero(600.0f + row.heroDx, 300.0f + row.heroDy);
    CSeaEnemy* creature = Spawn<CSeaEnemy>(row.name, 600, 300);
    ASSERT_NE(creature, nullptr);
    ASSERT_TRUE(creature->Update());
    EXPECT_EQ(creature->vx, row.vx);
    EXPECT_EQ(creature->vy, row.vy);
  }
}

// With the hero 501 px away, vx stays as set and the creature drifts 0.25 px. Once the hero is
// moved to exactly 500 px (600.25 − 100.25), the same creature decides and swims at it.
TEST_F(SeaTest, BeyondTheRangeDecisionsFreezeAndTheSpeedDrifts) {
  TestHero* hero = AddHero(99.0f, 300.0f);
  CPirate3* pirate = Spawn<CPirate3>("pirate3", 600, 300);
  pirate->vx = 0.25f;
  ASSERT_TRUE(pirate->Update());
  EXPECT_EQ(pirate->vx, 0.25f) << "501 px: no decision";
  EXPECT_EQ(pirate->x, 600.25f) << "but it drifts on";
  hero->x = 100.25f;
  ASSERT_TRUE(pirate->Update());
  EXPECT_EQ(pirate->vx, -1.5f) << "500 px: it swims at the hero";

  // The still one only minds the horizontal distance.
  CSHema* still = Spawn<CSHema>("shema", 200, 300);
  hero->x = 200.0f;
  hero->y = 900.0f;
  // The hero is straight below at x distance 0. The knock-back comes through the next AI update
  // and pushes the creature up, so y falls below 292.
  still->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  ASSERT_EQ(still->state, SS_KNOCKED);
  ASSERT_TRUE(still->Update());
  EXPECT_LT(still->y, 300.0f - 8.0f) << "knocked back by its AI although the hero is 600 px below";
}

// At 60 px the malmijal enters SS_THIRD, grows to height 100 and takes action 1. With the hero
// moved to 160 px away, it returns to SS_NORMAL at height 60.
TEST_F(SeaTest, ClosenessGrowsTheMalmijalAndGhemaDashesAfterItsRest) {
  TestHero* hero = AddHero(300.0f, 300.0f);
  CMalmijal* tall = Spawn<CMalmijal>("malmijal", 360, 300);
  ASSERT_TRUE(tall->Update());
  EXPECT_EQ(tall->state, SS_THIRD);
  EXPECT_EQ(tall->height, 100.0f);
  EXPECT_EQ(tall->action, 1);
  hero->x = 200.0f;
  ASSERT_TRUE(tall->Update());
  EXPECT_EQ(tall->state, SS_NORMAL);
  EXPECT_EQ(tall->height, 60.0f);

  // Ghema rests for 151 updates. On the 152nd it dashes up and to the right toward the hero at (3,
  // -3). It keeps that speed for 30 more updates even after the hero moves to its left, and the
  // next update stops it.
  CGHema* ghema = Spawn<CGHema>("ghema", 400, 400);
  hero->x = 600.0f;
  for (int i = 0; i < 151; ++i) ASSERT_TRUE(ghema->Update());
  EXPECT_EQ(ghema->state, SS_NORMAL) << "rests 151 updates";
  EXPECT_EQ(ghema->x, 400.0f);
  ASSERT_TRUE(ghema->Update());
  EXPECT_EQ(ghema->state, SS_SECOND);
  EXPECT_EQ(ghema->vx, 3.0f) << "set as the dash starts";
  EXPECT_EQ(ghema->vy, -3.0f);
  hero->x = 200.0f;
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(ghema->Update());
  EXPECT_EQ(ghema->state, SS_SECOND) << "dashes 30 more updates";
  EXPECT_EQ(ghema->vx, 3.0f) << "the direction is not chosen again";
  ASSERT_TRUE(ghema->Update());
  EXPECT_EQ(ghema->state, SS_NORMAL);
  EXPECT_EQ(ghema->vx, 0.0f);
}

TEST_F(SeaTest, WaterLineHoldsEvenAtTheLargestLevel) {
  AddHero(300.0f, 200.0f);
  // With level 250 the line is at 300, the octo's y, so swimming up at 1.5 leaves it at 300.
  SetWaterLevel("250");
  COcto* octo = Spawn<COcto>("octo", 300, 300);
  octo->vy = -1.5f;
  ASSERT_TRUE(octo->Update());
  EXPECT_EQ(octo->y, 300.0f) << "pressed against waterlevel + 50 it stays there";

  SetWaterLevel("2147483647");
  ASSERT_TRUE(octo->Update());
  // The expected line is computed in 64 bits, so the largest int level plus 50 does not overflow
  // before the float conversion.
  EXPECT_EQ(octo->y, static_cast<float>(2147483647LL + 50));
}

// Floor(5, 5, 0, 2) leaves a wall over x 160..191. A body 50 wide centred at 210 overlaps it, and
// one horizontal step moves it only 2 px right.
TEST_F(SeaTest, SwimStepsPushOutOfWallsByAtMostTwoPixels) {
  Floor(5, 5, 0, 2);  // a wall over x 160..191
  C2dActor body;
  body.width = 50.0f;
  body.height = 20.0f;
  body.x = 210.0f;  // its left edge, 185, already in the wall
  body.y = 300.0f;
  SwimHorizontal(&body);
  EXPECT_EQ(body.x, 212.0f);
  body.x = 230.0f;
  body.vx = -20.0f;
  SwimHorizontal(&body);
  // Moving left at 20 from 230 it stops at 217, with its left edge at 192, the first pixel clear
  // of the wall.
  EXPECT_EQ(body.x, 217.0f) << "out of the wall at its first free pixel";

  Floor(0, 4, 12, 2);  // a floor at y 384 under x 0..159
  C2dActor diver;
  diver.width = 10.0f;
  diver.height = 20.0f;
  diver.x = 100.0f;
  diver.y = 395.0f;
  // At 395 the diver is in the floor that starts at 384, and one vertical step lifts it by only 2
  // px.
  SwimVertical(&diver);
  EXPECT_EQ(diver.y, 393.0f);
  diver.y = 370.0f;
  diver.vy = 30.0f;
  SwimVertical(&diver);
  EXPECT_EQ(diver.y, 383.0f) << "out of the floor at its first free pixel";
}

TEST_F(SeaTest, TheBaseAloneHasNoPictureAndStaysInStateZero) {
  // A plain seaenemy has no sprite and no animation, and one update keeps it in state 0.
  CSeaEnemy* base = Spawn<CSeaEnemy>("seaenemy", 300, 300);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->state, 0);
  EXPECT_EQ(base->spr, nullptr);
  EXPECT_EQ(base->act, nullptr);
  ASSERT_TRUE(base->Update());
  EXPECT_EQ(base->state, 0);
}

}  // namespace

// The underwater boss, its parts and its rocks: the swim toward the hero and
// the one-in-100 choice after the rock's draw, the bubble fans, the rise to a
// type-2 ceiling, the screw hit with its knock-back that never decays, the
// death that ends only on an active tick; parts that harm by their frames'
// hit boxes and follow the boss a tick late; rocks that fall through
// everything for 401 updates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/actors/base/part.h"
#include "game/actors/bosses/boss3.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/boss_world.h"
#include "tests/support/seed_search.h"

namespace {

class Boss3Test : public BossWorld {
 protected:
  void SetUp() override {
    BossWorld::SetUp();
    if (HasFatalFailure()) return;
    frame.resources.LoadIniText("set waterlevel 0\n");
  }
  // The boss with its feet at (x, y); its parts were made by its Init.
  CBoss3* Boss(float x, float y = 300.0f) { return Monster<CBoss3>("boss3", x, y); }
  std::vector<CBoss3Part*> Parts(const CBoss3* boss) const {
    std::vector<CBoss3Part*> parts;
    for (const ActorRef<CBoss3Part>& ref : boss->parts) parts.push_back(ref.Get());
    return parts;
  }
  // Seeds so that the rock's draw fails and the choice draws follow.
  static void NoRockThen(const std::vector<std::function<bool(int)>>& more) {
    std::vector<std::function<bool(int)>> draws = {[](int r) { return r % 50 != 0; }};
    draws.insert(draws.end(), more.begin(), more.end());
    SeedSoThat(draws);
  }
};

TEST_F(Boss3Test, MakesItsFourPartsFirstInTheList) {
  CBoss3* boss = Boss(900.0f);
  ASSERT_NE(boss, nullptr);
  const std::vector<CBoss3Part*> parts = Parts(boss);
  struct Want {
    int32_t mirrored, action, offsetX, offsetY;
    float depth;
  };
  const Want want[4] = {{1, 0, -50, -20, 1.0f}, {1, 1, -20, -10, 5.0f}, {0, 2, 20, -10, 5.0f}, {0, 0, 50, -20, 1.0f}};
  const std::vector<CEnemy*> order = All<CEnemy>();
  ASSERT_EQ(order.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(parts[i], nullptr);
    EXPECT_EQ(order[static_cast<size_t>(i)], parts[i]);
    EXPECT_EQ(parts[i]->owner.Get(), boss);
    EXPECT_EQ(parts[i]->mirrored, want[i].mirrored);
    EXPECT_EQ(parts[i]->action, want[i].action);
    EXPECT_EQ(parts[i]->offsetX, want[i].offsetX);
    EXPECT_EQ(parts[i]->offsetY, want[i].offsetY);
    EXPECT_EQ(parts[i]->depth, want[i].depth);
    EXPECT_EQ(parts[i]->state, B3P_ATTACHED);
    EXPECT_EQ(parts[i]->width, 0.0f);
  }
  EXPECT_EQ(order[4], boss);
}

struct SwimRow {
  const char* name;
  float heroDx, heroDy;  // hero = boss + (dx, -dy): dy > 0 puts the hero higher
  float vx, vy;          // after one update, from vx = 0.5
  int32_t facing;
};

class Boss3Swim : public Boss3Test, public ::testing::WithParamInterface<SwimRow> {};

// It keeps its feet 80 px below the hero's and closes in outside a 50 px
// dead zone; it faces the way it swims.
TEST_P(Boss3Swim, TowardThePointBelowTheHero) {
  const SwimRow& row = GetParam();
  CBoss3* boss = Boss(900.0f);
  AddHero(900.0f + row.heroDx, 300.0f - row.heroDy);
  boss->vx = 0.5f;
  NoRockThen({[](int r) { return r % 100 != 0; }});
  Draws();
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(Draws(), 2) << "the rock's draw, then the move's";
  EXPECT_EQ(boss->state, B3_SWIM);
  EXPECT_EQ(boss->vx, row.vx);
  EXPECT_EQ(boss->vy, row.vy);
  EXPECT_EQ(boss->facing, row.facing);
  EXPECT_EQ(boss->mirrored, row.facing);
  EXPECT_EQ(boss->x, 900.0f + row.vx);
  EXPECT_EQ(boss->y, 300.0f + row.vy);
}

INSTANTIATE_TEST_SUITE_P(
    Places, Boss3Swim,
    ::testing::Values(SwimRow{"HeroFarRightAndHigh", 51.0f, 100.0f, 1.0f, -1.0f, 1},
                      SwimRow{"HeroFarLeft", -51.0f, 80.0f, -1.0f, -1.0f, 0},
                      SwimRow{"InsideTheDeadZone", 50.0f, 79.0f, 0.5f, 1.0f, 1},
                      SwimRow{"DeadZoneLeftKeepsItsWay", -50.0f, 81.0f, 0.5f, -1.0f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveRow {
  const char* name;
  int draw;  // the second rand() % 3
  int32_t first, second;
};

class Boss3Moves : public Boss3Test, public ::testing::WithParamInterface<MoveRow> {};

TEST_P(Boss3Moves, OneInOneHundredThenAThirdDrawPicks) {
  const MoveRow& row = GetParam();
  CBoss3* boss = Boss(900.0f);
  AddHero(900.0f, 220.0f);
  const int want = row.draw;
  NoRockThen({[](int r) { return r % 100 == 0; }, [want](int r) { return r % 3 == want; }});
  Draws();
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(Draws(), 3);
  EXPECT_EQ(boss->state, row.first);
  int ticks = 0;
  while (boss->state == row.first && ticks++ < 100) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->state, row.second);
  EXPECT_EQ(boss->vy, 0.0f) << "it stopped rising or sinking to get ready";
}

INSTANTIATE_TEST_SUITE_P(Draws, Boss3Moves,
                         ::testing::Values(MoveRow{"WideBubbles", 0, B3_BLOW_WIDE, B3_BUBBLES_WIDE},
                                           MoveRow{"NarrowBubbles", 1, B3_BLOW_NARROW, B3_BUBBLES_NARROW},
                                           MoveRow{"Rise", 2, B3_BEFORE_RISE, B3_RISE}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FanRow {
  const char* name;
  int32_t state;
  std::vector<float> vy;
};

class Boss3Bubbles : public Boss3Test, public ::testing::WithParamInterface<FanRow> {};

// Three bubbles on stateTicks 21 from the mouth, with their sound.
TEST_P(Boss3Bubbles, ThreeOnTheTwentyFirstTick) {
  const FanRow& row = GetParam();
  CBoss3* boss = Boss(900.0f);
  AddHero(900.0f, 220.0f);
  boss->SetState(row.state);
  for (int update = 1; update <= 22; ++update) {
    ASSERT_TRUE(boss->Update());
    std::vector<CBullet*> bubbles = All<CBullet>();
    if (update < 22) {
      ASSERT_TRUE(bubbles.empty()) << update;
      continue;
    }
    ASSERT_EQ(bubbles.size(), 3u);
    // Standing still it faces right (facing 0 only while vx < 0): the mouth
    // is mirrored.
    ASSERT_EQ(boss->facing, 1);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(bubbles[i]->kind, 2);
      EXPECT_EQ(bubbles[i]->vy, row.vy[i]);
      EXPECT_EQ(bubbles[i]->x, 900.0f - static_cast<float>(kBoss3Mouth[0]));
      EXPECT_EQ(bubbles[i]->y, 300.0f + static_cast<float>(kBoss3Mouth[1]));
    }
  }
  EXPECT_EQ(Played("boss3bu.wav"), 1);
}

INSTANTIATE_TEST_SUITE_P(Fans, Boss3Bubbles,
                         ::testing::Values(FanRow{"Wide", B3_BUBBLES_WIDE, {-3.0f, 0.0f, 3.0f}},
                                           FanRow{"Narrow", B3_BUBBLES_NARROW, {-2.0f, 0.0f, 2.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rise ends only on a type-2 cell 10 px above the head: then 2 px a tick
// down and 12 px lower at once. Without one it presses on against the water
// line's rule.
TEST_F(Boss3Test, TheRiseEndsUnderATypeTwoCeiling) {
  for (int cx = 24; cx <= 32; ++cx) {  // over x 768..1055 only
    mapAttr->maskTiles[static_cast<size_t>(2 * kCols + cx)] = 1;
    mapAttr->types[static_cast<size_t>(2 * kCols + cx)] = 2;
  }
  CBoss3* boss = Boss(900.0f, 340.0f);
  AddHero(900.0f, 260.0f);
  boss->SetState(B3_RISE);
  float before = boss->y;
  int ticks = 0;
  while (boss->state == B3_RISE && ticks++ < 100) {
    before = boss->y;
    ASSERT_TRUE(boss->Update());
  }
  ASSERT_EQ(boss->state, B3_AFTER_RISE);
  // The cell row 2 ends at y 95: the head's probe reached it at y <= 268.
  EXPECT_LE(before - 163.0f - 10.0f, 95.0f);
  EXPECT_EQ(boss->vy, 2.0f);
  EXPECT_EQ(boss->y, before + 12.0f + 2.0f);

  frame.resources.LoadIniText("set waterlevel 100\n");
  CBoss3* free = Boss(300.0f, 380.0f);
  free->SetState(B3_RISE);
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(free->Update());
  EXPECT_EQ(free->state, B3_RISE);
  EXPECT_EQ(free->y, 150.0f) << "never above the water line + 50";
}

// Only the screw hurts: one point, a splash, its sound, a knock-back of 10 px
// a tick away from the hero that lasts, 15 ticks of blinking in which no
// screw counts and it harms no one.
TEST_F(Boss3Test, AScrewHitKnocksItBackAndItBlinks) {
  CBoss3* boss = Boss(900.0f);
  TestHero* hero = AddHero(870.0f, 300.0f);
  boss->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(boss->hp, 14);
  EXPECT_EQ(boss->state, B3_KNOCKED);
  EXPECT_EQ(boss->blink, 15);
  EXPECT_EQ(boss->vx, 10.0f);
  EXPECT_EQ(boss->vy, 0.0f);
  EXPECT_EQ(Played("waterhit.wav"), 1);
  EXPECT_EQ(CountOf<CPart>(), 1);
  for (int32_t code : {EV_DAMAGE, EV_STOMP, EV_GRAB, EV_KILL}) boss->OnEvent(hero, code, 5, 0, 0);
  EXPECT_EQ(boss->hp, 14);
  EXPECT_TRUE(hero->events.empty()) << "a grab is not answered";
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->facing, 0) << "knocked back, it faces the hero that pushed it";
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->vx, 10.0f) << "no decay";
  EXPECT_EQ(boss->x, 960.0f);
  boss->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(boss->hp, 14) << "blinking";
  hero->x = boss->x;
  ASSERT_TRUE(Run(boss, 8));
  EXPECT_EQ(boss->blink, 1);
  EXPECT_EQ(hero->Count(EV_HARM), 0) << "blinking, it harmed no one";
  hero->x = boss->x;
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(boss->blink, 0);
  EXPECT_EQ(hero->Count(EV_HARM), 1);
  EXPECT_EQ(hero->events.back().a, 1);
}

// A screw from the very spot gives no direction: the speeds stay, no NaN.
TEST_F(Boss3Test, AScrewOnTheSameSpotLeavesTheSpeeds) {
  CBoss3* boss = Boss(900.0f);
  TestHero* hero = AddHero(900.0f, 300.0f);
  boss->vx = -1.0f;
  boss->vy = 1.0f;
  boss->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  EXPECT_EQ(boss->state, B3_KNOCKED);
  EXPECT_EQ(boss->blink, 15);
  EXPECT_EQ(boss->vx, -1.0f);
  EXPECT_EQ(boss->vy, 1.0f);
  ASSERT_TRUE(boss->Update());
  EXPECT_FALSE(std::isnan(boss->x));
  EXPECT_EQ(boss->x, 899.0f);
}

// Hero shots get their contact and do it no harm.
TEST_F(Boss3Test, HeroShotsDoItNoHarm) {
  CBoss3* boss = Boss(900.0f);
  AddHero(900.0f, 100.0f);
  TestHero* shot = AddShot(900.0f, 280.0f);
  shot->contactAnswer = EV_DAMAGE;
  shot->contactA = 5;
  ASSERT_TRUE(boss->Update());
  EXPECT_EQ(shot->Count(EV_CONTACT), 1);
  EXPECT_EQ(boss->hp, 15);
  EXPECT_EQ(boss->state, B3_SWIM);
}

// The parts sit at their offsets from where the boss stood a tick before and
// harm by their frames' hit boxes; the blinking boss does not.
TEST_F(Boss3Test, PartsFollowATickLateAndHarmByTheirHitBoxes) {
  CBoss3* boss = Boss(900.0f);
  TestHero* hero = AddHero(900.0f, 100.0f);
  const std::vector<CBoss3Part*> parts = Parts(boss);
  const float bx = boss->x, by = boss->y;
  context->UpdateActors();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(parts[static_cast<size_t>(i)]->x, bx + static_cast<float>(parts[static_cast<size_t>(i)]->offsetX));
    EXPECT_EQ(parts[static_cast<size_t>(i)]->y, by + static_cast<float>(parts[static_cast<size_t>(i)]->offsetY));
  }
  EXPECT_EQ(hero->Count(EV_HARM), 0);
  // Part 3 hangs under (x + 50, y - 20): its box is x -20..20, y 0..48 from
  // there, mirrored for the mirrored parts.
  boss->blink = 100;
  hero->x = parts[3]->x + 20.0f + 8.0f;  // the hero is 25 px wide: its left edge inside
  hero->y = parts[3]->y + 40.0f;
  context->UpdateActors();
  EXPECT_GE(hero->Count(EV_HARM), 1);
  for (const TestHero::Event& e : hero->events) EXPECT_EQ(e.sender, parts[3]);
  hero->events.clear();
  hero->x = parts[3]->x + 20.0f + 20.0f;  // clear of its box, still over the boss
  context->UpdateActors();
  EXPECT_EQ(hero->Count(EV_HARM), 0);
}

// A part placed alone by a script line leaves on its first update; so does
// one whose boss has gone.
TEST_F(Boss3Test, APartWithoutItsBossLeaves) {
  CBoss3Part* alone = Make<CBoss3Part>("boss3part", 600, 300);
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->owner.Get(), nullptr);
  context->UpdateActors();
  EXPECT_EQ(CountOf<CBoss3Part>(), 0);
}

// Death: sinking with explosions every 10 ticks; the parts sink twice as
// fast and leave after 150 ticks; the boss ends only on an active tick past
// 150, so a boss held out of reach outlives its parts and clears the stage
// when the hero comes back.
TEST_F(Boss3Test, ItDiesOnlyOnAnActiveTickAndOutlivesItsParts) {
  CBoss3* boss = Boss(900.0f);
  TestHero* hero = AddHero(900.0f, 220.0f);
  boss->hp = 1;
  boss->OnEvent(hero, EV_SCREW_HIT, 0, 0, 0);
  ASSERT_EQ(boss->state, B3_DIE);
  for (CBoss3Part* part : Parts(boss)) EXPECT_EQ(part->state, B3P_SINKING);
  context->UpdateActors();
  EXPECT_EQ(boss->vy, 1.0f);
  EXPECT_EQ(Played("bomb.wav"), 0);
  context->UpdateActors();
  EXPECT_EQ(Played("bomb.wav"), 1) << "on stateTicks 1";
  hero->y = boss->y - 80.0f - 501.0f;  // out of reach
  for (int i = 0; i < 200; ++i) context->UpdateActors();
  EXPECT_EQ(CountOf<CBoss3Part>(), 0);
  ASSERT_EQ(CountOf<CBoss3>(), 1);
  EXPECT_GT(boss->stateTicks, 150);
  EXPECT_EQ(StageClears(), 0);
  hero->y = boss->y - 80.0f;
  context->UpdateActors();
  EXPECT_EQ(CountOf<CBoss3>(), 0);
  EXPECT_EQ(StageClears(), 1);
}

// A rock: its look by one draw, its x by a second, from the top; it falls 3
// px a tick through the floor, harms a touching hero, and is removed on its
// 402nd update.
TEST_F(Boss3Test, ARockFallsForFourHundredTicks) {
  SeedSoThat({[](int r) { return r % 3 == 1; }, [](int r) { return r % 1200 == 1000; }});
  CBoss3Rock* rock = Make<CBoss3Rock>("boss3rock", 0, 0);
  ASSERT_NE(rock, nullptr);
  rock->x = 1600.0f;  // placed as the boss's rocks are: not by a script line
  rock->y = 0.0f;
  EXPECT_EQ(rock->width, 44.0f);
  EXPECT_EQ(rock->height, 65.0f);
  EXPECT_EQ(rock->action, 4);
  TestHero* hero = AddHero(1600.0f, 400.0f);
  int update = 0;
  while (rock->Update() && update < 1000) ++update;
  EXPECT_EQ(update + 1, 402);
  EXPECT_EQ(rock->y, 3.0f * 402.0f);
  EXPECT_GE(hero->Count(EV_HARM), 1);
}

TEST_F(Boss3Test, TheBossDropsRocksWithinItsXRange) {
  CBoss3* boss = Boss(900.0f);
  AddHero(900.0f, 220.0f);
  SeedSoThat({[](int r) { return r % 50 == 0; }, [](int r) { return r % 3 == 0; }, [](int r) { return r % 1200 == 1199; }});
  ASSERT_TRUE(boss->Update());
  const std::vector<CBoss3Rock*> rocks = All<CBoss3Rock>();
  ASSERT_EQ(rocks.size(), 1u);
  EXPECT_EQ(rocks[0]->x, 1799.0f);
  EXPECT_EQ(rocks[0]->y, 0.0f);
  EXPECT_EQ(rocks[0]->width, 60.0f);
  EXPECT_EQ(rocks[0]->height, 80.0f);
}

}  // namespace

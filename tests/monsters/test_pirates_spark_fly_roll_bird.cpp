// The first group of land enemies tick by tick: a stand-in hero that records
// what it gets, the random draws counted, the sounds and parts recorded.
#include <gtest/gtest.h>

#include <vector>

#include "game/actors/base/part.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/monsters/land/bird.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/monsters/land/spark.h"
#include "tests/fixtures/monster_world.h"
#include "tests/support/seed_search.h"

namespace {

// Shared helpers for the land enemy tests. The tests build the map cell by cell, place a hero, run
// one monster, and read back the draws, sounds and parts the world recorded.
class LandEnemies : public MonsterWorld {
 protected:
  // The floor of these tests: solid from row 10 down, its surface at y = 320;
  // a monster standing on it has its feet at 319.
  static constexpr float kFeet = 319.0f;

  // Cells are indexed row by row, cy * kCols + cx, and a solid cell gets mask 1 and type 2. With
  // 32 px cells, cell (10, 5) covers x 320..351 and y 160..191.
  void SolidCell(int cx, int cy) {
    mapAttr->maskTiles[static_cast<size_t>(cy * kCols + cx)] = 1;
    mapAttr->types[static_cast<size_t>(cy * kCols + cx)] = 2;
  }
  // Table-driven tests call this between rows, so the cells set for one row do not steer the next.
  void ClearMap() {
    mapAttr->maskTiles.assign(mapAttr->maskTiles.size(), 0);
    mapAttr->types.assign(mapAttr->types.size(), 0);
  }
  // Counts the parts made with one action; the tests read action 1 as the death part and action 6
  // as the stun stars.
  int PartsOf(int action) const {
    int n = 0;
    for (CPart* p : All<CPart>()) n += p->action == action ? 1 : 0;
    return n;
  }
};

// --- pirate1 ---------------------------------------------------------------

TEST_F(LandEnemies, Pirate1StandsThenWalksAtTheHeroAndStopsAtTheLedge) {
  Floor(0, 9, 10);  // the floor ends at x = 320
  AddHero(450.0f, kFeet);
  CEnemy* pirate = Monster("pirate1", 200.0f, kFeet);
  pirate->airborne = false;
  // 101 idle updates leave it standing; the next one turns it toward the hero at x 450 and starts
  // the walk.
  ASSERT_TRUE(Run(pirate, 101));
  EXPECT_EQ(pirate->state, ES_IDLE);
  ASSERT_TRUE(Run(pirate, 1));
  EXPECT_EQ(pirate->state, ES_WALK) << "at its 101st idle tick";
  EXPECT_EQ(pirate->facing, 1) << "turned to the hero";
  EXPECT_EQ(pirate->mirrored, 1);
  EXPECT_EQ(pirate->action, 1);
  // 1.5 a tick until the ledge is 30 px ahead: 60 steps to x = 290.
  ASSERT_TRUE(Run(pirate, 60));
  EXPECT_EQ(pirate->x, 290.0f);
  EXPECT_EQ(pirate->state, ES_WALK);
  ASSERT_TRUE(Run(pirate, 1));
  EXPECT_EQ(pirate->state, ES_IDLE);
  EXPECT_EQ(pirate->vx, 0.0f);
  EXPECT_EQ(pirate->x, 290.0f);
  EXPECT_EQ(Draws(), 0) << "no draw before 200 ticks of walking";
}

TEST_F(LandEnemies, Pirate1LedgeProbes) {
  struct Row {
    const char* name;
    int groundRow;  // the ground 30 px left of the pirate starts at this row
    bool stops;
  } rows[] = {{"GroundTwentyBelow", 10, false}, {"GroundFortyBelow", 11, false}, {"NoGround", 14, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClearMap();
    Floor(5, 9, 10);  // under the pirate
    // Ground starting at row 10 has its top at y 320 and at row 11 at y 352, so one of the probes
    // at 339 and 359 lands in it. With ground starting at row 14, both probes miss and the pirate
    // stops.
    Floor(4, 4, row.groundRow);
    AddHero(100.0f, kFeet);
    CEnemy* pirate = Monster("pirate1", 170.0f, kFeet);  // probes at x 140, y 339 (row 10) and 359 (row 11)
    pirate->SetState(ES_WALK);
    pirate->facing = 0;
    pirate->Update();
    EXPECT_EQ(pirate->state, row.stops ? ES_IDLE : ES_WALK);
    // Each row adds a hero, so the players are cleared to leave exactly one for the next row.
    context->players.clear();
  }
}

TEST_F(LandEnemies, Pirate1PausesAfterTwoHundredTicksOnOneDrawInTwoHundred) {
  Floor(0, kCols - 1, 10);
  AddHero(600.0f, kFeet);
  CEnemy* pirate = Monster("pirate1", 500.0f, kFeet);
  pirate->SetState(ES_WALK);
  pirate->stateTicks = 199;
  // Once stateTicks is past 200, every walking update draws once. The seed is chosen so that the
  // draw that pauses the pirate comes fourth, after three draws that keep it walking.
  SeedSoThatNth(3, [](int r) { return r % 200 == 100; });
  // Draws() reads the count and starts it over, so draws made while seeding are not counted.
  Draws();
  ASSERT_TRUE(Run(pirate, 2));
  EXPECT_EQ(Draws(), 0) << "stateTicks 199 and 200";
  ASSERT_TRUE(Run(pirate, 3));
  EXPECT_EQ(Draws(), 3);
  EXPECT_EQ(pirate->state, ES_WALK);
  ASSERT_TRUE(Run(pirate, 1));
  EXPECT_EQ(Draws(), 1);
  EXPECT_EQ(pirate->state, ES_IDLE);
  ASSERT_TRUE(Run(pirate, 50));
  EXPECT_EQ(Draws(), 0) << "standing draws nothing";
}

TEST_F(LandEnemies, Pirate1AsleepBeyondFiveHundredPixels) {
  struct Row {
    const char* name;
    float heroX;
    bool awake;
  } rows[] = {{"At500", 670.0f, true}, {"At501", 671.0f, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, 5, 10);  // a ledge 30 px right of the pirate
    AddHero(row.heroX, kFeet);
    CEnemy* pirate = Monster("pirate1", 170.0f, kFeet, 1);
    pirate->airborne = false;
    pirate->SetState(ES_WALK);
    pirate->stateTicks = 300;
    pirate->vx = 1.5f;
    Draws();
    ASSERT_TRUE(pirate->Update());
    EXPECT_EQ(Draws(), row.awake ? 1 : 0);
    EXPECT_EQ(pirate->state, row.awake ? ES_IDLE : ES_WALK);
    EXPECT_EQ(pirate->x, row.awake ? 170.0f : 171.5f) << "asleep, it keeps its speed";
    context->players.clear();
  }
}

TEST_F(LandEnemies, Pirate1TouchesWhileDyingButNotWhileHurt) {
  struct Row {
    const char* name;
    int32_t state;
    int contacts;
  } rows[] = {{"Idle", ES_IDLE, 1}, {"Hurt", ES_HURT, 0}, {"Stunned", ES_STUNNED, 1}, {"Dying", ES_DIE, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestHero* hero = AddHero(300.0f, 200.0f);
    CEnemy* pirate = Monster("pirate1", 300.0f, 200.0f);
    pirate->state = row.state;
    pirate->Update();
    EXPECT_EQ(hero->Count(EV_CONTACT), row.contacts);
    context->players.clear();
  }
}

TEST_F(LandEnemies, Pirate1StompedWhileDyingDropsOnlyOnce) {
  TestHero* hero = AddHero(300.0f, 200.0f);
  hero->contactAnswer = EV_STOMP;
  CEnemy* pirate = Monster("pirate1", 300.0f, 200.0f);
  // Two damage points take both its hit points at once. It dies, making one death part and two
  // items at that moment.
  pirate->OnEvent(nullptr, EV_DAMAGE, 2, 0, 0);
  EXPECT_EQ(pirate->state, ES_DIE);
  EXPECT_EQ(PartsOf(1), 1);
  EXPECT_EQ(CountOf<CItem>(), 2);
  // The hero answers the dying pirate's contact with a stomp. The counts after it show that this
  // second stomp makes no more parts, items or sounds.
  EXPECT_FALSE(pirate->Update()) << "stomped again inside its update, then gone";
  EXPECT_EQ(hero->Count(EV_CONTACT), 1);
  EXPECT_EQ(PartsOf(1), 1);
  EXPECT_EQ(CountOf<CItem>(), 2);
  EXPECT_EQ(Played("effect1.wav"), 1);
}

TEST_F(LandEnemies, Pirate1NeverDrowns) {
  AddHero(300.0f, 1100.0f);
  CEnemy* pirate = Monster("pirate1", 300.0f, 1100.0f);  // 100 below the water line
  EXPECT_TRUE(Run(pirate, 5));
  EXPECT_EQ(pirate->state, ES_IDLE);
}

// --- pirate2 ---------------------------------------------------------------

TEST_F(LandEnemies, Pirate2HopsOnEachLandingOneWay) {
  Floor(0, kCols - 1, 10);
  AddHero(400.0f, kFeet);
  CEnemy* pirate = Monster("pirate2", 300.0f, kFeet);
  pirate->airborne = false;
  ASSERT_TRUE(Run(pirate, 1));
  // One update on the ground starts the hop toward the hero at x 400, with no spring sound yet.
  EXPECT_EQ(pirate->state, CPirate2::kHop);
  EXPECT_EQ(pirate->facing, 1);
  EXPECT_EQ(Played("spring.wav"), 0);
  int hops = 0;
  bool landed = !pirate->airborne;
  for (int i = 0; i < 100; ++i) {
    const float x = pirate->x;
    ASSERT_TRUE(pirate->Update());
    EXPECT_EQ(pirate->x, x + 2.0f) << "2.0 a tick, on past the hero";
    // A hop is counted on the update after one that ended on the ground, and each hop must play
    // "spring.wav" exactly once.
    if (landed) ++hops;
    EXPECT_EQ(Played("spring.wav"), hops) << "one hop for each landing";
    landed = !pirate->airborne;
  }
  EXPECT_GE(hops, 3);
  EXPECT_EQ(pirate->facing, 1);
  EXPECT_EQ(Draws(), 0);
}

TEST_F(LandEnemies, Pirate2HurtHopsOnWithoutStun) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(200.0f, kFeet);
  CEnemy* pirate = Monster("pirate2", 300.0f, kFeet, 1);
  pirate->airborne = false;
  // The stomp takes one of its two hit points. The 17th update after it makes the pirate stand,
  // turned toward the hero on its left, and it hops on the next update, with no stun stars in
  // between.
  pirate->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(pirate->hp, 1);
  EXPECT_EQ(pirate->state, ES_HURT);
  ASSERT_TRUE(Run(pirate, 16));
  EXPECT_EQ(pirate->state, ES_HURT);
  ASSERT_TRUE(Run(pirate, 1));
  EXPECT_EQ(pirate->state, ES_IDLE);
  EXPECT_EQ(pirate->facing, 0) << "turned to the hero";
  ASSERT_TRUE(Run(pirate, 1));
  EXPECT_EQ(pirate->state, CPirate2::kHop);
  EXPECT_EQ(PartsOf(6), 0) << "no stun stars";
}

// --- spark -----------------------------------------------------------------

TEST_F(LandEnemies, SparkRunsASquareInOpenAir) {
  AddHero(600.0f, 400.0f);
  // With no cells to follow, a spark moving down turns right and then keeps turning anticlockwise
  // on the screen: right, up, left, down. This closes a 33 px square back at (300, 200).
  CEnemy* spark = Monster("spark", 300.0f, 200.0f, CSpark::kDown);
  struct Leg {
    float x, y;
    int32_t direction;
  } legs[] = {{333, 200, CSpark::kRight}, {333, 167, CSpark::kUp}, {300, 167, CSpark::kLeft},
              {300, 200, CSpark::kDown}, {333, 200, CSpark::kRight}};
  for (const Leg& leg : legs) {
    // One idle tick to choose, 33 one-pixel steps.
    ASSERT_TRUE(Run(spark, 1));
    EXPECT_EQ(spark->state, ES_WALK);
    EXPECT_EQ(spark->facing, leg.direction);
    ASSERT_TRUE(Run(spark, 32));
    EXPECT_EQ(spark->state, ES_WALK);
    ASSERT_TRUE(Run(spark, 1));
    EXPECT_EQ(spark->state, ES_IDLE);
    EXPECT_EQ(spark->x, leg.x);
    EXPECT_EQ(spark->y, leg.y);
  }
  EXPECT_EQ(Draws(), 0);
}

TEST_F(LandEnemies, SparkCirclesABlock) {
  // A block of 2 x 2 cells at x 320..383, y 160..223; the spark starts beside
  // its left face going down, and goes round it anticlockwise on the screen.
  for (int cx = 10; cx <= 11; ++cx)
    for (int cy = 5; cy <= 6; ++cy) SolidCell(cx, cy);
  AddHero(350.0f, 400.0f);
  // Each of the 12 legs lasts 34 updates. After each of the two laps the spark must be back at
  // (300, 170).
  CEnemy* spark = Monster("spark", 300.0f, 170.0f, CSpark::kDown);
  const int32_t lap[] = {CSpark::kDown, CSpark::kDown,  CSpark::kRight, CSpark::kRight, CSpark::kRight,
                         CSpark::kUp,   CSpark::kUp,    CSpark::kUp,    CSpark::kLeft,  CSpark::kLeft,
                         CSpark::kLeft, CSpark::kDown};
  for (int round = 0; round < 2; ++round) {
    for (int32_t direction : lap) {
      ASSERT_TRUE(Run(spark, 34));
      EXPECT_EQ(spark->facing, direction);
    }
    EXPECT_EQ(spark->x, 300.0f);
    EXPECT_EQ(spark->y, 170.0f);
  }
}

TEST_F(LandEnemies, SparkDecisions) {
  // Each row: the direction moving in, the solid cell (dx, dy cells from the
  // spark's cell), the direction chosen.
  struct Row {
    const char* name;
    int32_t moving;
    int dx, dy;
    int32_t chosen;
  } rows[] = {
      {"UpBlocked", CSpark::kUp, 0, -1, CSpark::kRight},     {"UpWallLeft", CSpark::kUp, -1, 0, CSpark::kUp},
      {"UpWallRight", CSpark::kUp, 1, 0, CSpark::kUp},       {"UpFree", CSpark::kUp, 0, 1, CSpark::kLeft},
      {"DownBlocked", CSpark::kDown, 0, 1, CSpark::kLeft},   {"DownWall", CSpark::kDown, 1, 0, CSpark::kDown},
      {"DownFree", CSpark::kDown, 0, -1, CSpark::kRight},    {"LeftBlocked", CSpark::kLeft, -1, 0, CSpark::kUp},
      {"LeftCeiling", CSpark::kLeft, 0, -1, CSpark::kLeft},  {"LeftFree", CSpark::kLeft, 1, 0, CSpark::kDown},
      {"RightBlocked", CSpark::kRight, 1, 0, CSpark::kDown}, {"RightFloor", CSpark::kRight, 0, 1, CSpark::kRight},
      {"RightFree", CSpark::kRight, -1, 0, CSpark::kUp},     {"Odd", 4, 0, 1, 4},
  };
  AddHero(400.0f, 400.0f);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClearMap();
    SolidCell(10 + row.dx, 5 + row.dy);
    // With 32 px cells, cell (10, 5) has its middle at (336, 176). Each row puts one solid cell
    // next to the spark and checks the turn chosen in a single update; row "Odd" shows that an
    // unknown direction 4 is kept.
    CEnemy* spark = Monster("spark", 336.0f, 176.0f, row.moving);  // the middle of cell (10, 5)
    ASSERT_TRUE(spark->Update());
    EXPECT_EQ(spark->facing, row.chosen);
    EXPECT_EQ(spark->state, ES_WALK);
  }
}

TEST_F(LandEnemies, SparkStartsDownWhenPlacedWithoutDirection) {
  AddHero(400.0f, 400.0f);
  CEnemy* spark = Make<CEnemy>("spark", 300, 200);
  EXPECT_EQ(spark->facing, 0) << "the script's direction replaces the 5 of Init";
  ASSERT_TRUE(Run(spark, 1));
  EXPECT_EQ(spark->facing, 0) << "an unknown direction is kept by the choice";
  ASSERT_TRUE(Run(spark, 1));
  EXPECT_EQ(spark->facing, CSpark::kDown);
  EXPECT_EQ(spark->y, 201.0f);
  CEnemy* unplaced = dynamic_cast<CEnemy*>(context->CreateActor("spark"));
  ASSERT_NE(unplaced, nullptr);
  EXPECT_EQ(unplaced->facing, CSpark::kDown);
}

TEST_F(LandEnemies, SparkHurtsEveryTickAndOnlyASlideEndsIt) {
  TestHero* hero = AddHero(300.0f, 200.0f);
  hero->contactAnswer = EV_STOMP;  // a falling hero would stomp a contact
  TestHero* thrown = AddThrow(300.0f, 200.0f);
  CEnemy* spark = Monster("spark", 300.0f, 200.0f, CSpark::kDown);
  spark->state = ES_DORMANT;  // stands still: the AI leaves unknown states to the base
  // Three updates on the hero give three damage events of 1 each, and the spark keeps its single
  // hit point.
  ASSERT_TRUE(Run(spark, 3));
  EXPECT_EQ(hero->Codes(), (std::vector<int32_t>{EV_DAMAGE, EV_DAMAGE, EV_DAMAGE}));
  EXPECT_EQ(hero->events[0].a, 1);
  EXPECT_TRUE(thrown->events.empty()) << "thrown monsters pass through";
  EXPECT_EQ(spark->hp, 1);
  // A hero sliding fast answers the damage with a stomp.
  hero->onEvent = [&](const TestHero::Event& e) {
    if (e.code == EV_DAMAGE) spark->OnEvent(hero, EV_STOMP, 0, 0, 0);
  };
  EXPECT_FALSE(spark->Update());
  EXPECT_EQ(PartsOf(1), 1);
  EXPECT_EQ(CountOf<CItem>(), 2);
  EXPECT_EQ(Played("effect1.wav"), 1);
}

TEST_F(LandEnemies, SparkAsleepFarAway) {
  // A hero 501 px away leaves the spark idle and in place for all 40 updates.
  AddHero(801.0f, 200.0f);
  CEnemy* spark = Monster("spark", 300.0f, 200.0f, CSpark::kDown);
  ASSERT_TRUE(Run(spark, 40));
  EXPECT_EQ(spark->state, ES_IDLE);
  EXPECT_EQ(spark->y, 200.0f) << "no gravity, no steps";
}

// --- fly -------------------------------------------------------------------

TEST_F(LandEnemies, FlyBouncesTheHeroAndOnlyFlinches) {
  TestHero* hero = AddHero(300.0f, 200.0f);
  hero->contactAnswer = EV_STOMP;
  CEnemy* fly = Monster("fly", 300.0f, 200.0f);
  // The hero answers the fly's touch with a stomp. The hero gets one contact whose second value is
  // 1, and the fly goes hurt but keeps its single hit point.
  ASSERT_TRUE(fly->Update());
  ASSERT_EQ(hero->Codes(), std::vector<int32_t>{EV_CONTACT});
  EXPECT_EQ(hero->events[0].b, 1);
  EXPECT_EQ(fly->state, ES_HURT);
  EXPECT_EQ(fly->hp, 1);
  // The flinch (4 frames of 3 ticks, the first shown in that update) ends; on
  // the next update it is back and touches again.
  ASSERT_TRUE(Run(fly, 11));
  EXPECT_EQ(hero->Count(EV_CONTACT), 1);
  EXPECT_EQ(fly->state, ES_HURT);
  ASSERT_TRUE(Run(fly, 1));
  EXPECT_EQ(hero->Count(EV_CONTACT), 2);
  EXPECT_EQ(fly->state, ES_HURT);
  EXPECT_EQ(fly->hp, 1);
  EXPECT_EQ(fly->y, 200.0f) << "it never falls";
  EXPECT_EQ(fly->x, 300.0f);
}

TEST_F(LandEnemies, FlyAnswers) {
  struct Row {
    const char* name;
    int32_t state;
    int32_t code;
    bool hurtsHero;
    int32_t stateAfter;
  } rows[] = {
      {"TouchIdle", ES_IDLE, EV_TOUCH, true, ES_IDLE},      {"TouchHurt", ES_HURT, EV_TOUCH, false, ES_HURT},
      {"TouchDying", ES_DIE, EV_TOUCH, false, ES_DIE},      {"GrabHurt", ES_HURT, EV_GRAB, false, ES_HURT},
      {"Consumed", ES_IDLE, EV_CONSUMED, false, ES_GONE},   {"Stomp", ES_IDLE, EV_STOMP, false, ES_HURT},
  };
  // Each row sends one event to a fly in the given state. Only an idle touch hurts the hero, no
  // row gets an EV_GRABBED back, EV_CONSUMED makes it ES_GONE and a stomp only hurts it. No event
  // takes its hit point.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestHero* hero = AddHero(0.0f, 0.0f);
    CEnemy* fly = Monster("fly", 300.0f, 200.0f);
    fly->state = row.state;
    fly->OnEvent(hero, row.code, 0, 0, 0);
    EXPECT_EQ(hero->Count(EV_DAMAGE), row.hurtsHero ? 1 : 0);
    EXPECT_EQ(hero->Count(EV_GRABBED), 0);
    EXPECT_EQ(fly->state, row.stateAfter);
    EXPECT_EQ(fly->hp, 1);
    context->players.clear();
  }
}

TEST_F(LandEnemies, FlyStillFarAway) {
  TestHero* hero = AddHero(801.0f, 200.0f);
  CEnemy* fly = Monster("fly", 300.0f, 200.0f);
  // At 501 px the fly does not even advance stateTicks; at 500 px it counts each of the five
  // updates.
  ASSERT_TRUE(Run(fly, 5));
  EXPECT_EQ(fly->stateTicks, 0) << "not even animated";
  hero->x = 800.0f;
  ASSERT_TRUE(Run(fly, 5));
  EXPECT_EQ(fly->stateTicks, 5);
}

// --- roll ------------------------------------------------------------------

TEST_F(LandEnemies, RollRollsAtOnceAndTurnsOnlyBeyond150) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(600.0f, kFeet);
  CEnemy* roll = Monster("roll", 300.0f, kFeet);
  roll->airborne = false;
  // It rolls from its first update at 4 px a tick toward the hero at 600. A hero 104 px behind
  // does not turn it. One 158 px behind turns it, and that same update steps it back 4 px.
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->facing, 1);
  EXPECT_EQ(roll->x, 304.0f);
  hero->x = 200.0f;  // 104 px behind it: rolls on
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->x, 308.0f);
  hero->x = 150.0f;  // 158 px behind it: turns
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->facing, 0);
  EXPECT_EQ(roll->x, 304.0f);
  EXPECT_EQ(roll->state, ES_WALK);
  EXPECT_EQ(Draws(), 0);
}

TEST_F(LandEnemies, RollStopsAtTheLedgeAndRollsOnWhenTurned) {
  Floor(0, 9, 10);
  TestHero* hero = AddHero(600.0f, kFeet);
  CEnemy* roll = Monster("roll", 290.0f, kFeet);  // the ledge is 30 px ahead
  roll->airborne = false;
  // At x 290 the floor's end at 320 is 30 px ahead, so the roll stops on the first update, walks
  // on the next and stops again. Once the hero is at x 100, two updates later it is walking left,
  // 4 px from 290.
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->state, ES_IDLE);
  EXPECT_EQ(roll->x, 290.0f);
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->state, ES_WALK) << "idle for one tick only";
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->state, ES_IDLE);
  hero->x = 100.0f;
  ASSERT_TRUE(Run(roll, 2));
  EXPECT_EQ(roll->state, ES_WALK);
  EXPECT_EQ(roll->x, 286.0f);
}

TEST_F(LandEnemies, RollHurtIsStunnedWithoutStars) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(600.0f, kFeet);
  CEnemy* roll = Monster("roll", 300.0f, kFeet);
  roll->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(roll->state, ES_HURT);
  EXPECT_EQ(roll->hp, 2);
  // The update after the stomp turns hurt into stunned, with no stars. 201 stunned updates lead to
  // ES_RECOVER at action 0, 51 more lead to idle, and one more to walking.
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->state, ES_STUNNED);
  EXPECT_EQ(PartsOf(6), 0);
  ASSERT_TRUE(Run(roll, 201));
  EXPECT_EQ(roll->state, ES_RECOVER);
  EXPECT_EQ(roll->action, 0);
  ASSERT_TRUE(Run(roll, 51));
  EXPECT_EQ(roll->state, ES_IDLE);
  ASSERT_TRUE(Run(roll, 1));
  EXPECT_EQ(roll->state, ES_WALK);
}

// --- bird ------------------------------------------------------------------

TEST_F(LandEnemies, BirdKeepsOneHundredToOneHundredFiftyAboveTheHero) {
  struct Row {
    const char* name;
    float y;      // the bird's feet; the hero's are at 319
    float step;   // its move each tick
  } rows[] = {{"LowRises", 300.0f, -1.0f},      {"99AboveRises", 220.0f, -1.0f}, {"100AboveHolds", 219.0f, 0.0f},
              {"150AboveHolds", 169.0f, 0.0f}, {"151AboveSinks", 168.0f, 1.0f}};
  for (const Row& row : rows) {
    // The hero's feet are at 319, so birds at 219 and 169 are exactly 100 and 150 px above and
    // hold. A bird at 220 rises 1 px and one at 168 sinks 1 px, and x moves 3 px in every row.
    SCOPED_TRACE(row.name);
    AddHero(600.0f, kFeet);
    CEnemy* bird = Monster("bird", 600.0f, row.y, 1);
    ASSERT_TRUE(bird->Update());
    EXPECT_EQ(bird->y, row.y + row.step);
    EXPECT_EQ(bird->x, 603.0f);
    EXPECT_TRUE(bird->airborne);
    context->players.clear();
  }
  EXPECT_EQ(Draws(), 0) << "no dive draws within 150 px";
}

TEST_F(LandEnemies, BirdDivesPullsOutClimbsAndHovers) {
  // The hero stands on a high block, so the bird can dive below its feet.
  Floor(0, kCols - 1, 12);
  AddHero(600.0f, 250.0f);
  CEnemy* bird = Monster("bird", 400.0f, 130.0f, 0);  // 200 px left, flying left
  // The seed makes the dive draw, one in 50, come on the fifth hovering update, so the first four
  // updates draw without diving.
  SeedSoThatNth(4, [](int r) { return r % 50 == 0; });
  Draws();
  ASSERT_TRUE(Run(bird, 4));
  EXPECT_EQ(Draws(), 4);
  EXPECT_EQ(bird->state, CBird::kHover);
  ASSERT_TRUE(Run(bird, 1));
  EXPECT_EQ(Draws(), 1);
  EXPECT_EQ(bird->state, CBird::kDiveWindUp);
  EXPECT_EQ(bird->facing, 1) << "the wind-up turns it to the hero";
  // Wind-up: 4 frames of 3 ticks, rising 1 a tick.
  float y = bird->y;
  ASSERT_TRUE(Run(bird, 12));
  EXPECT_EQ(bird->y, y - 12.0f);
  EXPECT_EQ(bird->state, CBird::kDive);
  // Dive at 5 and 5 until its feet are below the hero's.
  int diveTicks = 0;
  // Each dive update moves the bird 5 px right and 5 px down. The dive ends once its feet pass
  // below the hero's at 250, and 12 updates of pulling out then lead to the climb.
  while (bird->state == CBird::kDive && diveTicks < 100) {
    const float x = bird->x;
    y = bird->y;
    ASSERT_TRUE(bird->Update());
    EXPECT_EQ(bird->x, x + 5.0f);
    EXPECT_EQ(bird->y, y + 5.0f);
    ++diveTicks;
  }
  ASSERT_EQ(bird->state, CBird::kPullOut);
  EXPECT_GT(bird->y - 5.0f, 250.0f) << "it pulled out once below the hero's feet";
  ASSERT_TRUE(Run(bird, 12));
  EXPECT_EQ(bird->state, CBird::kClimb);
  int climbTicks = 0;
  // The climb rises 2 px per update for 71 updates, the last of which already leaves it hovering.
  while (bird->state == CBird::kClimb && climbTicks < 100) {
    y = bird->y;
    ASSERT_TRUE(bird->Update());
    EXPECT_EQ(bird->y, y - 2.0f) << "also on the tick it starts hovering";
    ++climbTicks;
  }
  EXPECT_EQ(climbTicks, 71);
  EXPECT_EQ(bird->state, CBird::kHover);
  EXPECT_EQ(Draws(), 0) << "no draws outside the hover";
}

TEST_F(LandEnemies, BirdStunnedOnTheGroundFliesOffAfterEightyTicks) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(600.0f, kFeet);
  CEnemy* bird = Monster("bird", 600.0f, 200.0f);
  bird->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(bird->state, ES_HURT);
  // After 13 hurt updates it falls. On landing it becomes stunned and is thrown up with vy -5.5,
  // without stars.
  ASSERT_TRUE(Run(bird, 13));
  EXPECT_EQ(bird->state, CBird::kFalling);
  int ticks = 0;
  while (bird->state == CBird::kFalling && ticks < 200) {
    ASSERT_TRUE(bird->Update());
    ++ticks;
  }
  ASSERT_EQ(bird->state, ES_STUNNED) << "landed";
  EXPECT_TRUE(bird->airborne) << "knocked up at 6 a tick";
  EXPECT_EQ(bird->vy, -5.5f);
  EXPECT_EQ(PartsOf(6), 0);
  int stunned = 0;
  // It leaves the stun only from the ground, on the update that finds stateTicks 81, and then goes
  // back to hovering.
  while (bird->state == ES_STUNNED && stunned < 300) {
    const bool grounded = !bird->airborne;
    const int32_t seen = bird->stateTicks;
    ASSERT_TRUE(bird->Update());
    if (bird->state != ES_STUNNED) {
      EXPECT_TRUE(grounded);
      EXPECT_EQ(seen, 81);
    }
    ++stunned;
  }
  EXPECT_EQ(bird->state, CBird::kHover);
  // Grabbable until then: a stunned bird answers with its throw kind.
  bird->state = ES_STUNNED;
  bird->OnEvent(hero, EV_GRAB, 0, 0, 0);
  EXPECT_EQ(bird->state, ES_HELD);
}

TEST_F(LandEnemies, BirdDiesInOneHundredTicksWithoutItems) {
  struct Row {
    const char* name;
    float y;
    bool drowns;
  } rows[] = {{"Shot", 200.0f, false}, {"Drowned", 1031.0f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestHero* hero = AddHero(600.0f, row.y);
    CEnemy* bird = Monster("bird", 600.0f, row.y);
    if (!row.drowns) bird->OnEvent(hero, EV_DAMAGE, 3, 0, 0);
    // Counting the update that returns false, a bird shot with 3 damage or one put under the water
    // at y 1031 lasts 102 updates and leaves no parts or items. Together the two rows play
    // "effect1.wav" twice.
    int updates = 1;
    while (bird->Update() && updates < 1000) ++updates;
    EXPECT_EQ(updates, 102) << "removed when it finds stateTicks 101";
    EXPECT_EQ(PartsOf(1), 0);
    EXPECT_EQ(CountOf<CItem>(), 0);
    context->players.clear();
  }
  EXPECT_EQ(Played("effect1.wav"), 2);
}

}  // namespace

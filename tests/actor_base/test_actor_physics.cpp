/*
 * Tests ApplyGravity and MoveHorizontal on small tile worlds built with ActorWorld, mostly as
 * tables whose rows give a start position and speed and the result expected after one call. The
 * cases cover following ground down a ledge, an airborne tick with landing, ceilings and the map's
 * top, walls pushing back, and friction. Other runs must end on huge, infinite or NaN values, or
 * with probes that report solid everywhere. The last tests check the small actor helpers and
 * CGameActor's default events and registration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/actors/base/actor_physics.h"
#include "game/actors/base/game_actor.h"
#include "tests/fixtures/actor_world.h"

namespace {

// Ground at y 160 in columns 0..4; columns 5..9 have their ground `drop` lower.
struct LedgeRow {
  // How far the ground of columns 5..9 lies below the ground at 160.
  int drop;
  float endY;
  bool airborne;
};

// A drop of up to 14 keeps the actor grounded with its feet one pixel above the lower ground, at
// 159 + drop. From 15 on it ends airborne at y 174 with vy 0.5, the same for any larger drop.
const LedgeRow kLedgeRows[] = {
    {0, 159, false},  {1, 160, false},  {10, 169, false}, {14, 173, false},
    {15, 174, true},  {16, 174, true},  {40, 174, true},
};

class LedgeTest : public ::testing::TestWithParam<LedgeRow> {};

}  // namespace

TEST_P(LedgeTest, GroundIsFollowedDownFourteenPixels) {
  const LedgeRow& row = GetParam();
  ActorWorld world(10, 10);
  world.Physics(0.5f, 8.0f, 0.0f, 0.0f);
  world.Ground(0, 4, 160, 1);
  world.Ground(5, 9, 160 + row.drop, 1);
  C2dActor* actor = world.Add<C2dActor>(150, 159, 10, 20);
  actor->airborne = false;
  actor->x = 170;  // walked over the edge
  ApplyGravity(actor);
  EXPECT_EQ(actor->y, row.endY);
  EXPECT_EQ(actor->airborne, row.airborne);
  // A grounded actor keeps vy 0, while an airborne one has had one tick of gravity 0.5 added.
  EXPECT_EQ(actor->vy, row.airborne ? 0.5f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, LedgeTest, ::testing::ValuesIn(kLedgeRows));

namespace {

// Ground from y 160 down; a ceiling (type `ceilingType`) over y 64..95.
struct FallRow {
  const char* name;
  float y, vy;
  uint8_t ceilingType;
  float endY, endVy;
  bool airborne;
};

// Traced with gravity 0.5 and a cap of 8. A fall of 3 from 157 stops with the feet at 159, just
// above the ground at 160. A speed of 20 moves only 8, from 100 to 108, and vy ends at 8.5. A rise
// of -3 reaches 147 with vy -2.5, and -0.2 ends with vy 0.3. A type-2 ceiling stops a -6 rise at
// 116 and sets vy to 0.5, but a type-1 ceiling lets it reach 114. The top clamps y at 0.
const FallRow kFallRows[] = {
    {"LandsOnTheSurface", 157, 3, 2, 159, 0, false},
    {"LandsWithAFraction", 158.5f, 3, 2, 159.5f, 0, false},
    {"DeepLandingRisesToItsStart", 158, 40, 2, 159, 0, false},
    {"FallSpeedIsCapped", 100, 20, 2, 108, 8.5f, true},
    {"StillRising", 150, -3, 2, 147, -2.5f, true},
    {"SmallUpwardSpeedIsTestedAsFalling", 100, -0.2f, 2, 99.8f, 0.3f, true},
    {"CeilingBump", 120, -6, 2, 116, 0.5f, true},
    {"CeilingOfOtherTypeIsNoCeiling", 120, -6, 1, 114, -5.5f, true},
    {"NeverAboveTheTop", 3, -10, 0, 0, -9.5f, true},
    {"StartInsideTheGround", 165, 0, 2, 165, 0, false},
};

class FallTest : public ::testing::TestWithParam<FallRow> {};

}  // namespace

TEST_P(FallTest, OneAirborneTick) {
  const FallRow& row = GetParam();
  ActorWorld world(10, 10);
  world.Physics(0.5f, 8.0f, 0.0f, 0.0f);
  world.Ground(0, 9, 160, 1);
  // Cell row 2 is the ceiling band at y 64..95, the cells being 32 pixels high.
  for (int cx = 0; cx < 10; ++cx) world.SetCell(cx, 2, MASK_FULL, row.ceilingType);
  C2dActor* actor = world.Add<C2dActor>(50, row.y, 10, 20);
  actor->vy = row.vy;
  ApplyGravity(actor);
  EXPECT_FLOAT_EQ(actor->y, row.endY);
  EXPECT_FLOAT_EQ(actor->vy, row.endVy);
  EXPECT_EQ(actor->airborne, row.airborne);
  if (!row.airborne) {
    EXPECT_GE(actor->y, row.y - 1.0f);  // a landing never lifts above the tick's start
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FallTest, ::testing::ValuesIn(kFallRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTest, FeetInsideTheGroundAreLiftedOut) {
  ActorWorld world(4, 10);
  world.Physics(0.5f, 8.0f, 0.0f, 0.0f);
  world.Ground(0, 3, 160, 1);
  // Feet 10.5 inside the ground are lifted to 159.5, keeping the fraction.
  C2dActor* actor = world.Add<C2dActor>(50, 170.5f, 10, 20);
  actor->airborne = false;
  ApplyGravity(actor);
  EXPECT_EQ(actor->y, 159.5f);
  EXPECT_FALSE(actor->airborne);
}

// On ground of type 4 or 5, a fall of 3 from 157 passes the surface at 160 and the actor stays
// airborne.
TEST(PhysicsTest, GroundOfTypesFourAndFiveCarriesNothing) {
  for (uint8_t type : {4, 5}) {
    ActorWorld world(4, 10);
    world.Physics(0.5f, 8.0f, 0.0f, 0.0f);
    world.Ground(0, 3, 160, type);
    C2dActor* actor = world.Add<C2dActor>(50, 157, 10, 20);
    actor->vy = 3;
    ApplyGravity(actor);
    EXPECT_TRUE(actor->airborne);
    EXPECT_EQ(actor->y, 160.0f);
  }
}

// With no ground, 200000 ticks must only move the actor down. At up to 16 a tick that reaches
// about 3.2 million pixels.
TEST(PhysicsTest, FallingOffTheMapStaysWellDefined) {
  ActorWorld world(4, 4);
  world.Physics(0.5f, 16.0f, 0.1f, 0.2f);
  C2dActor* actor = world.Add<C2dActor>(50, 0, 10, 40);
  float last = actor->y;
  for (int tick = 0; tick < 200000; ++tick) {
    ApplyGravity(actor);
    MoveHorizontal(actor);
    ASSERT_GE(actor->y, last);
    last = actor->y;
  }
  EXPECT_TRUE(actor->airborne);
  EXPECT_GT(actor->y, 3.0e6f);
  // Far beyond, where a float no longer moves by one pixel, every step ends.
  world.Ground(0, 3, 0, 2);
  world.context->blocks.clear();
  // Each huge y, infinity included, goes through one grounded and one airborne step. The test only
  // needs every call to return.
  for (float y : {1e9f, 1e20f, 3e38f, INFINITY}) {
    actor->y = y;
    actor->airborne = false;
    ApplyGravity(actor);
    MoveHorizontal(actor);
    actor->airborne = true;
    ApplyGravity(actor);
  }
  SUCCEED();
}

// With all four settings NaN, a hundred ticks must return, and y must be NaN or not above the
// map's top.
TEST(PhysicsTest, NanSettingsNeitherHangNorCrash) {
  ActorWorld world(4, 10);
  world.Physics(NAN, NAN, NAN, NAN);
  world.Ground(0, 3, 160, 1);
  C2dActor* actor = world.Add<C2dActor>(50, 100, 10, 40);
  for (int tick = 0; tick < 100; ++tick) {
    ApplyGravity(actor);
    MoveHorizontal(actor);
  }
  EXPECT_TRUE(std::isnan(actor->y) || actor->y >= 0.0f);
  SUCCEED();
}

// A class whose probes report ground everywhere, as a block-aware override may:
// the loops that move one pixel a step must still end far from the origin.
namespace {
class CEverywhereSolid : public C2dActor {
 public:
  bool HitWallLeft() override { return true; }
  bool HitWallRight() override { return true; }
  bool HitCeiling() override { return true; }
  bool IsSupportedAt(int32_t) override { return true; }
};
}  // namespace

// The override reports solid everywhere at 1e9, where adjacent floats are 64 apart and adding 1
// changes nothing, so a loop stepping until free would not end.
TEST(PhysicsTest, ProbeOverridesAreUsedAndLoopsEnd) {
  ActorWorld world(1, 1);
  world.Physics(0.5f, 8.0f, 0.0f, 0.0f);
  C2dActor* actor = world.Add<CEverywhereSolid>(1e9f, 1e9f, 10, 40);
  actor->airborne = false;
  ApplyGravity(actor);  // would climb for ever were each step not checked
  actor->vx = -200.0f;
  MoveHorizontal(actor);
  actor->airborne = true;
  actor->vy = -300.0f;
  ApplyGravity(actor);
  actor->x = 100;
  actor->y = 100;
  actor->vx = 5;
  MoveHorizontal(actor);
  // Pushed back from the right wall until it is 2 left of its start.
  EXPECT_EQ(actor->x, 98.0f);
}

namespace {

// A wall (type 2) over columns 5 (x 160..191); the actor is 20 wide, 48 high.
struct WallMoveRow {
  const char* name;
  float x, vx;
  float endX;
};

// x is the actor's centre. Stopping at 149 puts its right edge at 159, beside the wall at 160, and
// 202 puts its left edge at 192. A speed of 20 stops at the same place. Inside the wall the push
// is at most two pixels: 175 moving right ends at 173, and 180 moving left ends at 182. The map's
// left edge clamps x to 0.
const WallMoveRow kWallMoveRows[] = {
    {"FreeWalk", 100, 5, 105},
    {"IntoTheWallFromTheLeft", 148, 5, 149},
    {"FastIntoTheWall", 148, 20, 149},
    {"PushBackStopsTwoPixelsBack", 175, 1, 173},
    {"IntoTheWallFromTheRight", 202, -3, 202},
    {"DeepInsideMovesAtMostTwoRight", 180, -3, 182},
    {"LeftOfTheMapClamps", 3, -10, 0},
};

class WallMoveTest : public ::testing::TestWithParam<WallMoveRow> {};

}  // namespace

TEST_P(WallMoveTest, WallsPushBackAtMostTwoPixels) {
  const WallMoveRow& row = GetParam();
  ActorWorld world(10, 10);
  world.Physics(0.5f, 8.0f, 0.0f, 0.0f);
  for (int cy = 0; cy < 10; ++cy) world.SetCell(5, cy, MASK_FULL, 2);
  C2dActor* actor = world.Add<C2dActor>(row.x, 200, 20, 48);
  actor->vx = row.vx;
  MoveHorizontal(actor);
  EXPECT_EQ(actor->x, row.endX);
  EXPECT_EQ(actor->vx, row.vx);  // walls never stop the speed
}

INSTANTIATE_TEST_SUITE_P(Table, WallMoveTest, ::testing::ValuesIn(kWallMoveRows),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The move uses the old speed, then friction reduces its size and stops at 0. With earth friction
// 3, a speed of 5 becomes 2 and 2.5 becomes 0. In the air, friction 1 turns 3 into 2 and 0.5 into
// 0.
struct FrictionRow {
  float vx;
  bool airborne;
  float endVx;
};

// Air friction 1, earth friction 3.
const FrictionRow kFrictionRows[] = {
    {3, false, 0},   {-3, false, 0},  {5, false, 2},    {-5, false, -2}, {2.5f, false, 0},
    {3, true, 2},    {-3, true, -2},  {0.5f, true, 0},  {-1, true, 0},   {0, false, 0},
};

class FrictionTest : public ::testing::TestWithParam<FrictionRow> {};

}  // namespace

TEST_P(FrictionTest, FrictionStopsTheActor) {
  const FrictionRow& row = GetParam();
  ActorWorld world(30, 10);
  world.Physics(0.5f, 8.0f, 1.0f, 3.0f);
  C2dActor* actor = world.Add<C2dActor>(400, 200, 20, 20);
  actor->vx = row.vx;
  actor->airborne = row.airborne;
  MoveHorizontal(actor);
  EXPECT_EQ(actor->x, 400 + row.vx);
  EXPECT_EQ(actor->vx, row.endVx);
}

INSTANTIATE_TEST_SUITE_P(Table, FrictionTest, ::testing::ValuesIn(kFrictionRows));

// Earth friction 0.5 takes vx 4 through 3.5, 3 and so on to 0.5, then 0, so x gains their sum, 18,
// while the actor stays standing at y 199.
TEST(PhysicsTest, WalkingStopsByFrictionOverTicks) {
  ActorWorld world(30, 10);
  world.Physics(0.5f, 8.0f, 0.25f, 0.5f);
  world.Ground(0, 29, 200, 1);
  C2dActor* actor = world.Add<C2dActor>(100, 199, 20, 40);
  actor->airborne = false;
  actor->vx = 4.0f;
  for (int tick = 0; tick < 20; ++tick) {
    MoveHorizontal(actor);
    ApplyGravity(actor);
  }
  EXPECT_EQ(actor->vx, 0.0f);
  EXPECT_EQ(actor->x, 100 + 4 + 3.5f + 3 + 2.5f + 2 + 1.5f + 1 + 0.5f);
  EXPECT_EQ(actor->y, 199.0f);
  EXPECT_FALSE(actor->airborne);
}

// The actor faces a player only when the distance d is at least minDist. With d 10, minDist 11
// leaves the facing alone and 10 turns it. A player to the left faces it left (0), and one to the
// right or at d 0 faces it right (1).
TEST(ActorHelpersTest, FaceNearestPlayer) {
  ActorWorld world(1, 1);
  C2dActor* actor = world.Add<C2dActor>(100, 100, 10, 10);
  C2dActor* hero = world.Add<C2dActor>(100, 50, 10, 10);
  actor->facing = actor->mirrored = 1;
  FaceNearestPlayer(actor, 0);  // nobody listed: d = 0x7fffffff, faces left
  EXPECT_EQ(actor->facing, 0);
  EXPECT_EQ(actor->mirrored, 0);
  world.context->players.push_back(hero);
  FaceNearestPlayer(actor, 0);  // d = 0: faces right
  EXPECT_EQ(actor->facing, 1);
  EXPECT_EQ(actor->mirrored, 1);
  hero->x = 90;  // d = 10
  FaceNearestPlayer(actor, 11);
  EXPECT_EQ(actor->facing, 1);  // closer than minDist: unchanged
  FaceNearestPlayer(actor, 10);
  EXPECT_EQ(actor->facing, 0);
  hero->x = 120;
  FaceNearestPlayer(actor, 0);
  EXPECT_EQ(actor->facing, 1);
}

TEST(ActorHelpersTest, SetVxByFacing) {
  C2dActor actor;
  actor.facing = 1;
  SetVxByFacing(&actor, 2.5f);
  EXPECT_EQ(actor.vx, 2.5f);
  actor.facing = 0;
  SetVxByFacing(&actor, 2.5f);
  EXPECT_EQ(actor.vx, -2.5f);
}

// TickFreeze counts the counter down and returns true once it is 0. From 3 it returns false three
// times and then true. A negative counter returns true at once.
TEST(ActorHelpersTest, TickFreezeHoldsForNTicks) {
  int32_t counter = 3;
  std::vector<bool> results;
  for (int i = 0; i < 5; ++i) results.push_back(TickFreeze(counter));
  EXPECT_EQ(results, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_EQ(counter, 0);
  counter = -4;  // not counted down past zero
  EXPECT_TRUE(TickFreeze(counter));
}

// TickBlink hides the actor when the decremented counter is a positive multiple of 3 (6 and 3
// here) and shows it again at 0.
TEST(ActorHelpersTest, TickBlinkHidesOneTickInThree) {
  C2dActor actor;
  int32_t counter = 7;
  std::vector<int> hidden;
  for (int i = 0; i < 9; ++i) {
    TickBlink(&actor, counter);
    hidden.push_back(actor.hidden);
  }
  // Counter 6 5 4 3 2 1 0 0 0.
  EXPECT_EQ(hidden, (std::vector<int>{1, 0, 0, 1, 0, 0, 0, 0, 0}));
  actor.hidden = 1;  // a hidden actor is shown again while the counter is 0
  TickBlink(&actor, counter);
  EXPECT_EQ(actor.hidden, 0);
}

namespace {

struct EventRow {
  const char* name;
  int32_t hp;
  int32_t code, a;
  int32_t endHp;
  bool dies;
};

// Damage subtracts a, and at or below 0 the actor dies with hp set to 0. Negative damage of
// INT32_MIN saturates hp at INT32_MAX without death, and heal saturates the same way. Touch, stomp
// and unknown codes change nothing.
const EventRow kEventRows[] = {
    {"DamageLeavesSome", 5, EV_DAMAGE, 3, 2, false},
    {"DamageToZero", 5, EV_DAMAGE, 5, 0, true},
    {"DamagePastZero", 5, EV_DAMAGE, 9, 0, true},
    {"DamageAtZeroDiesAgain", 0, EV_DAMAGE, 0, 0, true},
    {"HugeDamage", 5, EV_DAMAGE, INT32_MIN, INT32_MAX, false},
    {"Heal", 5, EV_HEAL, 3, 8, false},
    {"HealSaturates", INT32_MAX - 1, EV_HEAL, 5, INT32_MAX, false},
    {"Kill", 50, EV_KILL, 0, 0, true},
    {"TouchIsIgnored", 5, EV_TOUCH, 3, 5, false},
    {"StompIsIgnored", 5, EV_STOMP, 3, 5, false},
    {"UnknownCode", 5, 99, 3, 5, false},
};

class GameActorEventTest : public ::testing::TestWithParam<EventRow> {};

}  // namespace

TEST_P(GameActorEventTest, DefaultEvents) {
  const EventRow& row = GetParam();
  CGameActor actor;
  actor.Init();
  actor.SetState(2);
  actor.hp = row.hp;
  // stateTicks of 9 shows whether dying reset it to 0.
  actor.stateTicks = 9;
  actor.OnEvent(nullptr, row.code, row.a, 0, 0);
  EXPECT_EQ(actor.hp, row.endHp);
  EXPECT_EQ(actor.state, row.dies ? kStateDying : 2);
  EXPECT_EQ(actor.stateTicks, row.dies ? 0 : 9);
}

INSTANTIATE_TEST_SUITE_P(Table, GameActorEventTest, ::testing::ValuesIn(kEventRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Init clears hp and the three drawing flags. The registered name is case-sensitive, so
// "gameactor" finds nothing.
TEST(GameActorTest, InitAndRegistration) {
  CActor* made = NewActorByName("gameActor");
  auto* actor = dynamic_cast<CGameActor*>(made);
  ASSERT_NE(actor, nullptr);
  actor->hp = 7;
  actor->translucent = actor->fillColour = actor->hidden = 1;
  actor->Init();
  EXPECT_EQ(actor->hp, 0);
  EXPECT_EQ(actor->translucent + actor->fillColour + actor->hidden, 0);
  EXPECT_TRUE(actor->Update());
  delete made;
  EXPECT_EQ(NewActorByName("gameactor"), nullptr);
}

TEST(PhysicsTest, ANanPositionOverSolidGroundEndsItsStep) {
  // NaN reads as pixel 0, which is solid here, and never moves by a step.
  ActorWorld world(2, 2);
  world.Physics(0.5f, 8.0f, 0.25f, 0.25f);
  world.FillRows(0, 1, 2);
  C2dActor* actor = world.Add<C2dActor>(NAN, NAN, 10, 40);
  actor->airborne = false;
  ApplyGravity(actor);
  actor->vx = 3;
  MoveHorizontal(actor);
  actor->airborne = true;
  actor->vy = -3;
  ApplyGravity(actor);
  EXPECT_TRUE(std::isnan(actor->y));
}

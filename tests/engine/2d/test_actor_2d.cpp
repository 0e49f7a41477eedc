/*
 * Checks C2dActor's frame stepping, terrain probes and ActorRef weak references, mostly through
 * parameterised tables where each row is one case. Animation rows build a CAct with FillAct from
 * per-action frame counts, set an action, and compare the frame after every Animate call. Probe
 * rows place an actor in an ActorWorld grid of 32-pixel cells and ask whether it is supported or
 * meets a wall or ceiling. The ActorRef tests delete or move targets while references are still
 * linked, and expect every reference to a deleted actor to read null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/2d/actor_2d.h"
#include "engine/2d/actor_ref.h"
#include "engine/res/act.h"
#include "tests/fixtures/actor_world.h"

namespace {

// One animation case: the act built from actionFrames, the four SetAction arguments, and the frame
// expected after each call.
struct AnimationRow {
  const char* name;
  std::vector<int> actionFrames;  // frame count of each action of the table; empty: no CAct
  int action, ticksPerFrame, playMode, startFrame;
  std::vector<int> frames;  // frame after each Animate call
  int doneAtCall;           // first call after which animDone is 1; 0: never
};

// OnceOfFourTwoTicks traced: with two ticks per frame the frames after calls 1 to 7 are
// 0,1,1,2,2,3,3. Frame 3 has then had its two ticks, so call 8 sets animDone instead of stepping
// on. PingPongOfFour turns at each end without showing the end frame twice: 3,2 and then 1,0,1. A
// start frame of 7 in a three-frame action gives frame 0 after the first call.
const AnimationRow kAnimationRows[] = {
    {"OnceOfFourTwoTicks", {4}, 0, 2, PM_ONCE, 0, {0, 1, 1, 2, 2, 3, 3, 3, 3, 3}, 8},
    {"LoopOfThree", {3}, 0, 1, PM_LOOP, 0, {1, 2, 0, 1, 2, 0}, 0},
    {"PingPongOfFour", {4}, 0, 1, PM_PINGPONG, 0, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2}, 0},
    {"PingPongOfTwo", {2}, 0, 1, PM_PINGPONG, 0, {1, 0, 1, 0}, 0},
    {"PingPongOfOneStaysOnZero", {1}, 0, 1, PM_PINGPONG, 0, {0, 0, 0, 0}, 0},
    {"TicksPerFrameZeroNeverSteps", {4}, 0, 0, PM_LOOP, 0, {0, 0, 0, 0}, 0},
    {"LoopThreeTicks", {2}, 0, 3, PM_LOOP, 0, {0, 0, 1, 1, 1, 0}, 0},
    {"SecondAction", {1, 3}, 1, 1, PM_LOOP, 0, {1, 2, 0}, 0},
    {"StartPastTheEndWraps", {3}, 0, 1, PM_LOOP, 7, {0, 1, 2, 0}, 0},
    {"ActionPastTheTableStaysOnZero", {2}, 5, 1, PM_LOOP, 0, {0, 0, 0}, 0},
    {"OnceOfAMissingActionEnds", {2}, 5, 1, PM_ONCE, 0, {0, 0}, 1},
    {"EmptyTableStaysOnZero", {}, 0, 1, PM_PINGPONG, 0, {0, 0, 0}, 0},
};

class AnimationTest : public ::testing::TestWithParam<AnimationRow> {};

}  // namespace

TEST_P(AnimationTest, FramesFollowThePlayMode) {
  const AnimationRow& row = GetParam();
  CAct act;
  FillAct(&act, row.actionFrames);
  C2dActor actor;
  actor.act = &act;
  actor.SetAction(row.action, row.ticksPerFrame, row.playMode, row.startFrame);
  int doneAt = 0;
  for (size_t i = 0; i < row.frames.size(); ++i) {
    actor.Animate();
    EXPECT_EQ(actor.frame, row.frames[i]) << "after call " << i + 1;
    // stateTicks counts every Animate call whatever the frame does, so after call i+1 it is i+1
    // even with zero ticks per frame or a missing action.
    EXPECT_EQ(actor.stateTicks, static_cast<int>(i + 1));
    // Only the first call that ends the animation is kept. Later calls leave doneAt alone, so 0
    // means the animation never ended.
    if (actor.animDone && !doneAt) doneAt = static_cast<int>(i + 1);
    // Whatever the table holds, the frame shown is inside it or there is none.
    const ActionList* list = act.Action(actor.action);
    // A missing action has no list, so the bounds check runs only when the table has the action.
    // Otherwise row.frames still pins the frame to 0.
    if (list) {
      EXPECT_GE(actor.frame, 0);
      EXPECT_LT(actor.frame, list->frameCount);
    }
  }
  EXPECT_EQ(doneAt, row.doneAtCall);
}

// Each instance is named after its row, e.g.
// Table/AnimationTest.FramesFollowThePlayMode/LoopOfThree, so row names must stay valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Table, AnimationTest, ::testing::ValuesIn(kAnimationRows),
                         [](const auto& info) { return std::string(info.param.name); });

// With no act there is no frame table. The start frame 2 and frameTick stay as SetAction left
// them, and only stateTicks rises, once per call.
TEST(Actor2dTest, WithoutAnActOnlyStateTicksCount) {
  C2dActor actor;
  actor.SetAction(0, 1, PM_LOOP, 2);
  actor.SetState(4);
  for (int i = 0; i < 5; ++i) actor.Animate();
  EXPECT_EQ(actor.frame, 2);
  EXPECT_EQ(actor.frameTick, 0);
  EXPECT_EQ(actor.stateTicks, 5);
  EXPECT_EQ(actor.state, 4);
}

// After six calls a still frame is still 2 and animDone reads 1. The next SetAction clears
// animDone, and the next Animate steps from start frame 0 to 1.
TEST(Actor2dTest, AStillFrameNeverStepsUntilTheNextAction) {
  CAct act;
  FillAct(&act, {4});
  C2dActor actor;
  actor.act = &act;
  actor.SetStillFrame(0, 2);
  for (int i = 0; i < 6; ++i) actor.Animate();
  EXPECT_EQ(actor.frame, 2);
  EXPECT_EQ(actor.animDone, 1);
  actor.SetAction(0, 1, PM_LOOP, 0);
  EXPECT_EQ(actor.animDone, 0);
  actor.Animate();
  EXPECT_EQ(actor.frame, 1);
}

// The constructor sets depth 1 and airborne. Init puts facing, mirrored, fillColour and hidden
// back to 0 and airborne back to true. Place takes x, y and facing from its first three arguments.
TEST(Actor2dTest, ConstructionInitAndPlace) {
  C2dActor actor;
  EXPECT_EQ(actor.depth, 1.0f);
  EXPECT_TRUE(actor.airborne);
  actor.facing = actor.mirrored = actor.fillColour = actor.hidden = 1;
  actor.airborne = false;
  actor.Init();
  EXPECT_TRUE(actor.airborne);
  EXPECT_EQ(actor.facing + actor.mirrored + actor.fillColour + actor.hidden, 0);
  actor.Place(-7, 300, 1, 99, 98);
  EXPECT_EQ(actor.x, -7.0f);
  EXPECT_EQ(actor.y, 300.0f);
  EXPECT_EQ(actor.facing, 1);
  actor.SetDepth(-3);
  EXPECT_EQ(actor.depth, -3.0f);
}

// With both counters at INT32_MAX, one Animate leaves them there instead of wrapping to INT32_MIN.
// Zero ticks per frame keeps the frame still while this is checked.
TEST(Actor2dTest, CountersSaturateInsteadOfOverflowing) {
  CAct act;
  FillAct(&act, {3});
  C2dActor actor;
  actor.act = &act;
  actor.SetAction(0, 0, PM_LOOP, 0);
  actor.stateTicks = std::numeric_limits<int32_t>::max();
  actor.frameTick = std::numeric_limits<int32_t>::max();
  actor.Animate();
  EXPECT_EQ(actor.stateTicks, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(actor.frameTick, std::numeric_limits<int32_t>::max());
}

// Probes: a wall cell (type 2) at cell (5, 2), pixels x 160..191, y 64..95.
namespace {

// One wall case: actor size and place, and whether the left and right probes should each find the
// wall.
struct WallRow {
  float height, feetY, x, width;
  bool left, right;
};

// Probes sit 32, 40, 48... pixels above the feet while below the height, so height 41 with feet at
// 135 reads y 103 and 95, and only 95 is inside wall rows 64..95. The side probes use x minus and
// plus width/2, truncated to a column. Example: x 150, width 20 gives 140 (column 4, empty) and
// 160 (column 5, wall).
const WallRow kWallRows[] = {
    {32, 96, 170, 20, false, false},   // 32 high never meets a wall
    {33, 96, 170, 20, true, true},     // one probe, 32 above the feet: y 64
    {33, 128, 170, 20, false, false},  // the probe reads y 96, below the wall
    {33, 127, 170, 20, true, true},    // y 95
    {40, 135, 170, 20, false, false},  // 40 probes at 32 only (y 103)
    {41, 135, 170, 20, true, true},    // and at 40 (y 95)
    {48, 135, 170, 20, true, true},    // 48 probes at 32 and 40
    {48, 136, 170, 20, false, false},  // y 104 and 96
    {48, 100, 150, 20, false, true},   // left edge x 140 (column 4), right 160 (column 5)
    {48, 100, 190, 20, true, false},   // left edge 180 (column 5), right 200 (column 6)
    {48, 100, 170.9f, 0, true, true},  // both edges truncate to 170
};

class WallProbeTest : public ::testing::TestWithParam<WallRow> {};

}  // namespace

// Column 6 is set empty, so a right edge at x 200 in row 2 finds nothing.
TEST_P(WallProbeTest, ProbesStartThirtyTwoAboveTheFeet) {
  const WallRow& row = GetParam();
  ActorWorld world(10, 10);
  world.SetCell(5, 2, MASK_FULL, 2);
  world.SetCell(6, 2, MASK_EMPTY, 0);
  C2dActor* actor = world.Add<C2dActor>(row.x, row.feetY, row.width, row.height);
  EXPECT_EQ(actor->HitWallLeft(), row.left);
  EXPECT_EQ(actor->HitWallRight(), row.right);
}

INSTANTIATE_TEST_SUITE_P(Table, WallProbeTest, ::testing::ValuesIn(kWallRows));

namespace {

// Whether feet resting on a full cell of this type are held up, and whether a head reaching into
// it from below is stopped.
struct CellTypeRow {
  uint8_t type;
  bool carries;
  bool ceiling;
};

// Types 1, 2, 3, 6 and 255 carry a standing actor, while 0, 4 and 5 do not. Only type 2 also stops
// a head, so 3 and 6 can be stood on but jumped through.
const CellTypeRow kCellTypeRows[] = {
    {0, false, false}, {1, true, false}, {2, true, true}, {3, true, false},
    {4, false, false}, {5, false, false}, {6, true, false}, {255, true, false},
};

class CellTypeTest : public ::testing::TestWithParam<CellTypeRow> {};

}  // namespace

TEST_P(CellTypeTest, SupportAndCeilingByCellType) {
  const CellTypeRow& row = GetParam();
  ActorWorld world(4, 4);
  world.SetCell(1, 2, MASK_FULL, row.type);  // pixels y 64..95
  // Feet on the cell's top row; a head reaching into it from below.
  C2dActor* standing = world.Add<C2dActor>(48, 63, 10, 20);
  // IsSupportedAt(n) reads n pixels below the feet. At 0 that is y 63, still empty; at 1 it is y
  // 64, the cell's top row.
  EXPECT_FALSE(standing->IsSupportedAt(0));
  EXPECT_EQ(standing->IsSupportedAt(1), row.carries);
  // Feet at 115 and height 20 put the head at y 95, the cell's bottom row.
  C2dActor* below = world.Add<C2dActor>(48, 115, 10, 20);
  EXPECT_EQ(below->HitCeiling(), row.ceiling);
  below->y = 116.0f;  // head at 96, just under the cell
  EXPECT_FALSE(below->HitCeiling());
}

INSTANTIATE_TEST_SUITE_P(Table, CellTypeTest, ::testing::ValuesIn(kCellTypeRows));

// Support changes exactly at the mask's top edge (47 to 48) and at the cell's bottom edge (63 to
// 64).
TEST(ProbeTest, OnlyTheMaskedPixelsOfACellAreSolid) {
  ActorWorld world(4, 4);
  world.SetCell(1, 1, MASK_LOWER_HALF, 1);  // solid rows y 48..63
  C2dActor* actor = world.Add<C2dActor>(40, 46, 10, 10);
  EXPECT_FALSE(actor->IsSupportedAt(1));  // y 47
  EXPECT_TRUE(actor->IsSupportedAt(2));   // y 48
  EXPECT_TRUE(actor->IsSupportedAt(17));  // y 63
  EXPECT_FALSE(actor->IsSupportedAt(18));  // y 64: the next cell, empty
}

// At x -0.5 the column truncates toward zero to column 0, which is solid. Width 0 makes both side
// probes read that column. With feet at 70 and height 40, the one wall probe is at y 38, inside
// type-2 cell (0,1).
TEST(ProbeTest, HalfAPixelLeftOfTheMapReadsColumnZero) {
  ActorWorld world(4, 4);
  world.SetCell(0, 1, MASK_FULL, 2);
  world.SetCell(0, 2, MASK_FULL, 2);
  C2dActor* actor = world.Add<C2dActor>(-0.5f, 70, 0, 40);
  EXPECT_TRUE(actor->IsSupportedAt(0));
  EXPECT_TRUE(actor->HitWallLeft());
  EXPECT_TRUE(actor->HitWallRight());
  actor->x = -1.0f;  // a whole pixel left is outside
  EXPECT_FALSE(actor->IsSupportedAt(0));
  EXPECT_FALSE(actor->HitWallLeft());
}

// The map spans 64 pixels each way, and every far point, including ±1e30 and infinity, lies
// outside it. Conversion to a cell must not land back inside, so all probes must report nothing.
TEST(ProbeTest, FarOffPositionsAndSizesFindNothingAndEnd) {
  ActorWorld world(2, 2);
  world.FillRows(0, 1, 2);
  const float far[][2] = {{-40, 10},    {10, -40},     {64, 10},  {10, 64},          {1e30f, 10},
                          {10, 1e30f}, {-1e30f, 10}, {10, -1e30f}, {INFINITY, 10}, {10, INFINITY}};
  for (const auto& p : far) {
    C2dActor* actor = world.Add<C2dActor>(p[0], p[1], 0, 0);
    EXPECT_FALSE(actor->IsSupportedAt(0)) << p[0] << "," << p[1];
    EXPECT_FALSE(actor->HitCeiling()) << p[0] << "," << p[1];
    // With a height of 1e30, stepping every 8 pixels would take on the order of 1e29 steps, so the
    // probe loop has to stop where it leaves the map.
    actor->height = 1e30f;  // probes every 8 pixels up to here: must end quickly
    // A point whose x is inside the map may still meet the wall, because its probes climb from
    // feet outside the map into it. Only points with x outside must report no wall.
    EXPECT_FALSE(actor->HitWallLeft() && (p[0] < -1 || p[0] >= 64)) << p[0] << "," << p[1];
  }
  // Inside the map a huge height still finds the wall, and NaN reads as 0.
  C2dActor* tall = world.Add<C2dActor>(10, 1e30f, 0, INFINITY);
  EXPECT_TRUE(tall->HitWallLeft());
  C2dActor* lost = world.Add<C2dActor>(NAN, NAN, NAN, NAN);
  EXPECT_TRUE(lost->IsSupportedAt(0));  // reads pixel (0, 0)
  EXPECT_FALSE(lost->HitWallLeft());    // NaN height: no probe
}

// After ResetEngineGlobals there is no context, so every probe of a lone actor reports false
// rather than reading a map.
TEST(ProbeTest, WithoutAContextNothingIsSolid) {
  ResetEngineGlobals();
  C2dActor lone;
  lone.x = 10;
  lone.y = 10;
  lone.height = 100;
  EXPECT_FALSE(lone.IsSupportedAt(0));
  EXPECT_FALSE(lone.HitWallLeft());
  EXPECT_FALSE(lone.HitCeiling());
}

// Weak references.
TEST(ActorRefTest, ARefToADeletedActorReadsNull) {
  ActorRef<C2dActor> kept;
  ActorRef<C2dActor> copy;
  {
    C2dActor* target = new C2dActor;
    kept = target;
    copy = kept;
    // shortLived is still linked when the target is deleted and is only destroyed at the closing
    // brace. A ref that outlives its target must unlink without touching freed memory.
    ActorRef<C2dActor> shortLived(target);
    EXPECT_EQ(kept.Get(), target);
    EXPECT_EQ(copy.Get(), target);
    delete target;
  }
  EXPECT_EQ(kept.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
  // A cleared ref also converts to false.
  EXPECT_FALSE(kept);
}

TEST(ActorRefTest, RefsMoveBetweenTargetsAndDieBeforeThem) {
  C2dActor a;
  C2dActor b;
  // Five refs to a; refs[2] is moved to b; erasing index 1 shifts the later refs down by copy; one
  // more ref to b is appended. The result is a, b, a, a, b: three to a, two to b.
  std::vector<ActorRef<C2dActor>> refs(5, ActorRef<C2dActor>(&a));
  refs[2] = &b;
  refs.erase(refs.begin() + 1);  // copies and destroys refs while linked
  refs.push_back(ActorRef<C2dActor>(&b));
  int toA = 0, toB = 0;
  for (const auto& r : refs) (r.Get() == &a ? toA : toB)++;
  EXPECT_EQ(toA, 3);
  EXPECT_EQ(toB, 2);
  // Reset detaches only this ref; a is untouched.
  refs.front().Reset();
  EXPECT_EQ(refs.front().Get(), nullptr);
  refs.clear();  // a and b outlive every ref: nothing is left to clear
}

TEST(ActorRefTest, ARefHeldByAnActorToItselfOrToADeadOne) {
  // An actor that holds refs, so deleting it destroys refs that point both at itself and at
  // another actor.
  struct CHolder : C2dActor {
    ActorRef<C2dActor> other;
    ActorRef<C2dActor> self;
  };
  auto* first = new CHolder;
  auto* second = new CHolder;
  first->other = second;
  second->other = first;
  first->self = first;
  // Deleting first destroys its refs, one of them to first itself, and must also clear
  // second->other, which pointed at first.
  delete first;
  EXPECT_EQ(second->other.Get(), nullptr);
  delete second;
}

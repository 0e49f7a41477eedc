// The hero in the water (the dive, swimming by direction, the screws, the
// leap out) and on skates (the slide preamble on slopes, pushing, braking and
// the slide jump).
#include <gtest/gtest.h>

#include "tests/fixtures/hero_world.h"

namespace {

// A pool: the ground of columns 8..30 lies at y 600, the water line at 300.
struct PoolWorld : HeroWorld {
  // The water line comes from the waterlevel setting, and the pool floor covers x 256..992
  // (columns 8..30 of 32 px). The 20 updates let the hero land on the bank first.
  PoolWorld() : HeroWorld(HeroSettings{{"waterlevel", "300"}}) {
    Ground(8, 30, 600, 1);
    RunTo(20);
  }
  // One step of the state machine alone, with the pad as given.
  void Handle(int32_t s, int direction, int bState = BS_UP, int aState = BS_UP) {
    // Handle sets the direction and the B and A states, then enters s and runs its handler once
    // without a full Step, so a test sees only that state's own choice.
    pad.direction = direction;
    pad.state[PB_B] = bState;
    pad.state[PB_A] = aState;
    // SetState comes first so that the handler runs on a freshly entered state.
    hero->SetState(s);
    hero->HandleState(s);
  }
};

// Walking off the bank drops the hero 15 px, under the line at once: the
// walk's next step falls (with the walk's dust) and dives in the same tick.
TEST(HeroWater, WalkingIntoThePoolDivesWithASplashThenSwimsDown) {
  PoolWorld w;
  w.keys = {{PB_RIGHT, 21, 60}};
  // StepUntil gives 0 if no dive comes within 200 updates.
  const int dive = w.StepUntil([&] { return w.hero->state == PS_DIVE; }, 200);
  ASSERT_NE(dive, 0);
  // The update before the dive is still a walk, with the feet already below 330.
  EXPECT_EQ(w.snaps[dive - 1].state, PS_WALK);
  EXPECT_GT(w.snaps[dive - 1].y, 330.0f);
  // The dive update carries the walk's dust (part 4) and then the splash: parts 27, 13 and three
  // of 25.
  EXPECT_EQ(w.snaps[dive].parts, (std::vector<int>{4, 27, 13, 25, 25, 25}));
  EXPECT_TRUE(HeroWorld::Has(w.snaps[dive].sounds, "water.wav"));
  w.RunTo(dive + 16);
  // Sixteen updates after the dive the hero swims down.
  EXPECT_EQ(w.FirstIn(PS_SWIM_DOWN, dive), dive + 16);
}

// Each of these states, placed at y 450 between the water line and the pool floor, dives on a
// single handler call.
TEST(HeroWater, WalkingOrKnockedIntoTheWaterDives) {
  for (int32_t s : {PS_WALK, PS_KNOCKBACK, PS_HOLD_WALK, PS_THROW, PS_FALL, PS_HOLD_FALL, PS_LEAP}) {
    PoolWorld w;
    w.hero->x = 400.0f;
    w.hero->y = 450.0f;
    w.hero->vx = 1.0f;
    w.hero->SetState(s);
    w.hero->stateTicks = 1;
    w.hero->HandleState(s);
    EXPECT_EQ(w.hero->state, PS_DIVE) << s;
  }
}

// A swimming state's answer to a direction: a state to enter, or speeds.
struct SwimRow {
  const char* name;
  int32_t state;
  // Pad direction, as the rows show: 0 is none, 1 up, 2 up-right, 3 right, 4 down-right, 5 down, 6
  // down-left, 7 left, 8 up-left.
  int direction;
  int32_t next;
  // Checked only when the state stays the same.
  float vx, vy;
  int facing;  // -1: unchanged
};

class HeroSwim : public ::testing::TestWithParam<SwimRow> {};

TEST_P(HeroSwim, SteersByDirection) {
  const SwimRow& row = GetParam();
  PoolWorld w;
  w.hero->x = 400.0f;
  w.hero->y = 450.0f;
  // vx starts at 0.75, so the rows show which moves keep the old vx (swimming straight up or down)
  // and which set it.
  w.hero->vx = 0.75f;
  w.hero->facing = 1;
  w.Handle(row.state, row.direction);
  EXPECT_EQ(w.hero->state, row.next);
  if (row.next == row.state) {
    EXPECT_EQ(w.hero->vx, row.vx);
    EXPECT_EQ(w.hero->vy, row.vy);
  }
  // In the water the hero counts as airborne in every row.
  EXPECT_TRUE(w.hero->airborne);
  if (row.facing >= 0) {
    EXPECT_EQ(w.hero->facing, row.facing);
  }
}

// Speeds are 1.5 with no key, 3 straight ahead and 2.4 on each axis for a diagonal; a key pointing
// elsewhere changes the state, and then the speeds go unchecked.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeroSwim,
    ::testing::Values(SwimRow{"LeftIdle", PS_SWIM_LEFT, 0, PS_SWIM_LEFT, -1.5f, 0.0f, 0},
                      SwimRow{"LeftUp", PS_SWIM_LEFT, 1, PS_SWIM_UP, 0, 0, 0},
                      SwimRow{"LeftTurnsRight", PS_SWIM_LEFT, 3, PS_SWIM_RIGHT, 0, 0, 0},
                      SwimRow{"LeftDown", PS_SWIM_LEFT, 5, PS_SWIM_DOWN, 0, 0, 0},
                      SwimRow{"LeftDownLeft", PS_SWIM_LEFT, 6, PS_SWIM_LEFT, -2.4f, 2.4f, 0},
                      SwimRow{"LeftFast", PS_SWIM_LEFT, 7, PS_SWIM_LEFT, -3.0f, 0.0f, 0},
                      SwimRow{"LeftUpLeft", PS_SWIM_LEFT, 8, PS_SWIM_LEFT, -2.4f, -2.4f, 0},
                      SwimRow{"RightIdle", PS_SWIM_RIGHT, 0, PS_SWIM_RIGHT, 1.5f, 0.0f, 1},
                      SwimRow{"RightUpRight", PS_SWIM_RIGHT, 2, PS_SWIM_RIGHT, 2.4f, -2.4f, 1},
                      SwimRow{"RightFast", PS_SWIM_RIGHT, 3, PS_SWIM_RIGHT, 3.0f, 0.0f, 1},
                      SwimRow{"RightDownRight", PS_SWIM_RIGHT, 4, PS_SWIM_RIGHT, 2.4f, 2.4f, 1},
                      SwimRow{"RightTurnsLeft", PS_SWIM_RIGHT, 6, PS_SWIM_LEFT, 0, 0, 1},
                      SwimRow{"RightUp", PS_SWIM_RIGHT, 1, PS_SWIM_UP, 0, 0, 1},
                      SwimRow{"UpIdleKeepsVx", PS_SWIM_UP, 0, PS_SWIM_UP, 0.75f, -1.5f, -1},
                      SwimRow{"UpFast", PS_SWIM_UP, 1, PS_SWIM_UP, 0.75f, -3.0f, -1},
                      SwimRow{"UpRight", PS_SWIM_UP, 2, PS_SWIM_UP, 2.4f, -2.4f, -1},
                      SwimRow{"UpLeft", PS_SWIM_UP, 8, PS_SWIM_UP, -2.4f, -2.4f, -1},
                      SwimRow{"UpTurnsRight", PS_SWIM_UP, 3, PS_SWIM_RIGHT, 0, 0, -1},
                      SwimRow{"UpTurnsDown", PS_SWIM_UP, 4, PS_SWIM_DOWN, 0, 0, -1},
                      SwimRow{"UpTurnsLeft", PS_SWIM_UP, 7, PS_SWIM_LEFT, 0, 0, -1},
                      SwimRow{"DownIdle", PS_SWIM_DOWN, 0, PS_SWIM_DOWN, 0.75f, 1.5f, -1},
                      SwimRow{"DownTurnsUp", PS_SWIM_DOWN, 8, PS_SWIM_UP, 0, 0, -1},
                      SwimRow{"DownRight", PS_SWIM_DOWN, 4, PS_SWIM_DOWN, 2.4f, 2.4f, -1},
                      SwimRow{"DownFast", PS_SWIM_DOWN, 5, PS_SWIM_DOWN, 0.75f, 3.0f, -1},
                      SwimRow{"DownLeft", PS_SWIM_DOWN, 6, PS_SWIM_DOWN, -2.4f, 2.4f, -1},
                      SwimRow{"DownTurnsLeft", PS_SWIM_DOWN, 7, PS_SWIM_LEFT, 0, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// SetState at update 20 makes update 36 the 16th in the state; with left held, update 37 enters
// the state anew at stateTicks 1.
TEST(HeroWater, AStrokeStartsAgainAtItsAnimationsEndWhileTheDirectionIsHeld) {
  PoolWorld w;
  w.hero->x = 400.0f;
  w.hero->y = 450.0f;
  w.hero->SetState(PS_SWIM_LEFT);
  w.keys = {{PB_LEFT, 21, 60}};
  w.RunTo(60);
  // Four frames of four ticks, then the state again.
  EXPECT_EQ(w.snaps[36].stateTicks, 16);
  EXPECT_EQ(w.snaps[37].stateTicks, 1);
  EXPECT_EQ(w.hero->state, PS_SWIM_LEFT);
}

TEST(HeroWater, ScrewsSpinFastThenSlowAndReturnToSwimming) {
  struct Row {
    int32_t swim, screw;
    float vx, vy;  // the fast speed
    int bubble;
  } rows[] = {{PS_SWIM_LEFT, PS_SCREW_LEFT, -6.0f, 0.0f, 23},
              {PS_SWIM_RIGHT, PS_SCREW_RIGHT, 6.0f, 0.0f, 23},
              {PS_SWIM_UP, PS_SCREW_UP, 0.0f, -6.0f, 24},
              {PS_SWIM_DOWN, PS_SCREW_DOWN, 0.0f, 6.0f, 24}};
  for (const Row& row : rows) {
    PoolWorld w;
    w.hero->x = 400.0f;
    w.hero->y = 450.0f;
    // B pressed in a swim turns it into the matching screw.
    w.Handle(row.swim, 0, BS_PRESSED);
    ASSERT_EQ(w.hero->state, row.screw);
    w.pad.state[PB_B] = BS_UP;
    const size_t actors = w.ActorMark();
    // The first screw update moves at 6 along the swim's direction and makes one bubble: 23 for
    // left and right, 24 for up and down.
    w.hero->HandleState(row.screw);
    EXPECT_EQ(w.hero->vx, row.vx);
    EXPECT_EQ(w.hero->vy, row.vy);
    EXPECT_EQ(w.PartsSince(actors), std::vector<int>{row.bubble}) << "a bubble on every fifth tick";
    // From frame 4 the screw slows to a third, from 6 to 2.
    w.hero->frame = 4;
    w.hero->stateTicks = 1;
    w.hero->HandleState(row.screw);
    EXPECT_EQ(w.hero->vx, row.vx / 3.0f);
    EXPECT_EQ(w.hero->vy, row.vy / 3.0f);
    // Once the animation is done, the screw returns to the swim it came from.
    w.hero->animDone = 1;
    w.hero->HandleState(row.screw);
    EXPECT_EQ(w.hero->state, row.swim);
  }
}

// BS_UP reads as 0 in the check below. A leap with A held goes at vy -10 and one without it at -6;
// both make the splash parts without the walk's dust.
TEST(HeroWater, SwimmingUpToTheLineLeapsOutHigherWithA) {
  for (int aState : {BS_UP, BS_HELD}) {
    PoolWorld w;
    w.hero->x = 400.0f;
    w.hero->y = 329.0f;
    w.pad.state[PB_A] = aState;
    w.hero->SetState(PS_SWIM_UP);
    const size_t actors = w.ActorMark();
    w.hero->HandleState(PS_SWIM_UP);
    EXPECT_EQ(w.hero->state, PS_LEAP);
    EXPECT_EQ(w.hero->vy, aState ? -10.0f : -6.0f);
    EXPECT_EQ(w.PartsSince(actors), (std::vector<int>{27, 13, 25, 25, 25}));
  }
  // The leap needs the feet above y 330: 329 leaps, while 330 stays in the water.
  PoolWorld w;
  w.hero->x = 400.0f;
  w.hero->y = 330.0f;
  w.hero->SetState(PS_SWIM_UP);
  w.hero->HandleState(PS_SWIM_UP);
  EXPECT_EQ(w.hero->state, PS_SWIM_UP) << "at the line itself it stays in";
}

// Starting just left of the pool edge at x 256 and swimming left at the surface, the hero leaps
// and lands on the bank between y 319 and 320.
TEST(HeroWater, ALeapLandsOnTheBank) {
  PoolWorld w;
  w.hero->x = 250.0f;
  w.hero->y = 329.0f;
  w.hero->SetState(PS_SWIM_LEFT);
  w.keys = {{PB_LEFT, 21, 40}};
  const int landed = w.StepUntil([&] { return w.hero->state == PS_STAND; }, 100);
  EXPECT_NE(landed, 0);
  EXPECT_NE(w.FirstIn(PS_LEAP), 0);
  EXPECT_LT(w.hero->x, 256.0f);
  EXPECT_GE(w.hero->y, 319.0f);
  EXPECT_LT(w.hero->y, 320.0f);
}

// The slide: the preamble by slope type, then the step by direction.
struct SlideRow {
  const char* name;
  int32_t state;
  int facing;
  int direction;
  uint8_t slope;  // collision type 15 px under the feet
  float vxBefore;
  float vxAfter;
  int32_t next;
};

class HeroSlide : public ::testing::TestWithParam<SlideRow> {};

TEST_P(HeroSlide, PushesBrakesAndFollowsTheSlope) {
  const SlideRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  // Cell (3, 10), x 96..128 and y 320..352, is the ground under the feet at x 100; its type sets
  // the slope.
  w.SetCell(3, 10, kMaskFull, row.slope);
  w.hero->x = 100.0f;
  w.hero->y = 319.5f;
  w.hero->facing = w.hero->mirrored = row.facing;
  w.hero->SetState(row.state);
  w.hero->vx = row.vxBefore;
  w.pad.direction = row.direction;
  w.hero->HandleState(row.state);
  EXPECT_FLOAT_EQ(w.hero->vx, row.vxAfter);
  EXPECT_EQ(w.hero->state, row.next);
}

// Worked: a slope adds 0.2 downhill and takes 0.05 uphill, so -3 becomes -3.2 or -2.95 facing
// left. For that facing type 6 is downhill, and for the right facing it is type 7. On flat ground
// a speed against the facing drops to 0, and 12 is the limit. A push adds 0.25 and a brake takes
// 0.25. The forward key pushes, the backward key brakes, and a diagonal (2) does neither.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeroSlide,
    ::testing::Values(
        SlideRow{"LeftDownhill", PS_SLIDE, 0, 0, 6, -3.0f, -3.2f, PS_SLIDE},
        SlideRow{"LeftUphill", PS_SLIDE, 0, 0, 7, -3.0f, -2.95f, PS_SLIDE},
        SlideRow{"LeftNeverRight", PS_SLIDE, 0, 0, 1, 2.0f, 0.0f, PS_SLIDE},
        SlideRow{"LeftLimit", PS_SLIDE, 0, 0, 1, -20.0f, -12.0f, PS_SLIDE},
        SlideRow{"RightDownhill", PS_SLIDE, 1, 0, 7, 3.0f, 3.2f, PS_SLIDE},
        SlideRow{"RightUphill", PS_SLIDE, 1, 0, 6, 3.0f, 2.95f, PS_SLIDE},
        SlideRow{"RightNeverLeft", PS_SLIDE, 1, 0, 1, -2.0f, 0.0f, PS_SLIDE},
        SlideRow{"LeftPushStarts", PS_SLIDE, 0, 7, 1, -3.0f, -3.0f, PS_SLIDE_PUSH},
        SlideRow{"LeftBrakeStarts", PS_SLIDE, 0, 3, 1, -3.0f, -3.0f, PS_SLIDE_BRAKE},
        SlideRow{"RightPushStarts", PS_SLIDE, 1, 3, 1, 3.0f, 3.0f, PS_SLIDE_PUSH},
        SlideRow{"DiagonalIsNeither", PS_SLIDE, 1, 2, 1, 3.0f, 3.0f, PS_SLIDE},
        SlideRow{"LeftPushing", PS_SLIDE_PUSH, 0, 7, 1, -3.0f, -3.25f, PS_SLIDE_PUSH},
        SlideRow{"LeftPushLetGo", PS_SLIDE_PUSH, 0, 0, 1, -3.0f, -3.25f, PS_SLIDE},
        SlideRow{"RightPushToBrake", PS_SLIDE_PUSH, 1, 7, 1, 3.0f, 3.25f, PS_SLIDE_BRAKE},
        SlideRow{"LeftBraking", PS_SLIDE_BRAKE, 0, 3, 1, -3.0f, -2.75f, PS_SLIDE_BRAKE},
        SlideRow{"LeftBrakeForward", PS_SLIDE_BRAKE, 0, 7, 1, -3.0f, -2.75f, PS_SLIDE},
        SlideRow{"RightBraking", PS_SLIDE_BRAKE, 1, 7, 1, 3.0f, 2.75f, PS_SLIDE_BRAKE},
        SlideRow{"RightBrakeToPush", PS_SLIDE_BRAKE, 1, 3, 1, 3.0f, 2.75f, PS_SLIDE_PUSH},
        SlideRow{"RightBrakeLetGo", PS_SLIDE_BRAKE, 1, 0, 1, 3.0f, 2.75f, PS_SLIDE}),
    [](const auto& info) { return std::string(info.param.name); });

// Right held against a left-facing slide keeps it braking, and each update starts the brake again
// at stateTicks 1. When left comes on at 31, that update is back in the slide and update 32
// pushes.
TEST(HeroSlide, BrakingAgainstALeftSlideRestartsItsAnimationEveryTick) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->facing = w.hero->mirrored = 0;
  w.hero->SetState(PS_SLIDE);
  w.hero->vx = -3.0f;
  w.keys = {{PB_RIGHT, 21, 30}, {PB_LEFT, 31, 33}};
  w.RunTo(30);
  for (int n = 21; n <= 30; ++n) {
    EXPECT_EQ(w.snaps[n].state, PS_SLIDE_BRAKE) << n;
    EXPECT_EQ(w.snaps[n].stateTicks, 1) << n;
  }
  w.RunTo(32);
  EXPECT_EQ(w.snaps[31].state, PS_SLIDE);
  EXPECT_EQ(w.snaps[32].state, PS_SLIDE_PUSH);
}

TEST(HeroSlide, AFastSlideSpraysAndASlideNeverEndsByItself) {
  // With earth_friction 0 and the skate event, a slide at 5 px keeps its speed and state for 40
  // updates, making part 27 on update 21 and again on 26.
  HeroWorld w(HeroSettings{{"earth_friction", "0"}});
  w.RunTo(20);
  w.hero->OnEvent(nullptr, EV_SKATE, 1, 0, 0);
  w.hero->vx = 5.0f;
  w.RunTo(60);
  EXPECT_EQ(w.FirstPart(27, 21), 21);
  EXPECT_EQ(w.FirstPart(27, 22), 26);
  EXPECT_EQ(w.hero->state, PS_SLIDE);
  EXPECT_EQ(w.hero->vx, 5.0f);
  // With the default friction, a slow slide of -2 runs down to 0 yet stays PS_SLIDE and never
  // sprays.
  HeroWorld slow;
  slow.RunTo(20);
  slow.hero->OnEvent(nullptr, EV_SKATE, 0, 0, 0);
  slow.hero->vx = -2.0f;
  slow.RunTo(200);
  EXPECT_EQ(slow.hero->state, PS_SLIDE) << "also at a standstill";
  EXPECT_EQ(slow.hero->vx, 0.0f);
  EXPECT_EQ(slow.FirstPart(27), 0);
}

// The slide jump: at least 6 up, doubled up a slope, halved down it, 20 at most.
struct SlideJumpRow {
  const char* name;
  int facing;
  float vx;
  uint8_t slope;
  float vy;
};

class HeroSlideJump : public ::testing::TestWithParam<SlideJumpRow> {};

TEST_P(HeroSlideJump, JumpsBySpeedAndSlope) {
  const SlideJumpRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  w.SetCell(3, 10, kMaskFull, row.slope);
  w.hero->facing = w.hero->mirrored = row.facing;
  w.hero->SetState(PS_SLIDE);
  w.hero->vx = row.vx;
  // A pressed while sliding jumps at once, airborne, with ohyes.wav as the only sound.
  w.pad.state[PB_A] = BS_PRESSED;
  const size_t mark = HeroWorld::SoundMark();
  w.hero->HandleState(PS_SLIDE);
  EXPECT_EQ(w.hero->state, PS_SLIDE_JUMP);
  EXPECT_EQ(w.hero->vy, row.vy);
  EXPECT_TRUE(w.hero->airborne);
  EXPECT_EQ(w.SoundsSince(mark), std::vector<std::string>{"ohyes.wav"});
}

// Worked: the size of the speed is cut to a whole number, raised to at least 6, doubled uphill or
// halved downhill, and capped at 20. So 2.5 gives 6 and 8.9 gives 8. Facing right, 8 up a type 6
// slope gives 7.95, then 7, then 14; 8 down gives 8.2, then 8, then 4. Facing left, -12 up gives
// 11.95, then 11, then 22, capped at 20; -3 down gives 3.2, then 3, raised to 6 and halved to 3.
INSTANTIATE_TEST_SUITE_P(Rows, HeroSlideJump,
                         // The preamble's slope push comes first: 8 - 0.05 up a slope jumps as 7.
                         ::testing::Values(SlideJumpRow{"Slow", 1, 2.5f, 1, -6.0f},
                                           SlideJumpRow{"Fast", 1, 8.9f, 1, -8.0f},
                                           SlideJumpRow{"RightUpASlope", 1, 8.0f, 6, -14.0f},
                                           SlideJumpRow{"RightDownASlope", 1, 8.0f, 7, -4.0f},
                                           SlideJumpRow{"LeftUpASlope", 0, -12.0f, 7, -20.0f},
                                           SlideJumpRow{"LeftDownASlope", 0, -3.0f, 6, -3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A slide jump from a 4 px slide passes through PS_SLIDE_FALL and lands back in PS_SLIDE, not in
// PS_STAND.
TEST(HeroSlide, ASlideJumpFallsAndSlidesOnWhereItLands) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->OnEvent(nullptr, EV_SKATE, 1, 0, 0);
  w.hero->vx = 4.0f;
  w.keys = {{PB_A, 21, 21}};
  w.RunTo(21);
  EXPECT_EQ(w.hero->state, PS_SLIDE_JUMP);
  const int falling = w.StepUntil([&] { return w.hero->state == PS_SLIDE_FALL; }, 50);
  EXPECT_NE(falling, 0);
  const int landed = w.StepUntil([&] { return w.hero->state == PS_SLIDE; }, 50);
  EXPECT_NE(landed, 0);
  EXPECT_FALSE(w.hero->airborne);
}

}  // namespace

// The hero on the demo data's practice course "010202", started directly and
// steered by the keyboard (Ctrl is A, the arrows the directions): the start,
// the walk and the jumps tick for tick as on the test stage, F3, the harmful
// ground, the dive, the leap and the doors on the course's route, and a death
// on the deadly ground that costs one life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/tview_2d.h"
#include "engine/host/host.h"
#include "engine/res/spr.h"
#include "game/actors/base/actor_event.h"
#include "game/actors/base/part.h"
#include "game/actors/shots/player_bullet.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/hero_numbers.h"
#include "tests/fixtures/demo_stage.h"
#include "tools/mkdata/practice_course.h"
#include "tools/mkdata/routes.h"

namespace {

constexpr int32_t kCourse = 2;  // "010202"

// What one update left: n = the update's number, from 1.
struct CourseSnap {
  int32_t state;
  float x, y, vy;
  bool airborne;
  std::vector<int> parts;  // kinds raised during the update
};

class CourseRun : public DemoStage {
 public:
  CourseRun() {
    Open(Input::kKeys);
    EnterStage(kCourse);
  }
  // Runs updates up to number n (1-based), logging each.
  void RunTo(int n) {
    while (static_cast<int>(log.size()) < n) {
      Play();
      CourseSnap s{player->state, player->x, player->y, player->vy, player->airborne, {}};
      for (CActor* a : context->Actors()) {
        const CPart* part = dynamic_cast<const CPart*>(a);
        if (part && part->stateTicks == 1) s.parts.push_back(KindOf(*part));
      }
      log.push_back(s);
      const C2dView* view = dynamic_cast<const C2dView*>(frame_->view);
      scrollAt.push_back(view ? view->scrollX : -1);
    }
  }
  const CourseSnap& At(int n) const { return log[static_cast<size_t>(n - 1)]; }
  int FirstIn(int32_t s, int from = 1) const {
    for (int n = from; n <= static_cast<int>(log.size()); ++n)
      if (At(n).state == s) return n;
    return 0;
  }
  int KindOf(const CPart& part) const {
    for (int k = 0; k < kPartKindCount; ++k)
      if (part.spr == frame_->GetRes(PartKindTable[k].sprName) && part.action == PartKindTable[k].action) return k;
    return -1;
  }
  void HoldRoute(mkdata::RouteKind kind) {
    Hold(mkdata::FindRoute("010202", kind)->keys);
  }
  std::vector<CourseSnap> log;
  std::vector<int32_t> scrollAt;  // the view's scroll x after each update
};

TEST(HeroCourse, TheHeroSettlesOnTheCourseAsOnTheTestStage) {
  CourseRun run;
  run.RunTo(20);
  EXPECT_EQ(run.At(1).state, PS_FALL);
  EXPECT_TRUE(run.At(9).airborne);
  EXPECT_FALSE(run.At(10).airborne);
  EXPECT_EQ(run.At(10).y, 319.5f);
  EXPECT_EQ(run.FirstIn(PS_LAND), 11);
  EXPECT_EQ(run.At(11).parts, std::vector<int>{5});
  EXPECT_EQ(run.FirstIn(PS_STAND, 2), 19);
}

TEST(HeroCourse, RightWalksAndSlowsToAStop) {
  CourseRun run;
  run.Hold({{host::kVkRight, 40, 70}});  // updates 41..70
  run.RunTo(80);
  const float start = run.At(40).x;
  EXPECT_EQ(run.FirstIn(PS_WALK), 42);
  EXPECT_EQ(run.At(70).x - start, 117.5f);
  EXPECT_EQ(run.At(54).parts, std::vector<int>{4});
  EXPECT_EQ(run.At(66).parts, std::vector<int>{4});
  EXPECT_EQ(run.At(78).parts, std::vector<int>{4});
  EXPECT_EQ(run.FirstIn(PS_STAND, 42), 78);
  EXPECT_EQ(run.At(78).x - start, 131.5f);
}

class HeroCourseJump : public ::testing::TestWithParam<HeroJumpRow> {};

TEST_P(HeroCourseJump, CtrlJumpsAsOnTheTestStage) {
  const HeroJumpRow& row = GetParam();
  CourseRun run;
  run.Hold({{host::kVkControl, 29, row.aLast}});  // updates 30..aLast
  run.RunTo(100);
  EXPECT_EQ(run.FirstIn(PS_TAKEOFF), 30);
  EXPECT_EQ(run.FirstIn(PS_RISE), row.riseUpdate);
  EXPECT_EQ(run.At(row.riseUpdate).y, 319.5f + row.riseSpeed);
  float apex = 1000.0f;
  int apexAt = 0;
  for (int n = 1; n <= 100; ++n)
    if (run.At(n).y < apex) {
      apex = run.At(n).y;
      apexAt = n;
    }
  EXPECT_EQ(apex, row.apexY);
  EXPECT_EQ(apexAt, row.apexUpdate);
  EXPECT_EQ(run.At(100).y, row.landedY);
  EXPECT_EQ(run.At(100).state, PS_STAND);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroCourseJump, ::testing::ValuesIn(kJumpRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroCourse, AHeldJumpFallsFrom57LandsOn77AndStandsOn86) {
  CourseRun run;
  run.Hold({{host::kVkControl, 29, 200}});
  run.RunTo(90);
  EXPECT_EQ(run.FirstIn(PS_FALL, 31), 57);
  EXPECT_TRUE(run.At(76).airborne);
  EXPECT_FALSE(run.At(77).airborne);
  EXPECT_EQ(run.FirstIn(PS_STAND, 31), 86);
}

TEST(HeroCourse, WithF3ACtrlPressedAgainTenPollsLaterIsNoTakeOff) {
  CourseRun run;
  fakehost::KeyAt(0, host::kVkF3, true);
  // Ctrl on update 30 (a plain press) and again on update 40, inside the
  // double-press window: state 4, which is no take-off.
  run.Hold({{host::kVkControl, 29, 30}, {host::kVkControl, 39, 40}});
  run.RunTo(40);
  EXPECT_EQ(MainKeyPad->state[PB_A], BS_PRESSED_AGAIN);
  run.RunTo(45);
  EXPECT_EQ(run.FirstIn(PS_TAKEOFF, 33), 0);
  EXPECT_EQ(run.FirstIn(PS_RISE), 32);
}

// Alt is button B: with the fire power and a star coin it starts the fire
// attack, whose shots fly; Down crouches.
TEST(HeroCourse, AltStartsThePowersAttackAndDownCrouches) {
  CourseRun run;
  run.RunTo(20);
  run.player->power = 1;
  GameState.starCoins = 1;
  run.Hold({{host::kVkAlt, 40, 41}, {host::kVkDown, 100, 110}});
  run.RunTo(40);
  const int32_t coins = GameState.starCoins;  // the course's hopping stars may have added some
  run.RunTo(41);
  EXPECT_EQ(run.At(41).state, PS_FIRE_ATTACK);
  EXPECT_EQ(GameState.starCoins, coins - 1) << "the attack costs a star coin";
  int shots = 0;
  while (static_cast<int>(run.log.size()) < 99) {
    run.RunTo(static_cast<int>(run.log.size()) + 1);
    for (CActor* a : run.context->Actors()) shots += dynamic_cast<CPlayerBullet*>(a) ? 1 : 0;
  }
  EXPECT_GT(shots, 0);
  EXPECT_EQ(run.At(99).state, PS_STAND);
  run.RunTo(110);
  EXPECT_EQ(run.FirstIn(PS_CROUCH_DOWN, 100), 101);
  EXPECT_NE(run.FirstIn(PS_CROUCH, 101), 0);
}

// A hit after update 40: the knock-back's numbers as on the test stage.
class HeroCourseHit : public ::testing::TestWithParam<HeroHitRow> {};

TEST_P(HeroCourseHit, KnocksBackAsOnTheTestStage) {
  const HeroHitRow& row = GetParam();
  CourseRun run;
  run.RunTo(40);
  CPart sender;
  sender.x = run.player->x + row.senderDx;
  sender.y = run.player->y;
  run.player->OnEvent(&sender, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(run.player->state, PS_KNOCKBACK);
  EXPECT_EQ(run.player->x, row.xAfterHit);
  run.RunTo(66);
  for (int n = 41; n <= 43; ++n) EXPECT_EQ(run.At(n).x, row.xAfterHit) << n;
  EXPECT_TRUE(run.At(64).airborne);
  EXPECT_FALSE(run.At(65).airborne);
  EXPECT_EQ(run.At(65).x, row.xLanded);
  EXPECT_EQ(run.At(65).y, 319.0f);
  EXPECT_EQ(run.FirstIn(PS_STAND, 41), 66);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroCourseHit, ::testing::ValuesIn(kHitRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroCourse, HarmfulGroundKnocksTheWalkingHeroBackToTheRight) {
  CourseRun run;
  run.Hold({{host::kVkRight, 0, 400}});
  const int hit = run.RunUntil([&] { return run.player->state == PS_KNOCKBACK; }, 300);
  ASSERT_NE(hit, 0);
  EXPECT_EQ(run.player->hp, 4);
  EXPECT_EQ(run.player->knockDir, 2);
  EXPECT_GE(run.player->x, static_cast<float>(mkdata::course::Col(mkdata::course::kHarmFirst)) + 13.0f);
}

TEST(HeroCourse, TheRouteDivesIntoThePoolLeapsOutAndGoesThroughBothDoors) {
  CourseRun run;
  run.HoldRoute(mkdata::RouteKind::Main);
  run.RunTo(700);
  const int dive = run.FirstIn(PS_DIVE);
  ASSERT_NE(dive, 0);
  EXPECT_GE(run.At(dive).x, static_cast<float>(mkdata::course::Col(mkdata::course::kPoolFirst)));
  // Off the bank the walk's 15-px follow-down takes the hero under the water
  // line at once: its next step falls (with the walk's dust) and dives.
  EXPECT_EQ(run.At(dive).parts, (std::vector<int>{4, 27, 13, 25, 25, 25}));
  EXPECT_EQ(run.FirstIn(PS_SWIM_DOWN, dive), dive + 16);
  const int leap = run.FirstIn(PS_LEAP, dive);
  ASSERT_NE(leap, 0);
  EXPECT_EQ(run.At(leap).vy, -10.0f + 0.5f) << "Ctrl is down: the high leap";
  const int door = run.FirstIn(PS_DOOR, leap);
  ASSERT_NE(door, 0);
  // The door walk ends with the hero and the camera in the room.
  const int inside = run.FirstIn(PS_STAND, door);
  EXPECT_EQ(run.At(inside).x, static_cast<float>(mkdata::course::kRoomArrivalX));
  EXPECT_EQ(run.At(inside).y, 319.0f);
  const int outDoor = run.FirstIn(PS_DOOR, inside);
  ASSERT_NE(outDoor, 0);
  const int outside = run.FirstIn(PS_STAND, outDoor);
  EXPECT_EQ(run.At(outside).x, static_cast<float>(mkdata::course::kOutsideX));
  // The camera jumped with the hero on that update.
  EXPECT_EQ(run.scrollAt[static_cast<size_t>(outside - 1)], mkdata::course::kOutsideX - 320 - 100)
      << "facing right, the camera looks ahead";
}

TEST(HeroCourse, TheDeadlyGroundKillsAndTheDeathCostsOneLife) {
  for (int32_t lives : {3, 1}) {
    CourseRun run;
    GameState.lives = lives;
    run.HoldRoute(mkdata::RouteKind::Fall);
    const int died = run.RunUntil([&] { return run.player->state == PS_DIE; }, 400);
    ASSERT_NE(died, 0);
    EXPECT_GE(run.player->x, static_cast<float>(mkdata::course::Col(mkdata::course::kDeadlyFirst)));
    // The game-over screen keeps the actors running: still one life only.
    run.RunUntil([] { return false; }, died + 400);
    EXPECT_EQ(GameState.lives, lives - 1);
    if (lives > 1) {
      EXPECT_EQ(DemoStage::NextFrame(), "theme1");
    } else {
      EXPECT_EQ(run.frame_->mode, SM_GAME_OVER);
    }
  }
}

}  // namespace

namespace {

// "010203": the skate starts the slide, the slopes speed it up to 12 px a
// tick, the cliff's fall passes 20 px a tick, and the slide carries the hero
// into the exit.
TEST(HeroSlideRun, TheSkateSlidesTheHeroDownTheSlopesAndOffTheCliffToTheExit) {
  DemoStage run;
  run.Open(DemoStage::Input::kKeys);
  run.EnterStage(3);
  run.Hold(mkdata::FindRoute("010203", mkdata::RouteKind::Main)->keys);
  bool slid = false, fast = false, fellFast = false;
  const int32_t done = run.RunUntil(
      [&] {
        slid = slid || IsSlideState(run.player->state);
        fast = fast || run.player->vx >= 12.0f;
        fellFast = fellFast || run.player->vy > 20.0f;
        return !DemoStage::NextFrame().empty();
      },
      300);
  EXPECT_NE(done, 0);
  EXPECT_TRUE(slid);
  EXPECT_TRUE(fast);
  EXPECT_TRUE(fellFast);
  EXPECT_EQ(DemoStage::NextFrame(), "0102c");
}

}  // namespace

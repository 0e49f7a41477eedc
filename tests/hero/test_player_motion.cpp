// The hero's body on the ground and in the air: the start of a stage, walking,
// jumping with and without F3, knock-backs, walls, ceilings, drops and the
// ground types, tick for tick.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/host/host.h"
#include "tests/fixtures/hero_numbers.h"
#include "tests/fixtures/hero_world.h"

namespace {

// The default world puts the hero at the stage's start, x 100 and y 300, in PS_STAND. From update
// 1 it falls and stays airborne through update 9. It touches the ground on update 10 at y 319.5,
// 19.5 px below the start. One update later it enters PS_LAND with the step sound and part 5, and
// eight updates after that, on 19, it stands again.
TEST(HeroMotion, StartsFromTheStageSettingsAndSettlesOnTheGround) {
  HeroWorld w;
  EXPECT_EQ(w.hero->x, 100.0f);
  EXPECT_EQ(w.hero->y, 300.0f);
  EXPECT_EQ(w.hero->hp, 5);
  EXPECT_EQ(w.hero->facing, 1);
  EXPECT_EQ(w.hero->mirrored, 1);
  EXPECT_EQ(w.hero->depth, 2.0f);
  EXPECT_EQ(w.hero->width, 25.0f);
  EXPECT_EQ(w.hero->height, 40.0f);
  EXPECT_EQ(w.hero->state, PS_STAND);
  // RunTo keeps one snapshot per update, so snaps[n] is the hero after update n, and the checks
  // can look back at any tick.
  w.RunTo(20);
  EXPECT_EQ(w.snaps[1].state, PS_FALL);
  EXPECT_TRUE(w.snaps[9].airborne);
  EXPECT_FALSE(w.snaps[10].airborne);
  EXPECT_EQ(w.snaps[10].y, 319.5f);
  EXPECT_EQ(w.FirstIn(PS_LAND), 11);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[11].sounds, "step.wav"));
  EXPECT_EQ(w.snaps[11].parts, std::vector<int>{5});
  // The search starts at update 2, after the fall has begun, so only the stand reached by landing
  // counts; FirstIn gives 0 when no update matches.
  EXPECT_EQ(w.FirstIn(PS_STAND, 2), 19);
  EXPECT_EQ(w.snaps[20].y, 319.5f);
}

TEST(HeroMotion, MissingStartSettingsStartAtZero) {
  // A value that is empty and one that is not a number both give 0, so the hero starts at the
  // origin rather than at 100, 300.
  HeroWorld w(HeroSettings{{"playerx", ""}, {"playery", "abc"}});
  EXPECT_EQ(w.hero->x, 0.0f);
  EXPECT_EQ(w.hero->y, 0.0f);
}

TEST(HeroMotion, AStageTakesTheHeroPowerAndAHeroWithoutPadStandsStill) {
  GameState.heroPower = 3;
  HeroWorld w;
  EXPECT_EQ(w.hero->power, 0) << "the world resets progress before the hero is made";
  // GameState outlives the world's construction, which cleared it, so the power is set again and a
  // second Init copies it into the hero.
  GameState.heroPower = 3;
  w.hero->Init();
  EXPECT_EQ(w.hero->power, 3);
  // With no controller the hero reads no pad: after its first landing it neither walks nor leaves
  // x 100 within 40 updates.
  w.hero->controller = nullptr;
  w.RunTo(40);
  EXPECT_EQ(w.hero->state, PS_STAND);
  EXPECT_EQ(w.hero->x, 100.0f);
}

TEST(HeroMotion, WalksRightAndSlowsToAStop) {
  HeroWorld w;
  // Each key row gives a button with the first and last update it is held, here right from update
  // 41 through 70.
  w.keys = {{PB_RIGHT, 41, 70}};
  w.RunTo(80);
  const float start = w.snaps[40].x;
  // Update 41, the first with the key down, still stands; the walk shows from 42.
  EXPECT_EQ(w.snaps[41].state, PS_STAND);
  EXPECT_EQ(w.FirstIn(PS_WALK), 42);
  // Over the 30 updates from 40 to 70 the hero covers 117.5 px.
  EXPECT_EQ(w.snaps[70].x - start, 117.5f);
  // Each of these updates, 12 apart across the walk and its slowdown, adds exactly one part,
  // number 4.
  for (int n : {54, 66, 78}) EXPECT_EQ(w.snaps[n].parts, std::vector<int>{4}) << n;
  EXPECT_EQ(w.FirstPart(4), 54);
  EXPECT_EQ(w.FirstPart(4, 55), 66);
  EXPECT_EQ(w.FirstPart(4, 67), 78);
  // After the key is let go on 70, the hero goes 14 px further (131.5 less 117.5) and stands on
  // update 78, still facing right.
  EXPECT_EQ(w.FirstIn(PS_STAND, 42), 78);
  EXPECT_EQ(w.snaps[78].x - start, 131.5f);
  EXPECT_EQ(w.hero->facing, 1);
}

TEST(HeroMotion, WalksLeftFacingLeft) {
  HeroWorld w;
  // Ten updates of left, 21 through 30, turn both facing and mirrored to 0 and carry the hero more
  // than 30 px left of its start.
  w.keys = {{PB_LEFT, 21, 30}};
  w.RunTo(40);
  EXPECT_EQ(w.hero->facing, 0);
  EXPECT_EQ(w.hero->mirrored, 0);
  EXPECT_LT(w.hero->x, 100.0f - 30.0f);
}

// Each HeroJumpRow gives how long A is held (aLast), the expected first rise update and its speed,
// the apex height and update, and the landing y.
class HeroJump : public ::testing::TestWithParam<HeroJumpRow> {};

TEST_P(HeroJump, RisesToItsApexAndLands) {
  const HeroJumpRow& row = GetParam();
  HeroWorld w;
  // A goes down on update 30 and stays down through row.aLast, so the rows differ in how long the
  // jump is held.
  w.keys = {{PB_A, 30, row.aLast}};
  w.RunTo(30);
  // Unlike the walk, the take-off shows on the very update of the press, together with the jump
  // sound.
  EXPECT_EQ(w.snaps[30].state, PS_TAKEOFF);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[30].sounds, "jump.wav"));
  w.RunTo(row.riseUpdate);
  EXPECT_EQ(w.snaps[row.riseUpdate - 1].state, PS_TAKEOFF);
  EXPECT_EQ(w.snaps[row.riseUpdate].state, PS_RISE);
  // The take-off keeps the feet at 319.5; the rise's first update moves them by row.riseSpeed.
  EXPECT_EQ(w.snaps[row.riseUpdate - 1].y, 319.5f);
  EXPECT_EQ(w.snaps[row.riseUpdate].y, 319.5f + row.riseSpeed);
  w.RunTo(200);
  // The apex is the smallest y over all 200 updates; the strict < keeps the first update that
  // reaches it, which is the one row.apexUpdate names.
  float apex = 1000.0f;
  int apexAt = 0;
  for (int n = 1; n <= 200; ++n)
    if (w.snaps[n].y < apex) {
      apex = w.snaps[n].y;
      apexAt = n;
    }
  EXPECT_EQ(apex, row.apexY);
  EXPECT_EQ(apexAt, row.apexUpdate);
  EXPECT_EQ(w.hero->y, row.landedY);
  EXPECT_EQ(w.hero->state, PS_STAND);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroJump, ::testing::ValuesIn(kJumpRows),
                         [](const auto& info) { return std::string(info.param.name); });

// With A held to update 200, the hero falls from 57 and touches the ground on 77. It shows PS_LAND
// on 78 and stands on 86: the same one-update gap before the land, and the same eight updates
// after it, as at the stage's start.
TEST(HeroMotion, AHeldJumpFallsFrom57AndStandsOn86) {
  HeroWorld w;
  w.keys = {{PB_A, 30, 200}};
  w.RunTo(90);
  EXPECT_EQ(w.FirstIn(PS_FALL, 31), 57);
  EXPECT_TRUE(w.snaps[76].airborne);
  EXPECT_FALSE(w.snaps[77].airborne);
  EXPECT_EQ(w.FirstIn(PS_LAND, 31), 78);
  EXPECT_EQ(w.FirstIn(PS_STAND, 31), 86);
}

TEST(HeroMotion, AirControlStopsAtOnceWithoutADirection) {
  HeroWorld w;
  // A is only tapped (30..31) while right is held to 40, so update 40 is still in the rise and
  // update 41 has no direction.
  w.keys = {{PB_A, 30, 31}, {PB_RIGHT, 30, 40}};
  w.RunTo(40);
  EXPECT_EQ(w.snaps[40].state, PS_RISE);
  EXPECT_EQ(w.hero->vx, 3.5f) << "4 less the air friction";
  w.Step();
  // In the air, the horizontal speed drops to 0 on the first update without a direction, where on
  // the ground it ebbs away over several updates.
  EXPECT_EQ(w.hero->vx, 0.0f);
}

TEST(HeroMotion, F3LetsTheHeroFlyFastAndJumpAgainOnAPlainPressOnly) {
  HeroWorld w;
  // F3 goes down at update 0 through fakehost, before any jump.
  fakehost::KeyAt(0, host::kVkF3, true);
  // A at 30..31, then A again at 41 (a press inside the double-press window:
  // state 4), then at 60 (a plain press again).
  w.keys = {{PB_A, 30, 31}, {PB_RIGHT, 34, 80}, {PB_A, 41, 41}, {PB_A, 60, 60}};
  w.RunTo(59);
  // By update 59 A is up again, and no take-off came between 34 and 59, so the press on 41 did not
  // jump.
  EXPECT_EQ(w.pad.state[PB_A], BS_UP);
  EXPECT_EQ(w.FirstIn(PS_TAKEOFF, 34), 0) << "a press again is no take-off";
  EXPECT_GT(w.hero->vx, 4.0f);
  EXPECT_EQ(w.hero->vx, 15.5f) << "16 less the air friction";
  // Update 60 brings a plain press: a new take-off with the jump sound, and the flight speed is
  // dropped to 0.
  w.Step();
  EXPECT_EQ(w.pad.state[PB_A], BS_PRESSED);
  EXPECT_EQ(w.hero->state, PS_TAKEOFF);
  EXPECT_EQ(w.hero->vx, 0.0f) << "the take-off stops the flight";
  EXPECT_TRUE(HeroWorld::Has(w.snaps[60].sounds, "jump.wav"));
  w.Step();
  EXPECT_EQ(w.hero->vy, 0.5f) << "the take-off holds vy at 0, in the air too";
}

// Each HeroHitRow places the monster senderDx px from the hero and gives the hero's x just after
// the hit and after its landing.
class HeroKnockBack : public ::testing::TestWithParam<HeroHitRow> {};

TEST_P(HeroKnockBack, JumpsBackAndStandsAgain) {
  const HeroHitRow& row = GetParam();
  HeroWorld w;
  w.RunTo(40);
  // The monster stands on the hero's ground, so each row can give it a different side or distance.
  TestMonster* monster = w.AddMonster(w.hero->x + row.senderDx, 319.5f);
  // SoundMark returns a position in the sound log, so SoundsSince gives only the sounds of this
  // hit.
  const size_t mark = HeroWorld::SoundMark();
  // A 1-point hit takes hp from 5 to 4, moves the hero at once to row.xAfterHit, freezes it for 3
  // updates and keeps it safe from hits for 100.
  w.hero->OnEvent(monster, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(w.hero->state, PS_KNOCKBACK);
  EXPECT_EQ(w.hero->x, row.xAfterHit);
  EXPECT_EQ(w.hero->hp, 4);
  EXPECT_EQ(w.hero->freeze, 3);
  EXPECT_EQ(w.hero->safe, 100);
  EXPECT_EQ(w.SoundsSince(mark), std::vector<std::string>{"zibbohit.wav"});
  // During the three frozen updates, 41 to 43, neither x nor y moves.
  w.RunTo(43);
  for (int n = 41; n <= 43; ++n) {
    EXPECT_EQ(w.snaps[n].x, row.xAfterHit) << n;
    EXPECT_EQ(w.snaps[n].y, 319.5f) << n;
  }
  // StepUntil steps until the condition holds and returns that update: 65, with the feet at 319.0
  // rather than the 319.5 of the stage's first landing.
  const int landed = w.StepUntil([&] { return !w.hero->airborne; });
  EXPECT_EQ(landed, 65);
  EXPECT_EQ(w.hero->x, row.xLanded);
  EXPECT_EQ(w.hero->y, 319.0f);
  // The knock-back ends in PS_STAND on the very next update, 66, with the step sound.
  w.Step();
  EXPECT_EQ(w.updates, 66);
  EXPECT_EQ(w.hero->state, PS_STAND);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[66].sounds, "step.wav"));
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroKnockBack, ::testing::ValuesIn(kHitRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Hits are judged against stateTicks, which the test sets by hand: at 5 the hit is dropped, at 6
// it is taken. The monster at x 150, right of the hero, gives a knockDir of -2.
TEST(HeroMotion, AHitInTheFirstSixTicksOfAStateIsIgnored) {
  HeroWorld w;
  w.RunTo(40);
  TestMonster* monster = w.AddMonster(150.0f, 319.5f);
  w.hero->stateTicks = 5;
  w.hero->OnEvent(monster, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(w.hero->state, PS_STAND);
  EXPECT_EQ(w.hero->hp, 5);
  w.hero->stateTicks = 6;
  w.hero->OnEvent(monster, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(w.hero->state, PS_KNOCKBACK);
  EXPECT_EQ(w.hero->hp, 4);
  EXPECT_EQ(w.hero->knockDir, -2);
  // Safe for 100 ticks: the next hit is ignored.
  w.hero->stateTicks = 50;
  w.hero->OnEvent(monster, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(w.hero->hp, 4);
}

TEST(HeroMotion, TheLastHitPointKillsAndTheDeadIsNotHitAgain) {
  HeroWorld w;
  w.RunTo(40);
  // With hp 1, a 3-point hit stops at 0, not -2; the death also clears the power of 3 and makes
  // one part 7.
  w.hero->hp = 1;
  w.hero->power = 3;
  TestMonster* monster = w.AddMonster(150.0f, 319.5f);
  // ActorMark marks the actor list so that PartsSince counts only the parts made by this hit.
  const size_t actors = w.ActorMark();
  w.hero->OnEvent(monster, EV_DAMAGE, 3, 0, 0);
  EXPECT_EQ(w.hero->hp, 0);
  EXPECT_EQ(w.hero->state, PS_DIE);
  EXPECT_EQ(w.hero->power, 0);
  EXPECT_EQ(w.PartsSince(actors), (std::vector<int>{7}));
  // With safe cleared and stateTicks past 6, only the death state is left to refuse the hit; a hit
  // that was taken would change stateTicks from 10.
  w.hero->safe = 0;
  w.hero->stateTicks = 10;
  w.hero->OnEvent(monster, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(w.hero->stateTicks, 10) << "the dying hero is not hit again";
}

// Cells are 32 px here: column 5 starts at x 160, and rows 0..9 lie above the ground at 320.
TEST(HeroMotion, WallsStopTheHeroAndCeilingsEndTheRise) {
  HeroWorld w;
  w.RunTo(20);
  // A wall of type 2 two cells to the right, above the ground.
  for (int cy = 0; cy < 10; ++cy) w.SetCell(5, cy, kMaskFull, 2);
  w.keys = {{PB_RIGHT, 21, 80}};
  w.RunTo(80);
  // The hero stops with its right edge (x + 12.5, half of the 25 px width) between 156 and 160,
  // short of the wall, so HitWallRight no longer reports it.
  EXPECT_FALSE(w.hero->HitWallRight());
  EXPECT_LT(w.hero->x + 12.5f, 160.0f);
  EXPECT_GT(w.hero->x + 12.5f, 156.0f);
  // A ceiling 48 px above the feet: the jump ends there.
  w.keys.clear();
  w.RunTo(100);
  // Row 7 spans y 224..256 over columns 0..4, where the hero stands by the wall.
  for (int cx = 0; cx < 5; ++cx) w.SetCell(cx, 7, kMaskFull, 2);
  w.keys = {{PB_A, 101, 140}};
  w.RunTo(160);
  float top = 1000.0f;
  for (int n = 101; n <= 160; ++n) top = std::min(top, w.snaps[n].y);
  // The head (y less the 40 px height) stops between 255 and 257, at the ceiling's lower edge of
  // 256, and the hero then comes back down to 319.5.
  EXPECT_GE(top - 40.0f, 255.0f);
  EXPECT_LT(top - 40.0f, 257.0f);
  EXPECT_EQ(w.hero->y, 319.5f);
}

TEST(HeroMotion, TheHeroFollowsDropsUpTo14PixelsAndFallsFromHigherOnes) {
  HeroWorld w;
  w.RunTo(20);
  // Columns 5..6 (x 160..224) and then 7..8 (x 224..288) lower the ground, first to 330 and then
  // to 350.
  w.Ground(5, 6, 330, 1);   // 10 px lower
  w.Ground(7, 8, 350, 1);   // 20 px lower still
  w.keys = {{PB_RIGHT, 21, 200}};
  bool fellFromFirst = false, fellFromSecond = false;
  // Each of the 80 updates notes whether the hero is airborne over either step; only the second, a
  // 20 px drop, should make it fall.
  for (int i = 0; i < 80; ++i) {
    w.Step();
    if (w.hero->x >= 160.0f && w.hero->x < 224.0f && w.hero->airborne) fellFromFirst = true;
    if (w.hero->x >= 224.0f && w.hero->x < 288.0f && w.hero->airborne) fellFromSecond = true;
  }
  EXPECT_FALSE(fellFromFirst) << "a 10-pixel drop is followed on the ground";
  EXPECT_TRUE(fellFromSecond) << "a 20-pixel drop is a fall";
}

}  // namespace

// The walk and the jump of the star-coin hero and the jump-game hero, side by
// side: the jump power by the ticks A is held, where the jump sound plays,
// the landing, the walk's pushes and top speed, and which of the two falls
// off a ledge while standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/star_jump_probe.h"

namespace {

struct HeroRow {
  const char* name;
  const char* frame;
  bool soundOnPress;    // "jump.wav" on the press, else when the take-off ends
  bool fallsOffLedges;
};

std::ostream& operator<<(std::ostream& out, const HeroRow& row) { return out << row.name; }

const HeroRow kHeroes[] = {
    {"StarCoins", "mini3", true, false},
    {"JumpGame", "mini4", false, true},
};

class MiniJumper : public StarJumpProbe, public ::testing::WithParamInterface<HeroRow> {
 protected:
  // The game under its help box (nothing falls, the countdown stands), the
  // hero standing on its floor.
  C2dActor* StartHero() {
    Start(GetParam().frame);
    StepUntilStateChanges();
    C2dActor* hero = Hero();
    for (int n = 0; n < 100 && hero->state != JS_STAND; ++n) Step();
    Step(20);
    return hero;
  }
  C2dActor* Hero() const {
    if (CMiniFrame3* stars = Stars()) return stars->player.Get();
    return Jump()->player.Get();
  }
  int32_t JumpPower() const {
    if (CMiniFrame3* stars = Stars()) return stars->player->jumpPower;
    return Jump()->player->jumpPower;
  }
};

struct PowerCase {
  int heldTicks;  // A held after the press, before it comes up
  int32_t power;
};

TEST_P(MiniJumper, JumpPowerGrowsWhileAIsHeldForFiveTicks) {
  const HeroRow& row = GetParam();
  const PowerCase cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {20, 5}};
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(c.heldTicks);
    C2dActor* hero = StartHero();
    ASSERT_EQ(hero->state, JS_STAND);
    const size_t mark = SoundMark();
    Press(PB_A);
    Step();
    EXPECT_EQ(hero->state, JS_TAKE_OFF);
    EXPECT_EQ(hero->action, 4);
    EXPECT_EQ(SoundsSince(mark), row.soundOnPress ? std::vector<std::string>{"jump.wav"} : std::vector<std::string>{});
    Press(PB_A, BS_HELD);
    int ticks = 0;
    while (hero->state == JS_TAKE_OFF && ticks < 30) {
      if (ticks == c.heldTicks) Release();
      Step();
      ++ticks;
    }
    Release();
    EXPECT_EQ(ticks, std::min(c.heldTicks, 5) + 1);
    EXPECT_EQ(hero->state, JS_RISE);
    EXPECT_EQ(JumpPower(), c.power);
    // The rise's speed, after this tick's gravity.
    EXPECT_FLOAT_EQ(hero->vy, -5.0f - static_cast<float>(c.power) + 0.5f);
    EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"jump.wav"});
    // Up, down and on its feet again.
    const size_t landing = SoundMark();
    int n = 0;
    while (hero->state != JS_LAND && n < 200) {
      Step();
      ++n;
    }
    EXPECT_EQ(SoundsSince(landing), std::vector<std::string>{"step.wav"});
    EXPECT_EQ(hero->action, 7);
    n = 0;
    while (hero->state != JS_STAND && n < 50) {
      Step();
      ++n;
    }
    EXPECT_EQ(hero->state, JS_STAND);
    EXPECT_FALSE(hero->airborne);
  }
}

// Standing, the push is 2 and walking 1, up to 4; neither direction leaves
// the speed to friction; left turns the hero round.
TEST_P(MiniJumper, TheWalkPushesUpToFour) {
  C2dActor* hero = StartHero();
  pad.direction = PD_RIGHT;
  Step();
  EXPECT_EQ(hero->state, JS_STAND);
  EXPECT_FLOAT_EQ(hero->vx, 2.0f - 0.5f);  // the push, then the floor's friction
  Step();
  EXPECT_EQ(hero->state, JS_WALK);
  EXPECT_EQ(hero->action, 3);
  float top = 0.0f;
  for (int i = 0; i < 20; ++i) {
    Step();
    top = std::max(top, hero->vx + 0.5f);
  }
  EXPECT_FLOAT_EQ(top, 4.0f);
  EXPECT_EQ(hero->facing, 1);
  pad.direction = PD_LEFT;
  Step();
  EXPECT_EQ(hero->facing, 0);
  EXPECT_EQ(hero->mirrored, 0);
  Release();
  for (int i = 0; i < 20 && hero->state != JS_STAND; ++i) Step();
  EXPECT_EQ(hero->state, JS_STAND);
  EXPECT_FLOAT_EQ(hero->vx, 0.0f);
}

// With the ground gone, only the jump game's hero turns to its fall.
TEST_P(MiniJumper, StandingInTheAirFallsOnlyInTheJumpGame) {
  const HeroRow& row = GetParam();
  C2dActor* hero = StartHero();
  hero->y -= 100.0f;
  hero->airborne = true;
  Step();
  EXPECT_EQ(hero->state, row.fallsOffLedges ? JS_FALL : JS_STAND);
  int n = 0;
  while (hero->airborne && n < 100) {
    Step();
    ++n;
  }
  // The next tick sees the ground; a standing hero lands without a landing.
  Step();
  EXPECT_EQ(hero->state, row.fallsOffLedges ? JS_LAND : JS_STAND);
}

INSTANTIATE_TEST_SUITE_P(Heroes, MiniJumper, ::testing::ValuesIn(kHeroes),
                         [](const ::testing::TestParamInfo<HeroRow>& info) { return std::string(info.param.name); });

}  // namespace

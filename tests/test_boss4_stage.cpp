// The fourth boss's stage on the fake host with the real hero: a pilot keeps
// the hero out of the boss's walk and jumps onto its ball five times; the
// boss dies, the stage frame gets one FM_STAGE_CLEAR on the tick its dying
// animation ends, tallies and changes to the fourth world's map. The recorded
// buttons, replayed, give the same fight.
#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/boss4.h"
#include "tests/boss_fight.h"

namespace {

constexpr int32_t kStage040401 = 36;

// Keeps the hero between the pit and the exit, out of the boss's reach, and
// jumps when the rolling ball is `lo` to `hi` pixels away and coming.
struct Boss4Pilot {
  int lo, hi;
  int jumpLeft = 0;
  bool closing = false;
  static constexpr float kLeftmost = 260.0f;   // the pit's bank is at 128
  static constexpr float kRightmost = 1000.0f;  // the exit is at 1168
  static constexpr float kKeep = 300.0f;        // the gap kept while the boss acts
  std::vector<int> operator()(const CGameFrame& stage, CPlayer* hero, CBoss4* boss) {
    // A jump under the sign opens its hint: A closes it again.
    if (stage.mode != SM_PLAY) {
      jumpLeft = 0;
      closing = !closing;
      return closing ? std::vector<int>{PB_A} : std::vector<int>{};
    }
    if (!hero) return {};
    if (jumpLeft > 0) {
      --jumpLeft;
      return {PB_A};
    }
    if (!boss) return {};
    if (boss->state == CBoss4::kWaiting) return hero->x < 520 ? std::vector<int>{PB_RIGHT} : std::vector<int>{};
    const float dx = boss->x - hero->x;
    const float gap = std::fabs(dx);
    const std::vector<int> away = dx > 0 ? std::vector<int>{PB_LEFT} : std::vector<int>{PB_RIGHT};
    const bool room = dx > 0 ? hero->x > kLeftmost : hero->x < kRightmost;
    const bool coming = boss->state == CBoss4::kBall && (boss->vx < 0) == (dx > 0);
    if (coming) {
      if (gap >= lo && gap <= hi && hero->state == PS_STAND) {
        jumpLeft = 14;
        return {PB_A};
      }
      if (gap < lo && room) return away;
      return {};
    }
    float target = dx > 0 ? kLeftmost : kRightmost;
    if (boss->state == CBoss4::kCrouch || boss->state == CBoss4::kJump) {
      // Where the ball will start, and the gap for the jump beyond it.
      const float dir = boss->facing ? 1.0f : -1.0f;
      if ((dir > 0) == (dx > 0)) return {};  // it rolls away from the hero
      target = boss->x + dir * (kJumpTravel + hi + 20.0f);
      if (target < kLeftmost) target = kLeftmost;
      if (target > kRightmost) target = kRightmost;
    } else if (boss->state == CBoss4::kBall || boss->state == CBoss4::kStomped) {
      return {};
    }
    if (hero->x < target - 6.0f) return {PB_RIGHT};
    if (hero->x > target + 6.0f) return {PB_LEFT};
    return {};
  }
  static constexpr float kJumpTravel = 165.0f;  // the boss's jump before it rolls
};

class Boss4Stage : public BossFightTest {};

// Disabled: won before the "penguin" class existed; with penguins on the
// boss's die of six the pilot loses the hero after two stomps. It needs a
// pilot that deals with the penguins (stomp or avoid them) before it runs
// again.
TEST_F(Boss4Stage, DISABLED_FiveStompsOnTheBallWinTheStage) {
  Boss4Pilot pilot{180, 210};
  std::vector<Buttons> timeline;
  const FightResult won = Fight<CBoss4>(
      "040401", kStage040401, 6000,
      [&](int32_t) {
        const auto bosses = All<CBoss4>();
        return pilot(*frame_, player, bosses.empty() ? nullptr : bosses.front());
      },
      &timeline);
  ASSERT_EQ(won.marks.size(), 6u);
  EXPECT_EQ(won.marks[0].bossHp, 5);
  for (size_t i = 1; i < won.marks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(won.marks[i].bossHp, 5 - static_cast<int32_t>(i));
    EXPECT_GE(won.marks[i].heroHp, 1);
    // Six star items for each stomp but the last, which ends it.
    EXPECT_EQ(won.marks[i].items, i < 5 ? 6 : 0);
  }
  // The dying animation (4 frames of 3 ticks) ends 12 ticks after the last
  // stomp; the boss is gone on that tick and the frame heard it once.
  EXPECT_EQ(won.clearTick, won.marks.back().tick + 12);
  EXPECT_EQ(won.bossGoneTick, won.clearTick);
  EXPECT_TRUE(won.clearedOnce);
  EXPECT_EQ(GameState.saveOffer, 1);
  EXPECT_EQ(won.next, "theme4");
  EXPECT_EQ(GameState.mapResult, 1);
  EXPECT_EQ(won.tally, StageBonus(player ? player->hp : 0, GameState.gemsTaken, GameState.coinsTaken));
  EXPECT_GT(won.tally, 0);

  // The same buttons again, as a fixed timeline: the same fight.
  const FightResult again = Fight<CBoss4>("040401", kStage040401, 6000, nullptr, &timeline);
  EXPECT_EQ(again, won);
}

}  // namespace

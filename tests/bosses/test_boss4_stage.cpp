// The fourth boss's stage on the fake host with the real hero: a pilot keeps
// the hero out of the boss's walk, over its penguins and their shots, and
// jumps onto its ball five times; the boss dies, the stage frame gets one FM_STAGE_CLEAR on the tick its dying
// animation ends, tallies and changes to the fourth world's map. The recorded
// buttons, replayed, give the same fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/actors/base/enemy.h"
#include "game/actors/bosses/boss4.h"
#include "game/actors/monsters/land/penguin_and_namoo.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/boss_fight.h"

namespace {

constexpr int32_t kStage040401 = 36;

// What the pilot sees of a penguin or a shot on the ground.
struct Hazard {
  float x, vx, width;
};

// Plays the fourth boss's room: keeps the hero far from the boss on his side
// of it, lands on its ball (steering in the air onto the place the ball will
// be when he comes down), jumps toward the penguins and the rolling shots
// that come at him so that they pass under him (or a penguin is stomped),
// and stands clear of the place where the boss will leave the water.
class Boss4Pilot {
 public:
  std::vector<int> operator()(const CGameFrame& stage, const CPlayer* hero, const CBoss4* boss,
                              const std::vector<Hazard>& hazards, float gravity) {
    std::vector<int> buttons = Choose(stage, hero, boss, hazards, gravity);
    // A new jump needs A up for a tick first.
    const bool a = std::find(buttons.begin(), buttons.end(), PB_A) != buttons.end();
    const bool grounded = hero && !InAir(hero->state);
    if (a && grounded && lastA_) {
      buttons.erase(std::find(buttons.begin(), buttons.end(), PB_A));
      plan_ = kNone;
    }
    lastA_ = std::find(buttons.begin(), buttons.end(), PB_A) != buttons.end();
    return buttons;
  }

 private:
  std::vector<int> Choose(const CGameFrame& stage, const CPlayer* hero, const CBoss4* boss,
                          const std::vector<Hazard>& hazards, float gravity) {
    // A jump under the sign opens its hint: A closes it again.
    if (stage.mode != SM_PLAY) {
      closing_ = !closing_;
      return closing_ ? std::vector<int>{PB_A} : std::vector<int>{};
    }
    const float bossVx = boss && lastBossX_ == lastBossX_ ? boss->x - lastBossX_ : 0.0f;
    lastBossX_ = boss ? boss->x : std::nanf("");
    if (!hero || !boss) return {};
    gravity_ = gravity;
    std::vector<int> buttons;
    const float touch = (boss->width + hero->width) * 0.5f + 4.0f;
    if (InAir(hero->state)) {
      // A full jump: A is held through the take-off.
      if (hero->state == PS_TAKEOFF) buttons.push_back(PB_A);
      float target = hero->x;
      if (plan_ == kStomp && boss->state == CBoss4::kBall) {
        const float ballTop = boss->y - boss->height;
        const float dx = boss->x - hero->x;
        if (hero->y > ballTop - 4.0f && hero->vy < 0.0f && std::fabs(dx) < touch + 24.0f) {
          // Still below its top on the way up: clear of it first.
          target = dx > 0 ? hero->x - 100.0f : hero->x + 100.0f;
        } else {
          target = BallX(boss->x, bossVx, TicksToLevel(hero->y, hero->vy, ballTop));
        }
        target = std::clamp(target, kPitBank, kBallStop);
      } else {
        // Over a hazard, or bounced off the ball: down on safe ground.
        if (plan_ == kHurdle) target = hurdleTo_;
        target = std::clamp(target, kLeftmost - 40.0f, kRightmost + 40.0f);
      }
      if (target > hero->x + 2.0f) buttons.push_back(PB_RIGHT);
      if (target < hero->x - 2.0f) buttons.push_back(PB_LEFT);
      return buttons;
    }
    plan_ = kNone;
    if (boss->state == CBoss4::kWaiting) return hero->x < 520 ? std::vector<int>{PB_RIGHT} : std::vector<int>{};
    // The ball: jump when the air steering can bring the hero down on it
    // before it stops, best when it will be right under him; after it when
    // it runs against the wall.
    if (boss->state == CBoss4::kBall) {
      const float ballTop = boss->y - boss->height;
      const int t = kTakeOff + TicksToLevel(hero->y, -kJumpSpeed, ballTop);
      const float meet = BallX(boss->x, bossVx, t);
      const float gap = std::fabs(boss->x - hero->x);
      const float reach = 4.0f * static_cast<float>(t - kTakeOff - 4);
      const float nearest = touch + kTakeOff * std::fabs(bossVx) + 10.0f;
      const bool coming = std::fabs(bossVx) > 0.5f && (bossVx > 0) == (hero->x > boss->x);
      const bool can = boss->stateTicks + t < 100 && meet > kPitBank && gap > nearest &&
                       std::fabs(meet - hero->x) <= reach;
      // Jump at once when it will be right under the hero, or when the next
      // tick would be too late.
      const float meetNext = meet + bossVx;
      const float gapNext = coming ? gap - std::fabs(bossVx) : gap;
      const bool canNext = boss->stateTicks + 1 + t < 100 && meetNext > kPitBank && gapNext > nearest &&
                           std::fabs(meetNext - hero->x) <= reach;
      if (can && (std::fabs(meet - hero->x) <= kWindow || !canNext)) {
        plan_ = kStomp;
        return {PB_A};
      }
      if (coming && !can) {
        if (boss->x < hero->x && hero->x < kRightmost) return {PB_RIGHT};
        if (boss->x > hero->x && hero->x > kLeftmost) return {PB_LEFT};
      }
      if (!coming && meet > kPitBank && boss->stateTicks < 80) {
        if (meet > hero->x + kWindow) return {PB_RIGHT};
        if (meet < hero->x - kWindow) return {PB_LEFT};
      }
      if (coming) return {};
    }
    // Penguins and shots that come at the hero: over them.
    for (const Hazard& h : hazards) {
      const float dx = h.x - hero->x;
      const float closing = dx > 0 ? -h.vx : h.vx;
      const float edge = std::fabs(dx) - (h.width + hero->width) * 0.5f;
      if (edge < 0.0f) continue;  // already touching: too late to jump
      if ((closing > 0.5f && edge < closing * kHurdleLead) || edge < kHurdleStill) {
        plan_ = kHurdle;
        hurdleTo_ = dx > 0 ? hero->x + 1000.0f : hero->x - 1000.0f;
        return {PB_A};
      }
    }
    // Otherwise: far from the boss.
    float spot;
    if (boss->state == CBoss4::kDive) {
      // Hidden, it swims after the hero: stand where it will not come up.
      spot = ClearOfTheLeapOut(*hero, *boss);
    } else {
      // It cannot be passed: stay on the hero's side of it.
      spot = hero->x < boss->x ? boss->x - kKeep : boss->x + kKeep;
    }
    if (spot < kLeftmost) spot = kLeftmost;
    if (spot > kRightmost) spot = kRightmost;
    if (hero->x < spot - 6.0f) return {PB_RIGHT};
    if (hero->x > spot + 6.0f) return {PB_LEFT};
    return {};
  }

  enum Plan { kNone, kStomp, kHurdle };
  static bool InAir(int32_t s) { return s == PS_TAKEOFF || s == PS_RISE || s == PS_FALL; }
  // Ticks until feet at `y` moving at `vy` come down through `level`.
  int TicksToLevel(float y, float vy, float level) const {
    int t = 0;
    while (t < 120 && !(vy > 0.0f && y >= level)) {
      y += vy;
      vy += gravity_;
      ++t;
    }
    return t;
  }
  // The place nearest the hero from which the boss, swimming after him as
  // it does, comes out of the water far enough away.
  static float ClearOfTheLeapOut(const CPlayer& hero, const CBoss4& boss) {
    const int left = 201 - boss.stateTicks;
    float best = hero.x;
    float bestCost = 1e9f;
    for (float spot = kLeftmost; spot <= kRightmost; spot += 10.0f) {
      float hx = hero.x, bx = boss.x;
      int facing = boss.facing;
      for (int i = 0; i < left; ++i) {
        hx += std::clamp(spot - hx, -4.0f, 4.0f);
        bx += facing ? 5.0f : -5.0f;
        if (std::fabs(bx - hx) >= 250.0f) facing = bx < hx ? 1 : 0;
      }
      const float cost = std::fabs(bx - hx) >= kExitClear ? std::fabs(spot - hero.x) : 1e6f - std::fabs(bx - hx);
      if (cost < bestCost) {
        bestCost = cost;
        best = spot;
      }
    }
    return best;
  }
  // Where the ball will be in `t` ticks: it stops at the right wall.
  static float BallX(float x, float vx, int t) {
    const float at = x + vx * static_cast<float>(t);
    return at > kBallStop ? kBallStop : at;
  }

  static constexpr int kTakeOff = 6;              // ticks before the hero leaves the ground
  static constexpr float kJumpSpeed = 11.0f;      // a full jump
  static constexpr float kWindow = 16.0f;         // near enough under the hero to jump at once
  static constexpr float kPitBank = 100.0f;       // short of it the ball falls into the pit
  static constexpr float kBallStop = 1213.0f;     // the ball against the right wall
  static constexpr float kHurdleLead = 12.0f;     // ticks of warning for a jump over a hazard
  static constexpr float kHurdleStill = 12.0f;    // a hazard standing still is jumped from this near
  static constexpr float kLeftmost = 200.0f;      // the pit's bank is at 128
  static constexpr float kRightmost = 1100.0f;    // the exit is at 1168
  static constexpr float kKeep = 420.0f;          // the gap kept while the boss acts
  static constexpr float kExitClear = 170.0f;     // how far from its leap out of the water

  Plan plan_ = kNone;
  float hurdleTo_ = 0.0f;
  float gravity_ = 0.0f;
  float lastBossX_ = std::nanf("");
  bool closing_ = false;
  bool lastA_ = false;
};

class Boss4Stage : public BossFightTest {
 protected:
  std::vector<Hazard> Hazards() const {
    std::vector<Hazard> hazards;
    for (const CPenguin* p : All<CPenguin>()) {
      if (p->state == ES_HURT || p->state == ES_STUNNED || p->state == ES_DIE || p->state == ES_GONE) continue;
      hazards.push_back({p->x, p->vx, p->width});
    }
    for (const CBullet* b : All<CBullet>())
      if (!b->airborne) hazards.push_back({b->x, b->vx, b->width});
    return hazards;
  }
};

TEST_F(Boss4Stage, FiveStompsOnTheBallWinTheStage) {
  Boss4Pilot pilot;
  std::vector<Buttons> timeline;
  std::vector<std::string> trace;
  const FightResult won = Fight<CBoss4>(
      "040401", kStage040401, 6000,
      [&](int32_t) {
        const auto bosses = All<CBoss4>();
        return pilot(*frame_, player, bosses.empty() ? nullptr : bosses.front(), Hazards(), context->stdGravity);
      },
      &timeline, &trace);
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
  ExpectStageWon(won, 12, "theme4");

  // The same buttons again, as a fixed timeline: the same fight, tick for tick.
  std::vector<std::string> traceAgain;
  const FightResult again = Fight<CBoss4>("040401", kStage040401, 6000, nullptr, &timeline, &traceAgain);
  EXPECT_EQ(again, won);
  ASSERT_EQ(traceAgain.size(), trace.size());
  for (size_t i = 0; i < trace.size(); ++i) ASSERT_EQ(traceAgain[i], trace[i]) << "tick " << i;
}

}  // namespace

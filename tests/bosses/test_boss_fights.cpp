// Each boss stage fought to the end by the real hero in its real stage frame,
// on the shared fight harness (tests/fixtures/boss_fight.h). A steering rule (per boss)
// plays the first run from what it sees each tick
// and its buttons are recorded; the second run replays that recording as a
// fixed timeline and must give the same trace, tick for tick. Both must win:
// the boss loses its hit points one hit at a time, its death sends one
// FM_STAGE_CLEAR, the tally adds the stage bonus and the frame changes to the
// world map with the stage cleared.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/actors/bosses/boss1.h"
#include "game/actors/bosses/boss2.h"
#include "game/actors/bosses/boss3.h"
#include "game/actors/monsters/land/bomb_enemies.h"
#include "game/actors/hero/player_state.h"
#include "game/actors/shots/throw_actor.h"
#include "tests/fixtures/boss_fight.h"
#include "tests/fixtures/throw_pilot.h"

namespace {

// The pad's buttons as the pilot's bits.
constexpr int kUp = ThrowPilot::kUp, kDown = ThrowPilot::kDown, kLeft = ThrowPilot::kLeft,
              kRight = ThrowPilot::kRight, kA = ThrowPilot::kA, kB = ThrowPilot::kB;

class BossFight : public BossFightTest {
 protected:
  // The buttons (a bit set of the pilot's) for this tick, from the tick and
  // the buttons of the tick before.
  using Rule = std::function<int(int tick, int previous)>;

  // The rule as a pilot: while a hint is open A closes it, and once the
  // stage is ending no button is pressed.
  Pilot Steered(const Rule& rule) {
    return [this, rule, previous = 0](int32_t tick) mutable {
      const int buttons = frame_->stageEnding       ? 0
                          : frame_->mode != SM_PLAY ? (previous & kA ? 0 : kA)
                                                    : rule(tick, previous);
      previous = buttons;
      return ThrowPilot::AsList(buttons);
    };
  }

  // The monsters the first two bosses bring are stomped with a low jump,
  // steered onto them at once, from 46 px whatever their speed.
  ThrowPilot pilot{.lead = 0.0f, .highJump = false};

  // The fight's end: one stage clear, the tally, the world map of its world
  // with the stage cleared.
  void ExpectWon(const FightResult& result, const char* worldMap) {
    EXPECT_GE(result.clearTick, 0);
    EXPECT_TRUE(result.clearedOnce);
    EXPECT_FALSE(frame_->running);
    EXPECT_EQ(result.next, worldMap);
    EXPECT_EQ(GameState.mapResult, 1);
    EXPECT_GT(result.tally, 0) << "the stage bonus";
  }

  // The stage won twice: by the rule, then by its recorded buttons as a
  // fixed timeline, which must give the same trace tick for tick. The boss's
  // hit points after each change are `hpSteps`; its death clears the stage
  // `deathTicks` ticks after the killing hit; each hit by a thrown monster
  // drops six star items (`itemsPerHit`).
  template <class Boss>
  void WinTwice(const std::string& stage, const Rule& rule, int limit, const std::vector<int32_t>& hpSteps,
                int deathTicks, int itemsPerHit, const char* worldMap) {
    const int32_t index = StageIndex(stage);
    ASSERT_GE(index, 0);
    std::vector<Buttons> timeline;
    std::vector<std::string> trace;
    const FightResult first = Fight<Boss>(stage, index, limit, Steered(rule), &timeline, &trace);
    std::vector<int32_t> hp;
    int32_t deathTick = -1;
    for (const FightMark& mark : first.marks) {
      hp.push_back(mark.bossHp);
      if (mark.bossHp <= 0 && deathTick < 0) deathTick = mark.tick;
    }
    EXPECT_EQ(hp, hpSteps);
    EXPECT_EQ(first.clearTick - deathTick, deathTicks);
    const int hits = static_cast<int>(hpSteps.size()) - 1;
    if (itemsPerHit == 0) {
      EXPECT_EQ(first.itemsDropped, 0);
    }
    EXPECT_GE(first.itemsDropped, hits * itemsPerHit);
    EXPECT_GT(first.heroHpAtClear, 0);
    ExpectWon(first, worldMap);

    TearDown();
    SetUp();
    std::vector<std::string> again;
    const FightResult replay = Fight<Boss>(stage, index, limit, nullptr, &timeline, &again);
    EXPECT_EQ(replay, first);
    ASSERT_EQ(again.size(), trace.size());
    for (size_t i = 0; i < trace.size(); ++i) ASSERT_EQ(again[i], trace[i]) << "tick " << i;
    ExpectWon(replay, worldMap);
  }
};

// The first boss: stomp a minion it throws, grab it, throw it back from
// outside the pen while the boss stands, three times.
class Boss1Fight : public BossFight {
 protected:
  // Its death animation: 12 frames of 5 ticks in the demo set.
  static constexpr int kBoss1DeathTicks = 60;
  int Steer(int tick, int previous) {
    const std::vector<CBoss1*> bosses = All<CBoss1>();
    const CBoss1* boss = bosses.empty() ? nullptr : bosses.front();
    const float hx = player->x;
    const int32_t hs = player->state;
    if (tick < 80 || (boss && boss->state == B1_WAIT)) return kRight;
    const CBoss1Jako* walker = nullptr;
    const CBoss1Jako* stunned = nullptr;
    for (const CBoss1Jako* m : All<CBoss1Jako>()) {
      const float d = std::fabs(m->x - hx);
      if (m->state == ES_HURT && !m->airborne && (!stunned || d < std::fabs(stunned->x - hx))) stunned = m;
      if ((m->state == BJ_WALK || m->state == BJ_LANDED) && m->x > 240 && m->x < 1120 &&
          (!walker || d < std::fabs(walker->x - hx)))
        walker = m;
    }
    int buttons = 0;
    if (walker && std::fabs(walker->x - hx) < 140 && hs != PS_THROW) {
      buttons |= pilot.StompOn(player, walker, previous);
    } else if (player->holding && boss) {
      const float dx = boss->x - hx;
      const bool still = (boss->state == B1_CHOOSE && boss->stateTicks < 75) || boss->state == B1_THROW_THREE ||
                         boss->state == B1_THROW_ONE || boss->state == B1_HURT || boss->state == B1_LAND;
      bool clear = true;
      for (const CBoss1Jako* m : All<CBoss1Jako>())
        if (m->state != ES_HELD && ((m->x > hx && m->x < boss->x) || (m->x < hx && m->x > boss->x))) clear = false;
      const float spot = std::min(690.0f, boss->x - 110.0f);
      if (std::fabs(hx - spot) > 8) {
        buttons |= ThrowPilot::Toward(player, spot, 8);
      } else if (still && clear && std::fabs(dx) < 170) {
        const bool facingBoss = (dx > 0) == (player->facing == 1);
        if (!facingBoss) buttons |= dx > 0 ? kRight : kLeft;
        else if ((hs == PS_HOLD_STAND || hs == PS_HOLD_WALK) && !(previous & kB)) buttons |= kB;
      }
    } else if (stunned && hs != PS_THROW) {
      buttons |= ThrowPilot::GrabAt(player, stunned->x, previous);
    } else if (!ThrowPilot::InAir(hs)) {
      buttons |= ThrowPilot::Toward(player, 640.0f, 6);
    }
    if (hx > 1100) buttons = (buttons & ~kRight) | kLeft;  // never into the exit
    return buttons;
  }
};

TEST_F(Boss1Fight, TheHeroThrowsItsMinionsBackUntilItDies) {
  WinTwice<CBoss1>("010601", [this](int tick, int previous) { return Steer(tick, previous); }, 6000, {3, 2, 1, 0},
                   kBoss1DeathTicks, 6, "theme1");
}

// The second boss: stomp a bomb, grab it, throw it from outside the pen;
// three bombs in flight take its five hit points (two each). Its death, like
// the third boss's, clears the stage on the update that finds more than 150
// ticks in it.
class Boss2Fight : public BossFight {
 protected:
  // A bomb is stomped whenever it moves, even in the air.
  static bool Moving(const CEnemy* b) {
    return b->state == ES_IDLE || b->state == ES_WALK || b->state == BS_PRIMED || b->state == BS_PRIMED_TURN ||
           b->state == ES_ATTACK;
  }
  Boss2Fight() { pilot.walks = Moving; }
  // Thrown from the spot, always to the right, into the pen.
  int Steer(int tick, int previous) {
    std::vector<CEnemy*> bombs;
    for (CBoom* b : All<CBoom>()) bombs.push_back(b);
    pilot.previous = previous;
    return pilot.Steer(player, bombs, kThrowSpot, kPen, true, kWaitSpot);
  }
  static constexpr float kThrowSpot = 560.0f;  // left of the pen's block
  static constexpr float kPen = 640.0f;        // the pen's block
  static constexpr float kWaitSpot = 300.0f;   // out of the boss's reach, near enough to call the bombs
};

TEST_F(Boss2Fight, TheHeroThrowsBombsUntilItDies) {
  WinTwice<CBoss2>("020601", [this](int tick, int previous) { return Steer(tick, previous); }, 8000,
                   {5, 3, 1, -1}, 151, 6, "theme2");
}

// The underwater boss: swim level with its body, hold 150 px from it, and
// screw into it while it does not blink, fifteen times.
class Boss3Fight : public BossFight {
 protected:
  int Steer(int tick, int previous) {
    const std::vector<CBoss3*> bosses = All<CBoss3>();
    if (bosses.empty()) return 0;
    const CBoss3* boss = bosses.front();
    const float hx = player->x;
    const float hy = player->y;
    const int32_t hs = player->state;
    if (IsScrewState(hs)) return 0;
    // Out from under a falling rock first.
    for (const CBoss3Rock* rock : All<CBoss3Rock>()) {
      const bool above = rock->y - rock->height < hy && rock->y > hy - 40.0f - 200.0f;
      if (above && std::fabs(rock->x - hx) < rock->width * 0.5f + 25.0f) return rock->x > hx ? kLeft : kRight;
    }
    const float side = hx < boss->x ? -1.0f : 1.0f;
    // Knocked back 240 px a hit, it is met before it can reach a wall.
    const float tx = side < 0 ? std::min(boss->x - kHold, kFront) : std::max(boss->x + kHold, 1920.0f - kFront);
    const float ty = boss->y - kAbove;
    const bool level = std::fabs(hy - ty) <= 12.0f;
    const bool sideways = hs == PS_SWIM_LEFT || hs == PS_SWIM_RIGHT;
    const bool facingBoss = (hs == PS_SWIM_RIGHT) == (side < 0);
    if (boss->blink == 0 && boss->state != B3_DIE && level && sideways && facingBoss &&
        std::fabs(hx - boss->x) <= kHold + 20.0f && !(previous & kB))
      return kB;
    if (!level) return hy > ty ? kUp : kDown;
    if (std::fabs(hx - tx) > 10.0f) return hx < tx ? kRight : kLeft;
    return side < 0 ? kRight : kLeft;  // face it, drifting closer
  }
  static constexpr float kHold = 150.0f;
  static constexpr float kAbove = 60.0f;
  static constexpr float kFront = 1200.0f;
};

TEST_F(Boss3Fight, TheHeroScrewsIntoItUntilItDies) {
  std::vector<int32_t> hits;
  for (int32_t hp = 15; hp >= 0; --hp) hits.push_back(hp);
  WinTwice<CBoss3>("030601", [this](int tick, int previous) { return Steer(tick, previous); }, 12000, hits, 151, 0,
                   "theme3");
}

}  // namespace

// Each boss stage fought to the end by the real hero in its real stage frame.
// A steering rule (per boss) plays the first run from what it sees each tick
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
#include <typeinfo>
#include <vector>

#include "engine/core/frame_manager.h"
#include "engine/core/random.h"
#include "game/actors/boss1.h"
#include "game/actors/boss2.h"
#include "game/actors/bomb_enemies.h"
#include "game/actors/player_state.h"
#include "game/actors/throw_actor.h"
#include "tests/demo_stage.h"

namespace {

enum Button : int { kLeft = 1 << PB_LEFT, kRight = 1 << PB_RIGHT, kA = 1 << PB_A, kB = 1 << PB_B };

bool OnGround(int32_t s) {
  return s == PS_STAND || s == PS_WALK || s == PS_LAND || s == PS_HOLD_STAND || s == PS_HOLD_WALK || s == PS_IDLE ||
         s == PS_IDLE2 || s == PS_HOLD_LAND;
}
bool InAir(int32_t s) {
  return s == PS_TAKEOFF || s == PS_RISE || s == PS_FALL || s == PS_HOLD_TAKEOFF || s == PS_HOLD_RISE ||
         s == PS_HOLD_FALL;
}

// What a fight gives: the boss's hit points after each change, the tick of
// the stage clear, and one line per tick.
struct FightLog {
  std::vector<int32_t> bossHp;
  int clearTick = -1;
  int heroHpAtClear = 0;
  std::vector<std::string> trace;
  std::vector<int> buttons;
};

class BossFight : public DemoStageTest {
 protected:
  using Rule = std::function<int(int tick, int previous)>;

  // Plays the stage until the frame changes or `limit` ticks; the buttons
  // come from `rule` or, when it is empty, from `timeline`.
  template <class Boss>
  FightLog Fight(const std::string& stage, const Rule& rule, const std::vector<int>& timeline, int limit) {
    // Entered from the world map: the stage table's index is the current stage.
    for (int32_t i = 0; i < kStageCount; ++i)
      if (stage == StageTable[i].code) GameState.curStage = GameState.mapStage = i;
    EnterStage(stage);
    FightLog log;
    int previous = 0;
    int32_t lastHp = -1;
    for (int tick = 0; tick < limit && frame_->running; ++tick) {
      int buttons = 0;
      if (rule) buttons = frame_->stageEnding ? 0 : frame_->mode != SM_PLAY ? (previous & kA ? 0 : kA) : rule(tick, previous);
      else if (static_cast<size_t>(tick) < timeline.size()) buttons = timeline[static_cast<size_t>(tick)];
      log.buttons.push_back(buttons);
      previous = buttons;
      Press(buttons);
      if (!All<Boss>().empty()) {
        const int32_t hp = All<Boss>().front()->hp;
        if (hp != lastHp) log.bossHp.push_back(hp);
        lastHp = hp;
      }
      if (frame_->stageEnding && log.clearTick < 0) {
        log.clearTick = tick;
        log.heroHpAtClear = frame_->HeroHp();
      }
      log.trace.push_back(TraceLine());
    }
    return log;
  }

  void Press(int buttons) {
    std::vector<int> down;
    for (int b = 0; b < kPadButtons; ++b)
      if (buttons & (1 << b)) down.push_back(b);
    for (int b = 0; b < kPadButtons; ++b) pad_.raw[b] = 0;
    for (int b : down) pad_.raw[b] = 1;
    pad_.UpdateButtons();
    frame_->Update();
  }

  // The generator's state and every actor's class, state, place and hit points.
  std::string TraceLine() const {
    std::string line = std::to_string(RandomState());
    for (CActor* a : context->Actors()) {
      const CGameActor* actor = dynamic_cast<const CGameActor*>(a);
      if (!actor) continue;
      line += " " + std::string(typeid(*a).name()) + ":" + std::to_string(actor->state) + "@" +
              std::to_string(static_cast<int>(actor->x)) + "," + std::to_string(static_cast<int>(actor->y)) + "/" +
              std::to_string(actor->hp);
    }
    return line;
  }

  // Walks the hero toward x within `slack` pixels.
  int Toward(float x, float slack) const {
    if (player->x < x - slack) return kRight;
    if (player->x > x + slack) return kLeft;
    return 0;
  }

  // The fight's end: one stage clear, the tally, the world map of its world
  // with the stage cleared.
  void ExpectWon(const FightLog& log, const char* worldMap, int32_t scoreBefore) {
    EXPECT_GE(log.clearTick, 0);
    EXPECT_FALSE(frame_->running);
    EXPECT_EQ(TheFrameManager.Next(), worldMap);
    EXPECT_EQ(GameState.mapResult, 1);
    EXPECT_GT(GameState.score, scoreBefore) << "the stage bonus";
  }
};

// The first boss: stomp a minion it throws, grab it, throw it back from
// outside the pen while the boss stands, three times.
class Boss1Fight : public BossFight {
 protected:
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
      const float dx = walker->x - hx;
      if (InAir(hs)) {
        if (std::fabs(dx) > 4) buttons |= dx > 0 ? kRight : kLeft;
      } else if (std::fabs(dx) < 46 && !(previous & kA)) {
        buttons |= kA;
      }
    } else if (player->holding && boss) {
      const float dx = boss->x - hx;
      const bool still = (boss->state == B1_CHOOSE && boss->stateTicks < 75) || boss->state == B1_THROW_THREE ||
                         boss->state == B1_THROW_ONE || boss->state == B1_HURT || boss->state == B1_LAND;
      bool clear = true;
      for (const CBoss1Jako* m : All<CBoss1Jako>())
        if (m->state != ES_HELD && ((m->x > hx && m->x < boss->x) || (m->x < hx && m->x > boss->x))) clear = false;
      const float spot = std::min(690.0f, boss->x - 110.0f);
      if (std::fabs(hx - spot) > 8) {
        buttons |= Toward(spot, 8);
      } else if (still && clear && std::fabs(dx) < 170) {
        const bool facingBoss = (dx > 0) == (player->facing == 1);
        if (!facingBoss) buttons |= dx > 0 ? kRight : kLeft;
        else if ((hs == PS_HOLD_STAND || hs == PS_HOLD_WALK) && !(previous & kB)) buttons |= kB;
      }
    } else if (stunned && hs != PS_THROW) {
      if (InAir(hs)) {
        if (std::fabs(stunned->x - hx) < 40) buttons |= stunned->x > hx ? kLeft : kRight;
      } else {
        buttons |= Toward(stunned->x, 4);
        if (std::fabs(stunned->x - hx) < 10 && !(previous & kB)) buttons |= kB;
      }
    } else if (!InAir(hs)) {
      buttons |= Toward(640.0f, 6);
    }
    if (hx > 1100) buttons = (buttons & ~kRight) | kLeft;  // never into the exit
    return buttons;
  }
};

TEST_F(Boss1Fight, TheHeroThrowsItsMinionsBackUntilItDies) {
  GameState.lives = 3;
  const int32_t scoreBefore = GameState.score;
  const FightLog first =
      Fight<CBoss1>("010601", [this](int tick, int previous) { return Steer(tick, previous); }, {}, 6000);
  EXPECT_EQ(first.bossHp, std::vector<int32_t>({3, 2, 1, 0}));
  EXPECT_GT(first.heroHpAtClear, 0);
  ExpectWon(first, "theme1", scoreBefore);
  const std::vector<int> timeline = first.buttons;

  TearDown();
  SetUp();
  GameState.lives = 3;
  const FightLog replay = Fight<CBoss1>("010601", {}, timeline, 6000);
  EXPECT_EQ(replay.clearTick, first.clearTick);
  ASSERT_EQ(replay.trace.size(), first.trace.size());
  for (size_t i = 0; i < first.trace.size(); ++i) ASSERT_EQ(replay.trace[i], first.trace[i]) << "tick " << i;
  ExpectWon(replay, "theme1", scoreBefore);
}

// The second boss: stomp a bomb, grab it, throw it from outside the pen;
// three bombs in flight take its five hit points (two each).
class Boss2Fight : public BossFight {
 protected:
  int Steer(int tick, int previous) {
    const float hx = player->x;
    const int32_t hs = player->state;
    const CBoom* walker = nullptr;
    const CBoom* stunned = nullptr;
    for (const CBoom* b : All<CBoom>()) {
      const float d = std::fabs(b->x - hx);
      const bool down = b->state == ES_HURT || b->state == ES_STUNNED || b->state == ES_RECOVER;
      if (down && !b->airborne && (!stunned || d < std::fabs(stunned->x - hx))) stunned = b;
      const bool moving = b->state == ES_IDLE || b->state == ES_WALK || b->state == BS_PRIMED ||
                          b->state == BS_PRIMED_TURN || b->state == ES_ATTACK;
      if (moving && (!walker || d < std::fabs(walker->x - hx))) walker = b;
    }
    int buttons = 0;
    if (player->holding) {
      if (std::fabs(hx - kThrowSpot) > 6) {
        buttons |= Toward(kThrowSpot, 6);
      } else if (player->facing != 1) {
        buttons |= kRight;
      } else if ((hs == PS_HOLD_STAND || hs == PS_HOLD_WALK) && !(previous & kB)) {
        buttons |= kB;
      }
    } else if (walker && std::fabs(walker->x - hx) < 140 && hs != PS_THROW) {
      const float dx = walker->x - hx;
      if (InAir(hs)) {
        if (std::fabs(dx) > 4) buttons |= dx > 0 ? kRight : kLeft;
      } else if (std::fabs(dx) < 46 && !(previous & kA)) {
        buttons |= kA;
      }
    } else if (stunned && hs != PS_THROW) {
      if (InAir(hs)) {
        if (std::fabs(stunned->x - hx) < 40) buttons |= stunned->x > hx ? kLeft : kRight;
      } else {
        buttons |= Toward(stunned->x, 4);
        if (std::fabs(stunned->x - hx) < 10 && !(previous & kB)) buttons |= kB;
      }
    } else if (!InAir(hs)) {
      buttons |= Toward(kWaitSpot, 6);
    }
    return buttons;
  }
  static constexpr float kThrowSpot = 560.0f;  // left of the pen's block at x 640
  static constexpr float kWaitSpot = 300.0f;   // out of the boss's reach, near enough to call the bombs
};

TEST_F(Boss2Fight, TheHeroThrowsBombsUntilItDies) {
  GameState.lives = 3;
  const int32_t scoreBefore = GameState.score;
  const FightLog first =
      Fight<CBoss2>("020601", [this](int tick, int previous) { return Steer(tick, previous); }, {}, 8000);
  EXPECT_EQ(first.bossHp, std::vector<int32_t>({5, 3, 1, -1}));
  EXPECT_GT(first.heroHpAtClear, 0);
  ExpectWon(first, "theme2", scoreBefore);
  const std::vector<int> timeline = first.buttons;

  TearDown();
  SetUp();
  GameState.lives = 3;
  const FightLog replay = Fight<CBoss2>("020601", {}, timeline, 8000);
  EXPECT_EQ(replay.clearTick, first.clearTick);
  ASSERT_EQ(replay.trace.size(), first.trace.size());
  for (size_t i = 0; i < first.trace.size(); ++i) ASSERT_EQ(replay.trace[i], first.trace[i]) << "tick " << i;
  ExpectWon(replay, "theme2", scoreBefore);
}

}  // namespace

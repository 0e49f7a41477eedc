// A boss fight on its demo stage with the real hero: a small pilot reads the
// boss and the hero each tick and chooses the buttons; the buttons it chose
// are kept, so that a second run can replay them as a fixed timeline and must
// give the same trace. The trace holds each change of the boss's hit points
// with the tick, the hero's hit points and the items on the stage; a fight
// may also keep a line per tick of the generator and every actor, to be
// compared tick for tick.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/frame_manager.h"
#include "engine/core/random.h"
#include "game/actors/pickups.h"
#include "game/screens/game_frame.h"
#include "game/screens/progress.h"
#include "tests/demo_stage.h"

struct FightMark {
  int32_t tick;
  int32_t bossHp;
  int32_t heroHp;
  int32_t items;
  bool operator==(const FightMark&) const = default;
};

struct FightResult {
  std::vector<FightMark> marks;     // each change of the boss's hit points
  int32_t clearTick = -1;           // the tick the stage frame got FM_STAGE_CLEAR
  bool clearedOnce = true;          // the stage end was never restarted
  int32_t bossGoneTick = -1;        // the first tick without the boss
  std::string next;                 // the frame the stage changed to
  int32_t tally = 0;                // the bonus the stage end added to the score
  int32_t itemsDropped = 0;         // star items that appeared, counted as they came
  int32_t heroHpAtClear = 0;        // the hero's hit points on the clear tick
  bool operator==(const FightResult&) const = default;
};

class BossFightTest : public DemoStageTest {
 protected:
  using Buttons = std::vector<int>;
  // The pilot: the buttons for this tick, from what the test can see.
  using Pilot = std::function<Buttons(int32_t tick)>;

  // Plays `stage` (stage-table index `index`) until the stage frame changes
  // to another frame or `limit` ticks pass; with a pilot its buttons are
  // recorded into `timeline`, without one `timeline` is replayed. With
  // `trace`, a line per tick (TraceLine) is kept there.
  template <class Boss>
  FightResult Fight(const std::string& stage, int32_t index, int32_t limit, const Pilot& pilot,
                    std::vector<Buttons>* timeline, std::vector<std::string>* trace = nullptr) {
    ResetProgress();
    // Entered from the world map: the walker stands on the stage too.
    GameState.curStage = GameState.mapStage = index;
    TheFrameManager.Reset();
    EnterStage(stage);
    FightResult result;
    if (HasFatalFailure()) return result;
    int32_t lastHp = -1;
    size_t itemsBefore = 0;
    for (int32_t tick = 0; tick < limit; ++tick) {
      Buttons buttons;
      if (pilot) {
        buttons = pilot(tick);
        timeline->push_back(buttons);
      } else if (static_cast<size_t>(tick) < timeline->size()) {
        buttons = (*timeline)[static_cast<size_t>(tick)];
      }
      const int32_t endTimer = frame_->endTimer;
      const bool ending = frame_->stageEnding != 0;
      const int32_t score = GameState.score;
      Play(buttons);
      if (frame_->stageEnding && !ending) {
        result.clearTick = tick;
        result.heroHpAtClear = frame_->HeroHp();
      }
      if (ending && frame_->endTimer != endTimer + 1 && TheFrameManager.Next().empty()) result.clearedOnce = false;
      const size_t itemsNow = All<CItem>().size();
      if (itemsNow > itemsBefore) result.itemsDropped += static_cast<int32_t>(itemsNow - itemsBefore);
      itemsBefore = itemsNow;
      if (trace) trace->push_back(TraceLine());
      const std::vector<Boss*> bosses = All<Boss>();
      if (bosses.empty() && result.bossGoneTick < 0) result.bossGoneTick = tick;
      const int32_t hp = bosses.empty() ? lastHp : bosses.front()->hp;
      if (hp != lastHp) {
        result.marks.push_back({tick, hp, player ? player->hp : -1, static_cast<int32_t>(All<CItem>().size())});
        lastHp = hp;
      }
      if (!TheFrameManager.Next().empty()) {
        result.tally = GameState.score - score;
        break;
      }
    }
    result.next = TheFrameManager.Next();
    return result;
  }

  // The boss's hit points at each mark, in order.
  static std::vector<int32_t> BossHps(const FightResult& result) {
    std::vector<int32_t> hps;
    for (const FightMark& mark : result.marks) hps.push_back(mark.bossHp);
    return hps;
  }

  // The end of a won fight on a world's boss stage: the clear comes
  // `afterLastHit` ticks after the last change of the boss's hit points, the
  // boss is gone on that tick, the frame heard it once, the save offer stands,
  // the stage goes on to `next` with the map's result 1, and the tally is the
  // stage bonus for the hero it left.
  void ExpectStageWon(const FightResult& won, int32_t afterLastHit, const std::string& next) {
    ASSERT_FALSE(won.marks.empty());
    EXPECT_EQ(won.clearTick, won.marks.back().tick + afterLastHit);
    EXPECT_EQ(won.bossGoneTick, won.clearTick);
    EXPECT_TRUE(won.clearedOnce);
    EXPECT_EQ(GameState.saveOffer, 1);
    EXPECT_EQ(won.next, next);
    EXPECT_EQ(GameState.mapResult, 1);
    EXPECT_EQ(won.tally, StageBonus(player ? player->hp : 0, GameState.gemsTaken, GameState.coinsTaken));
    EXPECT_GT(won.tally, 0);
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
};

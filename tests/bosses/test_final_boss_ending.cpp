// The final boss's death in the whole game, in each of the programs: from the
// title a new game, the world map, the final boss's hall; a monster thrown
// into the boss with its last two hit points; 151 ticks of explosions; then
// no stage clear and no save question but the ending movie, the credits and
// the title, with the save offer withdrawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/bosses/boss6.h"
#include "game/actors/shots/throw_actor.h"
#include "game/actors/shots/throw_kind.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "game/screens/stage/game_frame.h"
#include "tests/fixtures/program_fixture.h"

namespace {

constexpr int32_t kStage050301 = 42;
// A press within 15 polls of the last one reads as a double press.
constexpr int kFreshPress = 20;

void Tap(int vk) { fakehost::HoldKey(vk, fakehost::Now(), fakehost::Now() + 40); }

CBoss6* RunningBoss() {
  if (!CurrentFrame || !CurrentFrame->GetContext()) return nullptr;
  for (CActor* actor : CurrentFrame->GetContext()->Actors())
    if (auto* boss = dynamic_cast<CBoss6*>(actor)) return boss;
  return nullptr;
}

class EndingRun {
 public:
  void Pump() {
    if (++passes == 4000) fakehost::CloseWindowAt(fakehost::Now());
    if (!CurrentFrame) return;
    const std::string name = CurrentFrame->GetName();
    if (frames.empty() || frames.back() != name) {
      frames.push_back(name);
      pass = 0;
    }
    ++pass;
    if (name == "vuqlogo" && pass == 2) Tap(host::kVkControl);
    if (name == "title" && pass == kFreshPress) {
      if (++titles == 1) {
        Tap(host::kVkControl);  // NEW GAME
      } else {
        fakehost::CloseWindowAt(fakehost::Now());
      }
    }
    if (name == "theme1" && pass == 1) GotoStage(kStage050301);
    if (name == "050301") Hall();
    if (name == "staff" && pass == 10) Tap(host::kVkEscape);
  }

  void Hall() {
    CBoss6* boss = RunningBoss();
    if (pass == 2 && boss) {
      // The last two hit points: a monster thrown into it.
      boss->hp = 2;
      CThrow* thrown = dynamic_cast<CThrow*>(CurrentFrame->GetContext()->CreateActor("throw"));
      if (thrown) thrown->Setup(boss->x, boss->y, 0, TK_FIRE);
      hitPass = pass;
    }
    if (hitPass > 0 && boss && pass == hitPass + 1) dyingState = boss->state;
    if (hitPass > 0 && boss) lastBossPass = pass;
    if (const auto* stage = dynamic_cast<const CGameFrame*>(CurrentFrame)) stageEnding |= stage->stageEnding;
    saveOfferInHall = GameState.saveOffer;
  }

  std::vector<std::string> frames;
  int passes = 0, pass = 0, titles = 0;
  int hitPass = 0, lastBossPass = 0;
  int32_t dyingState = -1;
  int32_t stageEnding = 0;
  int32_t saveOfferInHall = -1;
};

using FinalBossEnding = ProgramOnDemoData;

TEST_P(FinalBossEnding, DeathPlaysTheEndingThenCreditsThenTitle) {
  AddShortOpening();
  fakehost::AddMovie("ending.avi", ShortMovie());
  fakehost::AddMovie("ending8.avi", ShortMovie());
  EndingRun run;
  fakehost::SetPumpHook([&run] { run.Pump(); });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_EQ(run.frames, (std::vector<std::string>{"vuqlogo", "opening", "title", "theme1", "050301", "ending",
                                                  "staff", "title"}));
  EXPECT_EQ(run.dyingState, CBoss6::kDying);
  // The boss's last update is its AI's stateTicks 151, 152 passes after the
  // hit; the stage never ended by itself.
  EXPECT_EQ(run.lastBossPass, run.hitPass + 151);
  EXPECT_EQ(run.stageEnding, 0);
  EXPECT_EQ(run.saveOfferInHall, 0);
  EXPECT_EQ(GameState.saveOffer, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, FinalBossEnding, AllPrograms(), ProgramName);

}  // namespace

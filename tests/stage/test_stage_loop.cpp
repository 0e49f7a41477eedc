// The stage frame in its tick loop on the fake host: the stage end counted by
// updates and drawn pictures, and the birds' random draw that a late, undrawn
// picture skips.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/stage_frame_probe.h"

namespace {

class StageLoop : public StageFrameProbe {
 protected:
  // Runs the frame from its Init until it changes; the hook sees each pass.
  void Run(const std::function<void(int pass)>& hook) {
    int pass = 0;
    fakehost::SetPumpHook([&] { hook(++pass); });
    frame->Exit();
    TheFrameManager.RunFrames("stage");
    fakehost::SetPumpHook(nullptr);
    frame = nullptr;  // exited by the manager
  }
};

struct EndCase {
  const char* name;
  bool aHeld;
  int updates;
  std::vector<std::string> sounds;
};

class StageEndLoop : public StageLoop, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StageEndLoop, TheMapComesOnTheCountedUpdateWithEveryPictureDrawn) {
  const EndCase& c = GetParam();
  GameState.curStage = 18;
  CGameFrame* stage = frame;
  int clearPass = 0, changePass = 0;
  Run([&](int pass) {
    if (pass == 10) {
      stage->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
      clearPass = pass;
      if (c.aHeld) pad.state[PB_A] = BS_HELD;
    }
    if (changePass == 0 && TheFrameManager.Next() == "theme2") changePass = pass;
  });
  EXPECT_EQ(changePass - clearPass, c.updates);
  EXPECT_EQ(GameState.mapResult, 1);
  EXPECT_EQ(GameState.saveOffer, 1);
  EXPECT_EQ(probe::SoundsPlayed(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Runs, StageEndLoop,
                         ::testing::Values(EndCase{"AUp", false, 700, {"scor.wav", "scor.wav", "finscor.wav"}},
                                           EndCase{"AHeld", true, 234, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageLoop, BirdsSingOnTheDrawnPictureOfTick150Only) {
  GameState.curStage = 0;
  CGameFrame* stage = frame;
  Run([&](int) {
    if (stage->tickCount >= 200) TheFrameManager.ChangeFrame("theme1");
  });
  EXPECT_EQ(probe::SoundsPlayed(), std::vector<std::string>{"bird2.wav"});
  EXPECT_EQ(RandomState(), 2531011u);
}

TEST_F(StageLoop, ALatePictureAtTick150TakesNoRandomNumberAndPlaysNoBird) {
  GameState.curStage = 0;
  CGameFrame* stage = frame;
  Run([&](int) {
    if (stage->tickCount == 149) fakehost::Advance(40);  // the loop falls behind
    if (stage->tickCount >= 200) TheFrameManager.ChangeFrame("theme1");
  });
  EXPECT_TRUE(probe::SoundsPlayed().empty());
  EXPECT_EQ(RandomState(), 0u);
}

}  // namespace

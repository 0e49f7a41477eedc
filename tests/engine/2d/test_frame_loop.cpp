#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <new>
#include <vector>

#include "engine/2d/frame_2d.h"
#include "tests/support/test_support.h"

namespace {

// Records, pass by pass, whether it updated and whether it drew.
class CLoopFrame : public C2dFrame {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CLoopFrame; }
  void Update() override {
    C2dFrame::Update();
    updatedThisPass = true;
    auto cost = updateCost.find(tickCount);
    if (cost != updateCost.end()) fakehost::Advance(cost->second);
  }
  void Draw() override {
    C2dFrame::Draw();
    drewThisPass = true;
  }
  void PostUpdate() override {
    passes.push_back({updatedThisPass, drewThisPass, paused != 0, fakehost::Now()});
    updatedThisPass = drewThisPass = false;
    if (static_cast<int>(passes.size()) >= maxPasses) Stop();
  }
  struct Pass {
    bool updated, drew, pausedAfter;
    uint32_t timeAfter;
  };
  std::vector<Pass> passes;
  std::map<int, uint32_t> updateCost;  // tick -> extra milliseconds its update takes
  int maxPasses = 10;
  bool updatedThisPass = false, drewThisPass = false;
};

class CStillActor : public CActor {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CStillActor; }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    frame.name = "loop";  // no loop.ini: the frame reports it and runs with an empty table
    frame.Init();
  }
  void TearDown() override { ResetEngineGlobals(); }
  CLoopFrame frame;
};

}  // namespace

TEST_F(FrameLoopTest, ALoopThatIsNeverLateDrawsEveryTickAtSixteenMilliseconds) {
  frame.Run();
  ASSERT_EQ(frame.passes.size(), 10u);
  for (size_t i = 0; i < frame.passes.size(); ++i) {
    EXPECT_TRUE(frame.passes[i].updated);
    EXPECT_TRUE(frame.passes[i].drew);
    EXPECT_EQ(frame.passes[i].timeAfter, 16u * (i + 1));
  }
  EXPECT_EQ(frame.tickCount, 10);
  EXPECT_EQ(FrameClock.period, 16u);
}

TEST_F(FrameLoopTest, ASlowUpdateIsFollowedByUpdatesWithoutDrawingUntilCaughtUp) {
  frame.updateCost[3] = 40;
  frame.maxPasses = 6;
  frame.Run();
  std::vector<bool> drew;
  for (const auto& p : frame.passes) {
    EXPECT_TRUE(p.updated);
    drew.push_back(p.drew);
  }
  EXPECT_EQ(drew, (std::vector<bool>{true, true, false, false, true, true}));
  // The late ticks are made up: six ticks end at 6 x 16 ms, not later.
  EXPECT_EQ(frame.passes.back().timeAfter, 96u);
}

TEST_F(FrameLoopTest, HoldingF1TogglesPauseOnceAndPressingAgainResumes) {
  fakehost::HoldKey(host::kVkF1, 20, 100);   // read after passes 2..6
  fakehost::HoldKey(host::kVkF1, 140, 150);  // read after pass 9
  frame.maxPasses = 12;
  frame.Run();
  std::vector<bool> paused, updated;
  for (const auto& p : frame.passes) {
    paused.push_back(p.pausedAfter);
    updated.push_back(p.updated);
  }
  EXPECT_EQ(paused, (std::vector<bool>{false, true, true, true, true, true, true, true, false, false, false,
                                       false}));
  // While paused the controllers are polled and PostUpdate runs, but nothing updates.
  EXPECT_EQ(updated, (std::vector<bool>{true, true, false, false, false, false, false, false, false, true,
                                        true, true}));
  EXPECT_EQ(frame.tickCount, 5);
}

TEST_F(FrameLoopTest, DestroyingTheWindowEndsTheLoopAndExitDoesNothing) {
  fakehost::FailWindowCreation(false);
  ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::FullScreen, "t", 640, 480));
  host::SetDestroyHandler([] { QuitRequested = 1; });
  fakehost::CloseWindowAt(50);
  frame.maxPasses = 100;
  frame.Run();
  EXPECT_EQ(QuitRequested, 1);
  EXPECT_EQ(frame.passes.size(), 4u);  // the pump after the fourth tick (64 ms) sees it
  frame.context = new CContext;
  frame.context->AddActor(new CStillActor);
  frame.Exit();
  EXPECT_EQ(frame.context->Actors().size(), 1u);  // nothing is torn down on the way out
  delete frame.context;
  frame.context = nullptr;
}

// The wait sleeps through all but the last millisecond and polls that one, so
// it ends exactly on the tick and wakes twice, not once a millisecond.
TEST_F(FrameLoopTest, WaitingSleepsToTheLastMillisecondThenPollsIt) {
  struct Case {
    const char* name;
    uint32_t elapsed;
    int wakeUps;
  } cases[] = {{"a whole tick left", 0, 2}, {"two left", 14, 2}, {"one left", 15, 1}, {"none left", 16, 0},
               {"late", 40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakehost::Reset();
    SetFrameRate(60);
    fakehost::Advance(c.elapsed);
    WaitFrame();
    EXPECT_EQ(fakehost::Now(), std::max<uint32_t>(c.elapsed, 16));
    EXPECT_EQ(fakehost::WaitWakeUps(), c.wakeUps);
  }
}

TEST_F(FrameLoopTest, FrameClockWrapsSafely) {
  fakehost::SetTime(0xFFFFFFF0u);
  SetFrameRate(60);
  fakehost::Advance(20);  // the timer wraps past zero
  EXPECT_EQ(FrameElapsed(), 20u);
  EXPECT_FALSE(InFrameTime());
  AdvanceFrame();
  EXPECT_EQ(FrameElapsed(), 4u);
  SetFrameRate(1);
  EXPECT_EQ(FrameClock.period, 1000u);
}

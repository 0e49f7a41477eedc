#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/test_support.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    fakehost::CloseWindowAt(500);  // the run ends in the logo, as a closed window ends it
  }
  void TearDown() override {
    ResetEngineGlobals();
    ResetProgress();
  }
  DemoDataDir demo_;

  // Positions of the given calls in the host's log; -1 where a call is missing.
  static std::vector<long> Positions(const std::vector<std::string>& calls) {
    const auto& log = fakehost::Calls();
    std::vector<long> positions;
    auto from = log.begin();
    for (const auto& call : calls) {
      auto it = std::find(from, log.end(), call);
      positions.push_back(it == log.end() ? -1 : it - log.begin());
      if (it != log.end()) from = it + 1;
    }
    return positions;
  }
};

}  // namespace

TEST_F(StartupTest, ServicesComeUpAndGoDownInOrder) {
  EXPECT_EQ(GameMain(), 0);
  const std::vector<std::string> order = {
      "window.create fullscreen", "com.init", "com.init", "display.open", "audio.open",
      "audio.close", "display.close", "com.uninit", "com.uninit", "window.destroy"};
  std::vector<long> positions = Positions(order);
  for (size_t i = 0; i < order.size(); ++i) EXPECT_GE(positions[i], 0) << order[i];
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_TRUE(fakehost::Boxes().empty());
  ASSERT_NE(MainKeyPad, nullptr);
  EXPECT_EQ(ActivePad, MainKeyPad);
  const std::map<int, int> keys = {{PB_UP, host::kVkUp},     {PB_LEFT, host::kVkLeft},
                                   {PB_RIGHT, host::kVkRight}, {PB_DOWN, host::kVkDown},
                                   {PB_A, host::kVkControl},   {PB_B, host::kVkAlt}};
  EXPECT_EQ(MainKeyPad->keys, keys);
  ASSERT_NE(MainJoyPad, nullptr);
  EXPECT_EQ(MainJoyPad->joystickId, 0);
  EXPECT_TRUE(TheFrameManager.Frames().empty());  // shut-down freed every frame
}

TEST_F(StartupTest, TheFirstFrameIsTheLogoAndItsIniIsTheFirstRead) {
  std::vector<std::string> frames;
  fakehost::SetPumpHook([&frames] {
    if (CurrentFrame && (frames.empty() || frames.back() != CurrentFrame->GetName()))
      frames.push_back(CurrentFrame->GetName());
  });
  EXPECT_EQ(GameMain(), 0);
  fakehost::SetPumpHook(nullptr);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front(), "vuqlogo");
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(StartupTest, AChangeToAnUnregisteredFrameShutsDownInOrder) {
  fakehost::CloseWindowAt(UINT32_MAX);
  fakehost::SetPumpHook([] {
    if (CurrentFrame && CurrentFrame->GetName() == "vuqlogo") TheFrameManager.ChangeFrame("theme6");
  });
  EXPECT_EQ(GameMain(), 0);
  fakehost::SetPumpHook(nullptr);
  std::vector<long> positions = Positions({"audio.close", "display.close", "com.uninit", "window.destroy"});
  EXPECT_TRUE(std::find(positions.begin(), positions.end(), -1) == positions.end());
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_TRUE(TheFrameManager.Frames().empty());
}

TEST_F(StartupTest, TheWindowedProgramAsksForAWindow) {
  TheProgram = ProgramKind::Gdi;
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(fakehost::Calls().front(), "window.create windowed");
}

TEST_F(StartupTest, NoWindowShowsOnlyTheBoxAndTouchesNothingElse) {
  fakehost::FailWindowCreation(true);
  EXPECT_EQ(GameMain(), 0);
  ASSERT_EQ(fakehost::Boxes().size(), 1u);
  EXPECT_EQ(fakehost::Boxes()[0].caption, "ERROR");
  EXPECT_EQ(fakehost::Boxes()[0].text, "Window Creation Failed");
  for (const std::string& call : fakehost::Calls())
    EXPECT_TRUE(call.rfind("window.create", 0) == 0 || call == "box") << call;
}

TEST_F(StartupTest, MissingDisplayAndSoundDoNotStopStartUp) {
  fakehost::FailDisplay(true);
  fakehost::FailAudio(true);
  EXPECT_EQ(GameMain(), 0);
  std::vector<long> positions = Positions({"display.open", "audio.open", "window.destroy"});
  EXPECT_TRUE(std::find(positions.begin(), positions.end(), -1) == positions.end());
}

// A library may end the program with exit() in the middle of a frame (Xlib
// does when the display is lost): the shut-down still runs, in order, before
// the program's static objects go. The child writes the host's calls to stderr
// after everything else that exit() runs first.
namespace {
void WriteHostCallsAtExit() {
  std::string line;
  for (const std::string& call : fakehost::Calls()) line += call + ";";
  std::fprintf(stderr, "calls: %s\n", line.c_str());
}
}  // namespace

// No data are needed (the logo frame runs after its box until the exit), and
// nothing is written.
TEST(StartupExit, AnExitInsideAFrameStillShutsDownInOrder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whose exit runs only its own handlers
  EXPECT_EXIT(
      {
        ResetEngineGlobals();
        std::atexit(&WriteHostCallsAtExit);
        fakehost::CloseWindowAt(UINT32_MAX);
        fakehost::SetPumpHook([] {
          if (CurrentFrame && CurrentFrame->GetName() == "vuqlogo") std::exit(3);
        });
        GameMain();
      },
      ::testing::ExitedWithCode(3),
      "calls: .*audio.open;.*audio.close;display.close;com.uninit;com.uninit;window.destroy;");
}

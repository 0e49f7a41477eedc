/*
 * Runs each of the three programs from GameMain on the demo data with a short opening movie,
 * steering input from the pump hook. The hook records each frame name once per visit and, on first
 * reaching the title, queues Up and then A at later host times. Once GameMain returns, the test
 * reads what the fake host recorded: the boxes, the movie reads, the music commands, the window
 * and the last picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/gdi_display.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "tests/fixtures/program_fixture.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/test_support.h"
#include "tools/mkdata/demo_data.h"

namespace {

using host::kVkControl, host::kVkUp;

using WholeProgram = ProgramOnDemoData;

// From the logo through the opening movie to the title, where Up chooses the
// last entry and A quits.
TEST_P(WholeProgram, LogoMovieTitleQuit) {
  AddShortOpening();
  std::vector<std::string> frames;
  fakehost::SetPumpHook([&frames] {
    if (!CurrentFrame) return;
    const std::string name = CurrentFrame->GetName();
    // Passes on the same frame form one visit, so a name is recorded, and keys are queued, only on
    // the first pass of each visit.
    if (!frames.empty() && frames.back() == name) return;
    frames.push_back(name);
    if (name == "title") {
      const uint32_t now = fakehost::Now();
      // Up is held from 100 to 140 after the title appears and A from 400 to 440, so the two
      // presses stay apart and A comes after the move.
      fakehost::HoldKey(kVkUp, now + 100, now + 140);
      fakehost::HoldKey(kVkControl, now + 400, now + 440);
    }
  });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(frames, (std::vector<std::string>{"vuqlogo", "opening", "title"}));
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_FALSE(fakehost::MovieReads().empty());
  const auto& music = fakehost::MusicCommands();
  auto played = [&music](int track) {
    return std::find(music.begin(), music.end(), "play " + std::to_string(track)) != music.end();
  };
  EXPECT_TRUE(played(mkdata::kOpeningTrack));
  EXPECT_TRUE(played(14));
  EXPECT_FALSE(TheFrameManager.IsRunning());
  EXPECT_FALSE(fakehost::WindowExists());  // shut down in order
  // The title was shown: its last picture is not a single colour.
  const fakehost::Picture& last = fakehost::LastPicture();
  ASSERT_FALSE(last.pixels.empty());
  // If every pixel matched the first one, the count would equal pixels.size().
  EXPECT_NE(std::count(last.pixels.begin(), last.pixels.end(), last.pixels[0]),
            static_cast<long>(last.pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(Programs, WholeProgram, AllPrograms(), ProgramName);

}  // namespace

// The two programs with software tiles started as their mains start them, on
// the demo data: they reach the title with every tile set kept as run-length
// frames, the full-screen one on its display, the windowed one in its frame
// buffer, and no box on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/frame_buffer.h"
#include "builds/gdi/gdi_display.h"
#include "engine/platform/display.h"
#include "engine/res/tile.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "tests/fixtures/program_fixture.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/test_support.h"

namespace {

fakehost::FakeMovie EightBitMovie() {
  fakehost::FakeMovie movie;
  movie.info.width = 320;
  movie.info.height = 240;
  movie.info.rate = 15;
  movie.info.samples = 3;
  for (int k = 0; k < 3; ++k) {
    movie.frames8.emplace_back(320 * 240, static_cast<uint8_t>(k + 1));
    movie.frames565.emplace_back(320 * 240, static_cast<uint16_t>(k + 1));
  }
  return movie;
}

class SoftProgram : public ProgramOnDemoData {
 protected:
  void SetUp() override {
    ProgramOnDemoData::SetUp();
    // The demo set's movie files are only read by the real host.
    fakehost::AddMovie("opening.avi", EightBitMovie());
    fakehost::AddMovie("opening8.avi", EightBitMovie());
  }
};

TEST_P(SoftProgram, ReachesTheTitleWithSoftwareTiles) {
  const bool windowed = GetParam() == ProgramKind::Gdi;
  bool sawTitle = false, fullScreenDisplay = false, frameBuffer = false;
  int softwareTileSets = 0, otherTileSets = 0;
  fakehost::SetPumpHook([&] {
    if (GetDirectDraw()) fullScreenDisplay = true;
    if (TheFrameBuffer.pixels) frameBuffer = true;
    if (!CurrentFrame) return;
    if (CTile* tile = dynamic_cast<CTile*>(CurrentFrame->GetResOfType("tile")))
      if (tile->store) ++(dynamic_cast<TileFrames*>(tile->store.get()) ? softwareTileSets : otherTileSets);
    if (CurrentFrame->GetName() == "title" && !sawTitle) {
      sawTitle = true;
      fakehost::CloseWindowAt(fakehost::Now() + 500);
    }
  });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_TRUE(sawTitle);
  EXPECT_EQ(fullScreenDisplay, !windowed);
  EXPECT_EQ(frameBuffer, windowed);
  EXPECT_GT(softwareTileSets, 0);  // the logo and the title draw tile layers
  EXPECT_EQ(otherTileSets, 0);
  for (const fakehost::Box& box : fakehost::Boxes()) ADD_FAILURE() << box.caption << ": " << box.text;
  EXPECT_FALSE(fakehost::MovieReads().empty());
  EXPECT_EQ(fakehost::Calls().front(), windowed ? "window.create windowed" : "window.create fullscreen");
  const fakehost::Picture& last = fakehost::LastPicture();
  ASSERT_EQ(last.pixels.size(), 640u * 480u);
  EXPECT_FALSE(last.rgb565);
  EXPECT_NE(std::count(last.pixels.begin(), last.pixels.end(), last.pixels[0]), 640 * 480);
  EXPECT_EQ(TheFrameBuffer.pixels, nullptr);  // released at shut-down, if it was made
}

INSTANTIATE_TEST_SUITE_P(Programs, SoftProgram, ::testing::Values(ProgramKind::DDSoft, ProgramKind::Gdi),
                         [](const auto& info) {
                           return info.param == ProgramKind::DDSoft ? std::string("DDSoft") : std::string("Gdi");
                         });

}  // namespace

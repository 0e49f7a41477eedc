// The movie frame on the real host: a movie written by datakit, decoded by
// FFmpeg, played by the wall clock into the 16-bit display and shown.
#include <gtest/gtest.h>

#include "engine/core/frame_manager.h"
#include "engine/host/host.h"
#include "engine/platform/avi_frame.h"
#include "engine/platform/display.h"
#include "engine/platform/display_device.h"
#include "engine/platform/screen.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/avi_writer.h"

TEST(SdlMovieFrame, PlaysToTheLastSampleAndLeavesItOnTheScreen) {
  ScratchDir dir("sdlmovieframe");
  // Three samples, each one flat colour: red, green, blue. The movie shows the
  // sample due by the clock and skips late ones; at one sample a second the
  // last cannot be missed, however busy the machine.
  const uint8_t colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  datakit::AviSpec spec;
  spec.codec = datakit::AviCodec::kRaw16;
  spec.rate = 1;
  for (const auto& c : colours)
    spec.frames16.emplace_back(static_cast<size_t>(kMovieWidth) * kMovieHeight, datakit::Rgb555(c[0], c[1], c[2]));
  ASSERT_TRUE(datakit::SaveAvi("Movie.AVI", spec));
  ScratchDir::Write("opening.ini", "set aviname movie.avi\nset track 1\nset nextframe title\n");

  ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::Windowed, "Qor", 640, 480));
  ASSERT_EQ(InitDirectDraw(), 1);
  CAviFrame frame;
  frame.name = "opening";
  frame.Init();
  ASSERT_EQ(frame.sampleCount, 3);
  EXPECT_EQ(GetDirectDraw()->modeBits, 16);
  const uint32_t start = host::NowMs();
  frame.Run();
  const uint32_t took = host::NowMs() - start;
  // Three samples of a second: timed by the clock, neither as fast as possible
  // nor far slower (the margin is for a busy machine).
  EXPECT_GE(took, 3000u);
  EXPECT_LT(took, 6000u);
  EXPECT_EQ(TheFrameManager.Next(), "title");
  // The front plane holds the last sample: blue.
  const DisplaySurface* front = GetDirectDraw()->Primary();
  ASSERT_NE(front, nullptr);
  for (int y : {0, kMovieHeight - 1}) {
    const uint8_t* row = front->pixels.get() + static_cast<size_t>(y) * front->pitch;
    for (int x : {0, kMovieWidth - 1}) {
      uint16_t p = static_cast<uint16_t>(row[x * 2] | row[x * 2 + 1] << 8);
      EXPECT_EQ(p, 0x001F) << x << "," << y;
    }
  }
  frame.Exit();
  EXPECT_EQ(GetDirectDraw()->modeBits, 8);
  EXPECT_EQ(frame.movie, 0);
  ReleaseDirectDraw();
  host::DestroyMainWindow();
}

// The windowed program's movie frame on the real host: an 8-bit movie written
// by datakit, decoded by FFmpeg straight into the frame buffer, its colours
// put on the palette, and shown at double size in the window.
#include <gtest/gtest.h>

#include "builds/gdi/frame_buffer.h"
#include "builds/gdi/gdi_display.h"
#include "engine/core/frame_manager.h"
#include "engine/host/host.h"
#include "engine/platform/avi_frame.h"
#include "engine/platform/display.h"
#include "engine/platform/game_palette.h"
#include "engine/platform/program.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/avi_writer.h"

TEST(SdlGdiMovieFrame, DecodesTheEightBitMovieIntoTheFrameBuffer) {
  ScratchDir dir("sdlgdimovieframe");
  // Two samples of 320x240: a pattern of indices 1..4, then the same shifted.
  // The movie shows the sample due by the clock and skips late ones; at one
  // sample a second the last cannot be missed, however busy the machine.
  datakit::AviSpec spec;
  spec.codec = datakit::AviCodec::kRle8;
  spec.rate = 1;
  for (int i = 0; i < 256; ++i) spec.palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
  for (int k = 0; k < 2; ++k) {
    std::vector<uint8_t> frame(static_cast<size_t>(kMovieWidth) * kMovieHeight);
    for (int y = 0; y < kMovieHeight; ++y)
      for (int x = 0; x < kMovieWidth; ++x) frame[static_cast<size_t>(y) * kMovieWidth + x] =
            uint8_t(1 + (x / 40 + y / 60 + k) % 4);
    spec.frames8.push_back(std::move(frame));
  }
  ASSERT_TRUE(datakit::SaveAvi("movie8.avi", spec));
  ScratchDir::Write("opening.ini", "set aviname none.avi\nset avi8name movie8.avi\nset nextframe title\n");

  TheProgram = ProgramKind::Gdi;
  InstallGdiDisplay();
  ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::Windowed, "Qor", 640, 480));
  ASSERT_EQ(InitDirectDraw(), 1);
  ASSERT_NE(TheFrameBuffer.pixels, nullptr);
  CAviFrame frame;
  frame.name = "opening";
  frame.Init();
  ASSERT_EQ(frame.sampleCount, 2);
  frame.Run();
  EXPECT_EQ(TheFrameManager.Next(), "title");
  EXPECT_EQ(GetDirectDraw(), nullptr);  // no display mode was changed
  // The first 76,800 bytes hold the last sample, top row first.
  int wrong = 0;
  for (int y = 0; y < kMovieHeight; ++y)
    for (int x = 0; x < kMovieWidth; ++x)
      if (TheFrameBuffer.pixels[y * kMovieWidth + x] != uint8_t(1 + (x / 40 + y / 60 + 1) % 4)) ++wrong;
  EXPECT_EQ(wrong, 0);
  for (int i : {1, 2, 3, 4, 200}) {
    EXPECT_EQ(TheGamePalette.master[i].red, i);
    EXPECT_EQ(TheGamePalette.master[i].green, 255 - i);
    EXPECT_EQ(TheGamePalette.master[i].blue, i / 2);
  }
  frame.Exit();
  ReleaseDirectDraw();
  RemoveGdiDisplay();
  host::DestroyMainWindow();
  TheProgram = ProgramKind::DDraw;
}

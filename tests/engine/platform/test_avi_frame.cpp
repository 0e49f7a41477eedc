/*
 * Drives the movie frame (CAviFrame) through the frame manager against a fake host that serves
 * made-up movies, a controllable clock, keys and window events. The fixture creates the window,
 * display and sound, writes the frame's ini file, registers the "visual" frame kind and creates
 * frame "opening". Each test then registers a movie and runs the frame. It checks which samples
 * were read and presented, which frame comes next, the music commands, the boxes shown and the
 * display mode left behind. The last tests check the static clock helpers TimeToSample and
 * SampleStart directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/app_window.h"
#include "engine/platform/avi_frame.h"
#include "engine/platform/display.h"
#include "engine/platform/display_device.h"
#include "engine/platform/sound.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/wave_writer.h"

namespace {


// Sample k, row y, column x: every pixel tells where it belongs.
uint16_t PixelOf(int k, int y, int x) {
  // Packs sample, row and column into one 565 value, 5, 6 and 5 bits wide, keeping only the low
  // bits of each. For example, PixelOf(1, 2, 3) is 0x0800 | 0x0040 | 3 = 0x0843.
  return static_cast<uint16_t>(((k & 31) << 11) | ((y & 63) << 5) | (x & 31));
}

// Scale is fixed at 1, so rate is samples per second. Frames are stored row by row with no
// padding.
fakehost::FakeMovie MakeMovie(int width, int height, uint32_t rate, int samples) {
  fakehost::FakeMovie movie;
  movie.info.width = width;
  movie.info.height = height;
  movie.info.rate = rate;
  movie.info.scale = 1;
  movie.info.samples = samples;
  for (int k = 0; k < samples; ++k) {
    std::vector<uint16_t> frame(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) frame[static_cast<size_t>(y) * width + x] = PixelOf(k, y, x);
    movie.frames565.push_back(std::move(frame));
  }
  return movie;
}

// The bytes a presented picture of sample k holds.
std::vector<uint8_t> PictureOf(int k) {
  // Bytes as a presented picture holds them: each 16-bit pixel low byte first, rows packed with no
  // pitch padding.
  std::vector<uint8_t> bytes;
  for (int y = 0; y < kMovieHeight; ++y)
    for (int x = 0; x < kMovieWidth; ++x) {
      uint16_t p = PixelOf(k, y, x);
      bytes.push_back(static_cast<uint8_t>(p & 0xFF));
      bytes.push_back(static_cast<uint8_t>(p >> 8));
    }
  return bytes;
}

class AviFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    ASSERT_EQ(CreateAppWindow(), 1);
    ASSERT_EQ(InitDirectDraw(), 1);
    ASSERT_EQ(InitSound(), 1);
    // The frame reads its movie name, music track, next frame and a wave load from this file when
    // it is created.
    ScratchDir::Write("opening.ini",
                      "set aviname movie.avi\nset track 3\nset nextframe title\nload wave boom.wav\n");
    ASSERT_TRUE(datakit::SaveWave("boom.wav", [] {
      datakit::WaveSpec s;
      // Sixty-four samples of 0x80 make a short valid wave for the "load wave" line.
      s.samples.assign(64, 0x80);
      return s;
    }()));
    // Frame kind "visual" pairs the frame class with its view and context classes. CreateFrame
    // then builds "opening" from opening.ini.
    TheFrameManager.AddFrameType("visual", typeid(CAviFrame), typeid(CView), typeid(CContext));
    TheFrameManager.CreateFrame("visual", "opening");
    frame_ = dynamic_cast<CAviFrame*>(TheFrameManager.FindFrame("opening"));
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    // Destroys frames before the sound and display they hold go away.
    TheFrameManager.Reset();
    ReleaseSound();
    ReleaseDirectDraw();
    DestroyAppWindow();
  }
  // Runs the movie frame from the frame manager, as the game does.
  void RunOpening() { TheFrameManager.RunFrames("opening"); }
  void AdvanceEachPump(uint32_t ms) {
    // Each message pump moves the fake clock on by ms, so the loop's timing can be set exactly.
    fakehost::SetPumpHook([ms] { fakehost::Advance(ms); });
  }

  ScratchDir dir_{"aviframe"};
  CAviFrame* frame_ = nullptr;
};

}  // namespace

TEST_F(AviFrameTest, EscAtTheStartShowsNothingAndChangesToNextFrame) {
  fakehost::AddMovie("movie.avi", MakeMovie(320, 240, 15, 12));
  // Escape is held from time 0 on, so the first check ends the movie before any sample is read.
  fakehost::HoldKey(host::kVkEscape, 0, 1000000);
  AdvanceEachPump(5);
  RunOpening();
  EXPECT_TRUE(fakehost::MovieReads().empty());
  EXPECT_EQ(fakehost::PresentCount(), 0);
  EXPECT_EQ(TheFrameManager.Next(), "title");
  EXPECT_TRUE(fakehost::Boxes().empty());
  // Music: the old track stops and the frame's own starts.
  EXPECT_EQ(fakehost::MusicCommands(), (std::vector<std::string>{"stop", "close", "open", "play 3"}));
  // Exit: movie closed, resources freed, back to 640x480x8.
  EXPECT_EQ(fakehost::MoviesOpen(), 0);
  // Leaving the frame frees what its ini loaded, including the wave sound.
  EXPECT_TRUE(frame_->resources.Files().empty());
  EXPECT_EQ(fakehost::SoundsAlive(), 0);
  ASSERT_NE(GetDirectDraw(), nullptr);
  // The frame leaves the 16-bit movie mode and goes back to 8 bits.
  EXPECT_EQ(GetDirectDraw()->modeBits, 8);
}

TEST_F(AviFrameTest, MoviesThatCannotPlayGoOnAtOnce) {
  struct Case {
    const char* name;
    bool registered;
    int width, height;
    uint32_t rate;
    int samples;
    const char* box;  // null: none
  } cases[] = {
      {"no samples", true, 320, 240, 15, 0, nullptr},
      {"missing file", false, 320, 240, 15, 12, "Avi :: Cannot open File : movie.avi"},
      {"too small", true, 160, 120, 15, 12, "Avi :: Not a 320x240 movie : movie.avi"},
      {"too large", true, 640, 480, 15, 12, "Avi :: Not a 320x240 movie : movie.avi"},
      {"no rate", true, 320, 240, 0, 12, "Avi :: Not a 320x240 movie : movie.avi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset wipes the fake host's window and display, so each case makes them again.
    fakehost::Reset();
    ASSERT_EQ(CreateAppWindow(), 1);
    ASSERT_EQ(InitDirectDraw(), 1);
    // "missing file" skips registration, so opening movie.avi fails.
    if (c.registered) fakehost::AddMovie("movie.avi", MakeMovie(c.width, c.height, c.rate, c.samples));
    RunOpening();
    // The clock stays at zero, so the frame gave up before its loop ran once.
    EXPECT_EQ(fakehost::Now(), 0u);  // not one pass of the loop
    EXPECT_TRUE(fakehost::MovieReads().empty());
    EXPECT_EQ(fakehost::PresentCount(), 0);
    EXPECT_EQ(TheFrameManager.Next(), "title");
    EXPECT_EQ(fakehost::MoviesOpen(), 0);
    if (c.box) {
      ASSERT_EQ(fakehost::Boxes().size(), 1u);
      EXPECT_EQ(fakehost::Boxes()[0].text, c.box);
    } else {
      EXPECT_TRUE(fakehost::Boxes().empty());
    }
  }
}

// The clock decides which sample shows: late ones are skipped, early ones
// are not decoded again, and each picture lands row by row in the display's
// own pitch (wider than the movie's rows).
TEST_F(AviFrameTest, TheSampleDueByTheClockShows) {
  struct Case {
    const char* name;
    uint32_t msPerPump;
    std::vector<int> reads;
  } cases[] = {
      // 15 samples a second: sample = elapsed * 15 / 1000.
      {"jumping clock", 150, {2, 4, 6, 9, 11}},
      {"slow clock", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"one long stall", 2000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakehost::Reset();
    ASSERT_EQ(CreateAppWindow(), 1);
    ASSERT_EQ(InitDirectDraw(), 1);
    fakehost::AddMovie("movie.avi", MakeMovie(320, 240, 15, 12));
    // Records every presented picture, not only the last, so each can be matched with its read.
    fakehost::KeepAllPictures(true);
    AdvanceEachPump(c.msPerPump);
    RunOpening();
    EXPECT_EQ(fakehost::MovieReads(), c.reads);
    const auto& pictures = fakehost::AllPictures();
    ASSERT_EQ(pictures.size(), c.reads.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(pictures[i].rgb565);
      EXPECT_EQ(pictures[i].width, kMovieWidth);
      EXPECT_EQ(pictures[i].height, kMovieHeight);
      // Matching the packed bytes shows that rows were copied at the display's pitch and arrived
      // unshifted.
      EXPECT_TRUE(pictures[i].pixels == PictureOf(c.reads[i]));
    }
    EXPECT_EQ(TheFrameManager.Next(), "title");
    EXPECT_GE(frame_->sample, 12);  // a sample past the end ended it
  }
}

TEST_F(AviFrameTest, ClosingTheWindowStopsTheMovieAndTheGame) {
  fakehost::AddMovie("movie.avi", MakeMovie(320, 240, 15, 12));
  // At 100 ms a pump, samples 1 (1.5) and 3 (4.5) are read before the window closes at 300 ms.
  AdvanceEachPump(100);
  fakehost::CloseWindowAt(300);
  RunOpening();
  EXPECT_EQ(QuitRequested, 1);
  EXPECT_EQ(fakehost::MovieReads(), (std::vector<int>{1, 3}));
  // Exit is skipped on quit; the frame still lets go of the movie when it goes.
  EXPECT_EQ(GetDirectDraw()->modeBits, 16);
  EXPECT_EQ(fakehost::MoviesOpen(), 1);
  TheFrameManager.Reset();
  // Destroying the frame closes the movie it still held.
  EXPECT_EQ(fakehost::MoviesOpen(), 0);
}

TEST_F(AviFrameTest, ASecondVisitPlaysTheMovieAgain) {
  // Three samples at 70 ms a pump give 1 (1.05), then 2 (2.1), then 3.15, which ends the movie.
  fakehost::AddMovie("movie.avi", MakeMovie(320, 240, 15, 3));
  AdvanceEachPump(70);
  RunOpening();
  RunOpening();
  // The second run repeats 1 and 2, so the movie reopens and its clock starts again from the
  // frame's entry.
  EXPECT_EQ(fakehost::MovieReads(), (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(fakehost::MoviesOpen(), 0);
  EXPECT_EQ(GetDirectDraw()->modeBits, 8);
}

TEST_F(AviFrameTest, WithoutTheMovieModeTheMovieStillRunsItsTimeUnseen) {
  fakehost::AddMovie("movie.avi", MakeMovie(320, 240, 15, 3));
  // Makes the switch to the movie's display mode fail, so InitVisual reports and nothing can be
  // shown.
  FailDisplayModes(true);
  AdvanceEachPump(70);
  RunOpening();
  FailDisplayModes(false);
  ASSERT_FALSE(fakehost::Boxes().empty());
  // rfind at position 0 checks that the text starts with the prefix; the error code that follows
  // is not pinned.
  EXPECT_EQ(fakehost::Boxes()[0].text.rfind("InitVisual::Failed", 0), 0u) << fakehost::Boxes()[0].text;
  // The clock still moves samples on as in a normal run; only presenting is skipped.
  EXPECT_EQ(fakehost::MovieReads(), (std::vector<int>{1, 2}));
  EXPECT_EQ(fakehost::PresentCount(), 0);
  EXPECT_EQ(TheFrameManager.Next(), "title");
}

TEST_F(AviFrameTest, TheWindowedProgramPlaysTheEightBitMovie) {
  ScratchDir::Write("opening.ini", "set aviname movie.avi\nset avi8name movie8.avi\nset nextframe title\n");
  // Only the 8-bit file exists, so reads without a box show that the windowed program opened
  // avi8name.
  fakehost::AddMovie("movie8.avi", MakeMovie(320, 240, 15, 3));
  // The windowed (Gdi) program kind makes the frame use the avi8name setting.
  TheProgram = ProgramKind::Gdi;
  AdvanceEachPump(70);
  RunOpening();
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_EQ(fakehost::MovieReads(), (std::vector<int>{1, 2}));
}

TEST(AviFrameClock, TimeToSample) {
  struct Case {
    uint32_t rate, scale, ms;
    int32_t sample;
  } cases[] = {
      {15, 1, 0, 0},        {15, 1, 66, 0},           {15, 1, 67, 1},      {15, 1, 1000, 15},
      {30000, 1001, 1001, 30}, {1, 0, 5000, 5},      {0, 1, 5000, 0},
      {1000000, 1, 0xFFFFFFFFu, INT32_MAX},  // saturates instead of wrapping
  };
  for (const Case& c : cases) {
    host::MovieInfo info;
    info.rate = c.rate;
    info.scale = c.scale;
    EXPECT_EQ(CAviFrame::TimeToSample(info, c.ms), c.sample) << c.rate << "/" << c.scale << " at " << c.ms;
  }
}

// The movie rests until the next sample is due: the start of sample n is the
// first millisecond at which the clock makes n due.
TEST(AviFrameClock, SampleStartIsTheFirstMillisecondOfTheSample) {
  struct Case {
    uint32_t rate, scale;
  } cases[] = {{15, 1}, {30000, 1001}, {1, 0}, {7, 3}, {1000, 1}};
  for (const Case& c : cases) {
    host::MovieInfo info;
    info.rate = c.rate;
    info.scale = c.scale;
    for (int32_t n = 1; n < 50; ++n) {
      // At 15 a second, sample 1 starts at 67 ms and 66 ms still gives 0, matching the cases
      // above.
      const uint64_t at = CAviFrame::SampleStart(info, n);
      EXPECT_EQ(CAviFrame::TimeToSample(info, static_cast<uint32_t>(at)), n) << c.rate << "/" << c.scale << " n " << n;
      EXPECT_EQ(CAviFrame::TimeToSample(info, static_cast<uint32_t>(at - 1)), n - 1) << c.rate << "/" << c.scale;
    }
  }
  host::MovieInfo none;
  none.rate = 0;
  // With no rate there is no time to wait for, so any start is 0.
  EXPECT_EQ(CAviFrame::SampleStart(none, 5), 0u);
}

// Between two samples the movie sleeps instead of spinning: 12 samples at 15 a
// second take a few wake-ups per sample, not one per millisecond.
TEST_F(AviFrameTest, TheMovieRestsBetweenSamples) {
  // No pump hook is set here, so the clock only moves while the frame waits.
  fakehost::AddMovie("movie.avi", MakeMovie(320, 240, 15, 12));
  RunOpening();
  EXPECT_EQ(fakehost::MovieReads(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Sample 12, the one past the end, is due at 12 * 1000 / 15 = 800 ms, so the run cannot end
  // earlier.
  EXPECT_GE(fakehost::Now(), 800u);
  // Twelve samples with fewer than seven wake-ups each; one wake-up per millisecond would need
  // about 800.
  EXPECT_LT(fakehost::WaitWakeUps(), 12 * 7);
}

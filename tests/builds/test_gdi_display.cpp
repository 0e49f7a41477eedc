// The windowed program's display: the frame buffer that every drawer writes,
// its colour table as the palette, the flips that hand it to the window, and
// the 8-bit movie shown at double size.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/frame_buffer.h"
#include "builds/gdi/gdi_display.h"
#include "engine/core/view.h"
#include "engine/platform/app_window.h"
#include "engine/platform/avi_frame.h"
#include "engine/platform/display.h"
#include "engine/platform/draw_target.h"
#include "engine/platform/game_palette.h"
#include "engine/platform/rle_frame.h"
#include "engine/platform/screen.h"
#include "engine/res/pal.h"
#include "engine/res/tile.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"

namespace {

// Each index gets distinct channels: entry i is red i, green 255 - i, blue i / 2 + 100, so entry
// 10 is (10, 245, 105); the later checks of master[10].red == 10 and master[0x8F].red == 0x8F rely
// on red equalling the index.
PalEntry RampEntry(int i) { return PalEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2 + 100), 0}; }

// Every test starts with the windowed program's display installed and initialised, so the frame
// buffer exists; TearDown undoes this in reverse order and restores a default palette for the next
// test.
class GdiDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    TheGamePalette = GamePalette();
    // The program kind is set before the display is installed and initialised; a failing
    // InitDirectDraw stops the test in SetUp.
    TheProgram = ProgramKind::Gdi;
    InstallGdiDisplay();
    ASSERT_EQ(InitDirectDraw(), 1);
    for (int i = 0; i < 256; ++i) ramp_[i] = RampEntry(i);
  }
  // Releasing comes before removing the display, mirroring SetUp.
  void TearDown() override {
    ReleaseDirectDraw();
    RemoveGdiDisplay();
    TheGamePalette = GamePalette();
    ResetEngineGlobals();
  }
  // Reads the last presented picture as 640-byte rows, so (639, 479) is index 307199, its last
  // byte.
  static uint8_t Shown(int x, int y) { return fakehost::LastPicture().pixels[static_cast<size_t>(y) * 640 + x]; }
  // Compares one entry of the presented palette; the entry number goes into every failure message.
  static void ExpectShownColour(int i, uint8_t r, uint8_t g, uint8_t b) {
    const host::Rgb& c = fakehost::LastPicture().palette[i];
    EXPECT_EQ(c.r, r) << "entry " << i;
    EXPECT_EQ(c.g, g) << "entry " << i;
    EXPECT_EQ(c.b, b) << "entry " << i;
  }
  // Filled in SetUp with RampEntry for all 256 indices.
  PalEntry ramp_[256];
};

TEST_F(GdiDisplayTest, TheFrameBufferTakesThePlaceOfTheFullScreenDisplay) {
  EXPECT_EQ(GetDirectDraw(), nullptr);  // no display mode, no flipping chain
  ASSERT_NE(TheFrameBuffer.pixels, nullptr);
  ASSERT_NE(TheFrameBuffer.info, nullptr);
  // Drawers write straight into it with the row step 640, locked or not.
  const DrawTarget t = CurrentDrawTarget();
  EXPECT_EQ(t.pixels, TheFrameBuffer.pixels);
  EXPECT_EQ(t.pitch, 640);
  // Locking leaves the draw target on the frame buffer, and unlocking brings the lock count back
  // to 0.
  TheScreen.LockBackBuffer();
  EXPECT_EQ(CurrentDrawTarget().pixels, TheFrameBuffer.pixels);
  TheScreen.UnlockBackBuffer();
  EXPECT_EQ(TheScreen.locked, 0);
  // Releasing frees both the pixels and the header block and leaves the draw target empty, without
  // showing a message box.
  ReleaseDirectDraw();
  EXPECT_EQ(TheFrameBuffer.pixels, nullptr);
  EXPECT_EQ(TheFrameBuffer.info, nullptr);
  EXPECT_EQ(CurrentDrawTarget().pixels, nullptr);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

// The DIB the window copies from: a 40-byte header of a 640x480 top-down
// 8-bit picture and 256 colours as blue, green, red, 0.
TEST_F(GdiDisplayTest, HeaderAndColourTableHaveTheDibLayout) {
  // The colour table follows the header directly: 40 bytes, then 256 entries of 4 bytes; reading
  // the table at offset 40 below depends on this.
  static_assert(sizeof(DibHeader) == 40);
  static_assert(sizeof(FrameBufferInfo) == 40 + 1024);
  // Compared byte for byte with the header in the frame buffer's info block.
  const uint8_t kHeader[40] = {40, 0, 0, 0, 0x80, 0x02, 0, 0, 0x20, 0xFE, 0xFF, 0xFF, 1, 0, 8, 0,
                               0,  0, 0, 0, 0,    0,    0, 0, 0,    0,    0,    0,    0, 0, 0, 0,
                               0,  0, 0, 0, 0,    0,    0, 0};
  EXPECT_EQ(std::memcmp(&TheFrameBuffer.info->header, kHeader, 40), 0);
  // The entries are indexed as the palette is: only entry 7 is set.
  PalEntry colours[256] = {};
  colours[7] = PalEntry{0x11, 0x22, 0x33, 0x44};
  // The range is inclusive at both ends, so 7..7 sets exactly one entry.
  TheGamePalette.SetPaletteEntries(colours, 7, 7);
  const uint8_t* table = reinterpret_cast<const uint8_t*>(TheFrameBuffer.info) + 40;
  // Entry 7 was given as red 0x11, green 0x22, blue 0x33, fourth 0x44; the table holds it blue
  // first, and its fourth byte is 0 whatever was passed.
  const uint8_t kEntry7[4] = {0x33, 0x22, 0x11, 0};
  EXPECT_EQ(std::memcmp(table + 7 * 4, kEntry7, 4), 0);
  const uint8_t kEntry6[4] = {0, 0, 0, 0};  // a new table is black
  EXPECT_EQ(std::memcmp(table + 6 * 4, kEntry6, 4), 0);
}

TEST_F(GdiDisplayTest, FlipShowsThePixelsThroughTheColourTable) {
  // Each byte is x * 3 + y cut to 8 bits, so (639, 479) gives 2396, stored as 92.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) TheFrameBuffer.pixels[y * 640 + x] = static_cast<uint8_t>(x * 3 + y);
  TheGamePalette.SetPaletteEntries(ramp_, 0, 255);
  // One Flip presents exactly one picture.
  const int before = fakehost::PresentCount();
  TheScreen.Flip();
  EXPECT_EQ(fakehost::PresentCount(), before + 1);
  const fakehost::Picture& p = fakehost::LastPicture();
  ASSERT_EQ(p.pixels.size(), 640u * 480u);
  EXPECT_FALSE(p.rgb565);
  // The picture is the buffer's 8-bit bytes unchanged, with the palette applied through the table.
  EXPECT_TRUE(std::memcmp(p.pixels.data(), TheFrameBuffer.pixels, 640 * 480) == 0);
  for (int i = 0; i < 256; ++i) ExpectShownColour(i, ramp_[i].red, ramp_[i].green, ramp_[i].blue);
  // Flipping does not swap anything: the buffer keeps its picture.
  EXPECT_EQ(TheFrameBuffer.pixels[479 * 640 + 639], static_cast<uint8_t>(639 * 3 + 479));
}

TEST_F(GdiDisplayTest, ClearAndFlipFillsEveryPixel) {
  std::memset(TheFrameBuffer.pixels, 9, 640 * 480);
  // Both the presented picture and the buffer itself end up all 0xFE.
  TheScreen.ClearAndFlip(0x1FE);  // the colour index is the low byte
  const std::vector<uint8_t>& shown = fakehost::LastPicture().pixels;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), uint8_t{0xFE}), 640 * 480);
  EXPECT_EQ(TheFrameBuffer.pixels[0], 0xFE);
  EXPECT_EQ(TheFrameBuffer.pixels[640 * 480 - 1], 0xFE);
}

TEST_F(GdiDisplayTest, FlipStretchedDoublesTheFirst320x240Pixels) {
  std::memset(TheFrameBuffer.pixels, 200, 640 * 480);  // nothing of this may show
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) TheFrameBuffer.pixels[y * 320 + x] = static_cast<uint8_t>((x + 7 * y) % 199);
  TheFrameBuffer.FlipStretched();
  int wrong = 0;
  // Each source pixel becomes a 2x2 block: shown (5, 3) comes from source (2, 1), whose value is
  // (2 + 7) % 199 = 9.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (Shown(x, y) != static_cast<uint8_t>((x / 2 + 7 * (y / 2)) % 199)) ++wrong;
  EXPECT_EQ(wrong, 0);
  // The header is back to the full picture for the next flip.
  EXPECT_EQ(TheFrameBuffer.info->header.width, 640);
  EXPECT_EQ(TheFrameBuffer.info->header.height, -480);
  TheScreen.Flip();
  // Byte 307199 lies beyond the 76800 the stretched source used, so it still holds 200 and a full
  // flip shows it.
  EXPECT_EQ(Shown(639, 479), 200);
}

TEST_F(GdiDisplayTest, BrightnessScalesTheColourTableAtTheNextFlip) {
  TheGamePalette.SetPaletteEntries(ramp_, 0, 255);
  TheScreen.Flip();
  // Each case is a brightness percent and the expected value of one channel; 150 saturates, so
  // green 255 of entry 0 becomes 382 and shows as 255, and -20 shows black like 0.
  const struct {
    int percent;
    int (*expect)(int);
  } cases[] = {
      {50, [](int c) { return c * 50 / 100; }},
      {0, [](int) { return 0; }},
      {100, [](int c) { return c; }},
      {150, [](int c) { return std::min(255, c * 150 / 100); }},
      {-20, [](int) { return 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    TheGamePalette.SetBrightness(c.percent);
    // The percent is stored as given, even when negative or above 100.
    EXPECT_EQ(TheGamePalette.brightness, c.percent);
    TheScreen.Flip();
    // Integer scaling truncates: at 50 percent a channel of 255 shows as 127.
    for (int i = 0; i < 254; ++i)
      ExpectShownColour(i, uint8_t(c.expect(ramp_[i].red)), uint8_t(c.expect(ramp_[i].green)),
                        uint8_t(c.expect(ramp_[i].blue)));
    // The last two entries are never scaled.
    for (int i = 254; i < 256; ++i) ExpectShownColour(i, ramp_[i].red, ramp_[i].green, ramp_[i].blue);
    // The master colours stay, so that the blend table and fades see them.
    EXPECT_EQ(TheGamePalette.master[10].red, 10);
  }
}

// Entries set after brightness 0 show unscaled, while those set before stay black.
TEST_F(GdiDisplayTest, ColoursSetAtBrightnessZeroShowAtFullStrength) {
  TheGamePalette.SetPaletteEntries(ramp_, 0, 255);
  TheGamePalette.SetBrightness(0);
  PalEntry other[256];
  for (int i = 0; i < 256; ++i) other[i] = PalEntry{1, 2, 3, 0};
  TheGamePalette.SetPaletteEntries(other, 0x90, 0xFF);  // the character colours
  TheScreen.Flip();
  ExpectShownColour(0x8F, 0, 0, 0);
  ExpectShownColour(0x90, 1, 2, 3);
  ExpectShownColour(0xFF, 1, 2, 3);
  EXPECT_EQ(TheGamePalette.master[0x8F].red, 0x8F);
  EXPECT_EQ(TheGamePalette.master[0x90].red, 1);
  // A null table changes nothing, and a range of -5..300 is clamped, so entry 0 then shows (1, 2,
  // 3) at full strength despite brightness 0.
  TheGamePalette.SetPaletteEntries(nullptr, 0, 255);  // ignored
  TheGamePalette.SetPaletteEntries(other, -5, 300);   // clamped to 0..255
  TheScreen.Flip();
  ExpectShownColour(0, 1, 2, 3);
}

// A frame's palette: dark, a black picture shown, then all its colours.
TEST_F(GdiDisplayTest, ApplyingAPaletteShowsBlackThenSetsTheColours) {
  CPal pal;
  for (int i = 0; i < 256; ++i) pal.entries[i] = ramp_[i];
  std::memset(TheFrameBuffer.pixels, 44, 640 * 480);
  fakehost::KeepAllPictures(true);
  // Applying presents one picture of all index 0 with entry 0 black; the 44s in the buffer do not
  // appear in it.
  pal.Apply();
  ASSERT_EQ(fakehost::AllPictures().size(), 1u);
  const fakehost::Picture& black = fakehost::AllPictures()[0];
  EXPECT_EQ(std::count(black.pixels.begin(), black.pixels.end(), uint8_t{0}), 640 * 480);
  EXPECT_EQ(black.palette[0].r, 0);
  // The next flip shows the full ramp.
  TheScreen.Flip();
  for (int i = 0; i < 256; ++i) ExpectShownColour(i, ramp_[i].red, ramp_[i].green, ramp_[i].blue);
}

TEST_F(GdiDisplayTest, WithoutAFrameBufferNothingIsDrawnOrShown) {
  // Without a frame buffer no call presents anything, yet the master colours and the brightness
  // still change.
  ReleaseDirectDraw();
  const int before = fakehost::PresentCount();
  TheScreen.Flip();
  TheScreen.ClearAndFlip(3);
  TheFrameBuffer.FlipStretched();
  TheGamePalette.SetPaletteEntries(ramp_, 0, 255);
  TheGamePalette.SetBrightness(50);
  EXPECT_EQ(fakehost::PresentCount(), before);
  EXPECT_EQ(TheGamePalette.master[3].red, 3);  // the master colours still follow
  EXPECT_EQ(TheGamePalette.brightness, 50);
  RleFrame frame;
  const std::vector<uint8_t> pixels(32 * 32, 5);
  EncodeRleFrame(frame, pixels.data(), 32, 32);
  // Blitting into a draw target with no pixels does nothing and leaves the target empty.
  BlitRleFrame(frame, CurrentDrawTarget(), 10, 10);  // no target: nothing happens
  EXPECT_EQ(CurrentDrawTarget().pixels, nullptr);
}

TEST_F(GdiDisplayTest, TilesAreRunLengthFramesDrawnIntoTheFrameBuffer) {
  CTile tile;
  // Two 32x32 tiles of colour 6 at 1024 bytes each; tile 1 has a 0 at row 0, column 3, and its
  // opaque flag is 0, so that pixel is skipped when drawn.
  tile.count = 2;
  tile.pixels.assign(2 * 1024, 6);
  tile.pixels[1024 + 3] = 0;
  tile.opaque = {1, 0};
  tile.UploadTiles();
  auto* store = dynamic_cast<TileFrames*>(tile.store.get());
  ASSERT_NE(store, nullptr);
  std::memset(TheFrameBuffer.pixels, 2, 640 * 480);
  // (608, 448) is the bottom-right cell: 608 + 32 = 640 and 448 + 32 = 480, so the checks below
  // probe its corners and the pixels just outside.
  store->DrawTile(608, 448, 1);
  EXPECT_EQ(TheFrameBuffer.pixels[448 * 640 + 608], 6);
  EXPECT_EQ(TheFrameBuffer.pixels[448 * 640 + 611], 2);  // its 0 pixel
  EXPECT_EQ(TheFrameBuffer.pixels[479 * 640 + 639], 6);
  EXPECT_EQ(TheFrameBuffer.pixels[447 * 640 + 639], 2);
  EXPECT_EQ(TheFrameBuffer.pixels[479 * 640 + 607], 2);
}

// ---------------------------------------------------------------------------
// The movie frame of the windowed program.

uint8_t MoviePixel(int k, int y, int x) { return static_cast<uint8_t>(1 + (k * 31 + y * 3 + x) % 250); }

// Frames are 8-bit samples from MoviePixel, whose values run 1..250; the 16-bit frames are all
// 0xFFFF, which can never match those expected pixels.
fakehost::FakeMovie EightBitMovie(int width, int height, int samples) {
  fakehost::FakeMovie movie;
  movie.info.width = width;
  movie.info.height = height;
  movie.info.rate = 15;
  movie.info.scale = 1;
  movie.info.samples = samples;
  for (int k = 0; k < samples; ++k) {
    std::vector<uint8_t> frame(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) frame[static_cast<size_t>(y) * width + x] = MoviePixel(k, y, x);
    movie.frames8.push_back(std::move(frame));
    movie.frames565.emplace_back(static_cast<size_t>(width) * height, uint16_t{0xFFFF});
  }
  // The movie's palette differs from ramp_ in every channel, so the checks can tell which one is
  // shown.
  for (int i = 0; i < 256; ++i) movie.palette[i] = host::Rgb{uint8_t(255 - i), uint8_t(i), uint8_t(i ^ 0x55)};
  return movie;
}

// Each test gets a window, an opening frame reading its movie names and next frame from
// opening.ini, a clock advanced 70 per pump, and every presented picture kept.
class GdiMovieTest : public GdiDisplayTest {
 protected:
  void SetUp() override {
    GdiDisplayTest::SetUp();
    ASSERT_EQ(CreateAppWindow(), 1);
    ScratchDir::Write("opening.ini",
                      "set aviname movie.avi\nset avi8name movie8.avi\nset track 3\nset nextframe title\n");
    TheFrameManager.AddFrameType("visual", typeid(CAviFrame), typeid(CView), typeid(CContext));
    TheFrameManager.CreateFrame("visual", "opening");
    fakehost::SetPumpHook([] { fakehost::Advance(70); });
    fakehost::KeepAllPictures(true);
  }
  // The pump hook is cleared first so no pump during teardown advances the clock.
  void TearDown() override {
    fakehost::SetPumpHook(nullptr);
    TheFrameManager.Reset();
    DestroyAppWindow();
    GdiDisplayTest::TearDown();
  }
  ScratchDir dir_{"gdimovie"};
};

TEST_F(GdiMovieTest, SamplesFillTheWindowAtDoubleSizeInTheMoviesColours) {
  fakehost::AddMovie("movie8.avi", EightBitMovie(320, 240, 4));
  TheGamePalette.SetPaletteEntries(ramp_, 0, 255);
  TheFrameManager.RunFrames("opening");
  EXPECT_TRUE(fakehost::Boxes().empty());
  // Four samples give three reads, numbered 1 to 3; sample 0 is never read.
  EXPECT_EQ(fakehost::MovieReads(), (std::vector<int>{1, 2, 3}));
  const auto& pictures = fakehost::AllPictures();
  ASSERT_EQ(pictures.size(), 3u);
  for (size_t n = 0; n < pictures.size(); ++n) {
    SCOPED_TRACE(n);
    const fakehost::Picture& p = pictures[n];
    // Picture n shows sample n + 1, doubled in both directions.
    const int k = static_cast<int>(n) + 1;
    EXPECT_FALSE(p.rgb565);  // no 16-bit movie mode
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (p.pixels[static_cast<size_t>(y) * 640 + x] != MoviePixel(k, y / 2, x / 2)) ++wrong;
    EXPECT_EQ(wrong, 0);
    for (int i = 0; i < 256; ++i) {
      EXPECT_EQ(p.palette[i].r, 255 - i);
      EXPECT_EQ(p.palette[i].g, i);
      EXPECT_EQ(p.palette[i].b, i ^ 0x55);
    }
  }
  // The movie's colours stay on until the next frame applies its own; the
  // window and its frame buffer stay as they were.
  EXPECT_EQ(TheGamePalette.master[0].red, 255);
  EXPECT_EQ(GetDirectDraw(), nullptr);
  EXPECT_EQ(CurrentDrawTarget().pixels, TheFrameBuffer.pixels);
  EXPECT_EQ(TheFrameManager.Next(), "title");
  EXPECT_EQ(fakehost::MoviesOpen(), 0);
}

// The movie's colours replace all 256 palette entries as the movie starts,
// before the Escape test and the sample count: a movie left at once, or one
// without samples, still leaves its colours on.
TEST_F(GdiMovieTest, TheMoviesColoursAreSetAtTheStartWhenNoSampleIsShown) {
  // One case starts with Escape held, the other has no samples; neither reads a sample or presents
  // a picture.
  struct Case {
    const char* name;
    int samples;
    bool escape;
  } cases[] = {{"Escape held from the start", 4, true}, {"no samples", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakehost::AddMovie("movie8.avi", EightBitMovie(320, 240, c.samples));
    fakehost::KeyAt(fakehost::Now(), host::kVkEscape, c.escape);
    TheGamePalette.SetPaletteEntries(ramp_, 0, 255);
    TheFrameManager.RunFrames("opening");
    EXPECT_TRUE(fakehost::Boxes().empty());
    EXPECT_TRUE(fakehost::MovieReads().empty());
    EXPECT_EQ(fakehost::PresentCount(), 0);
    for (int i = 0; i < 256; ++i) {
      // The master colours are the movie's, not the ramp set just before.
      EXPECT_EQ(TheGamePalette.master[i].red, 255 - i);
      EXPECT_EQ(TheGamePalette.master[i].green, i);
      EXPECT_EQ(TheGamePalette.master[i].blue, i ^ 0x55);
    }
    EXPECT_EQ(TheFrameManager.Next(), "title");
  }
}

TEST_F(GdiMovieTest, MoviesOfAnotherSizeAreNeverDecodedIntoTheFrameBuffer) {
  // A 640x480 movie is refused with one message box naming the file; nothing is read or presented,
  // and the frame still moves on to the title.
  fakehost::AddMovie("movie8.avi", EightBitMovie(640, 480, 4));
  TheFrameManager.RunFrames("opening");
  EXPECT_TRUE(fakehost::MovieReads().empty());
  EXPECT_EQ(fakehost::PresentCount(), 0);
  ASSERT_EQ(fakehost::Boxes().size(), 1u);
  EXPECT_EQ(fakehost::Boxes()[0].text, "Avi :: Not a 320x240 movie : movie8.avi");
  EXPECT_EQ(TheFrameManager.Next(), "title");
}

}  // namespace

// The full-screen display: planes and flips, lock rules, palette and
// brightness, the movie mode and the set-up failures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/res/pal.h"
#include "tests/fixtures/display_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/palette_writer.h"

namespace {

// One brightness step: the percentage, the level put in every entry, and the level expected on
// screen for entries 0 to 253.
struct BrightnessCase {
  const char* name;
  int percent;
  uint8_t master;
  uint8_t shown;
};

class BrightnessTest : public DisplayTest, public ::testing::WithParamInterface<BrightnessCase> {};

TEST_P(BrightnessTest, ScalesEntriesUpTo253AndKeeps254And255) {
  const BrightnessCase& c = GetParam();
  PalEntry e[256];
  for (PalEntry& p : e) p = PalEntry{c.master, c.master, c.master, 0};
  // SetPaletteEntries takes first and last indices, both included.
  TheGamePalette.SetPaletteEntries(e, 0, 255);
  TheGamePalette.SetBrightness(c.percent);
  TheScreen.Flip();
  const fakehost::Picture& pic = fakehost::LastPicture();
  // Entries 0 to 253 are scaled; entries 254 and 255 keep their master value at every brightness.
  for (int i : {0, 1, 100, 253}) {
    EXPECT_EQ(pic.palette[i].r, c.shown) << i;
    EXPECT_EQ(TheGamePalette.scaled[i].green, c.shown) << i;
  }
  for (int i : {254, 255}) {
    EXPECT_EQ(pic.palette[i].r, c.master) << i;
    EXPECT_EQ(TheGamePalette.scaled[i].blue, c.master) << i;
  }
  EXPECT_EQ(TheGamePalette.brightness, c.percent);
}

INSTANTIATE_TEST_SUITE_P(Table, BrightnessTest,
                         ::testing::Values(BrightnessCase{"Over100Saturates", 150, 200, 255},
                                           BrightnessCase{"Over100Scales", 150, 100, 150},
                                           BrightnessCase{"ThirtyThree", 33, 100, 33},
                                           BrightnessCase{"HalfTruncates", 50, 255, 127},
                                           BrightnessCase{"Black", 0, 200, 0},
                                           BrightnessCase{"Full", 100, 77, 77},
                                           BrightnessCase{"NegativeIsBlack", -20, 77, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayTest, PaletteStartsBlackAndEntriesRangeIncludesBothEnds) {
  for (int i = 0; i < 256; ++i) EXPECT_EQ(TheGamePalette.master[i].red, 0);
  PalEntry all[256];
  Ramp(all);
  TheGamePalette.SetPaletteEntries(all, 0, 255);
  PalEntry other[256];
  for (PalEntry& p : other) p = PalEntry{1, 2, 3, 0};
  // Index 0x90 is 144: entry 143 keeps its ramp value, and 144 and 255 both change, so both ends
  // of the range are written.
  TheGamePalette.SetPaletteEntries(other, 0x90, 0xFF);
  EXPECT_EQ(TheGamePalette.master[143].red, 143);
  EXPECT_EQ(TheGamePalette.master[144].red, 1);
  EXPECT_EQ(TheGamePalette.master[255].blue, 3);
}

TEST_F(DisplayTest, EntriesSetBelowFullBrightnessShowFullUntilTheNextBrightness) {
  PalEntry all[256];
  for (PalEntry& p : all) p = PalEntry{100, 100, 100, 0};
  // Brightness is set before the entries are, so the new entries show unscaled.
  TheGamePalette.SetBrightness(50);
  TheGamePalette.SetPaletteEntries(all, 0, 255);
  TheScreen.Flip();
  EXPECT_EQ(fakehost::LastPicture().palette[10].r, 100);
  // Setting the same brightness again recomputes the scaled copy from the current master entries.
  TheGamePalette.SetBrightness(50);
  TheScreen.Flip();
  EXPECT_EQ(fakehost::LastPicture().palette[10].r, 50);
  // Even at 0, entries set afterwards show unscaled until the next brightness call rescales them.
  TheGamePalette.SetBrightness(0);
  TheGamePalette.SetPaletteEntries(all, 0, 255);
  TheGamePalette.SetBrightness(100);
  TheScreen.Flip();
  EXPECT_EQ(fakehost::LastPicture().palette[10].r, 100);
}

TEST_F(DisplayTest, CharPaletteTouchesOnlyEntries144To255) {
  ScratchDir dir("charpal");
  PalEntry all[256];
  Ramp(all);
  TheGamePalette.SetPaletteEntries(all, 0, 255);
  datakit::RawPaletteSpec spec;
  // Writes the red byte of every four-byte entry. All 256 are written, but loading must keep only
  // 144 to 255.
  for (int i = 0; i < 256; ++i) spec.entries[i * 4] = 7;
  ASSERT_TRUE(datakit::SaveRawPalette("chars.pal", spec));
  CCharPal pal;
  ASSERT_TRUE(pal.Load("chars.pal"));
  for (int i = 0; i < 256; ++i) EXPECT_EQ(TheGamePalette.master[i].red, i >= 0x90 ? 7 : i) << i;
  TheScreen.Flip();
  EXPECT_EQ(fakehost::LastPicture().palette[0x8F].r, 0x8F);
  EXPECT_EQ(fakehost::LastPicture().palette[0x90].r, 7);
}

TEST_F(DisplayTest, ApplyingAPaletteClearsTheScreenAndLeavesBrightnessZero) {
  TheScreen.LockBackBuffer();
  // Dirties the first row, so the clear that Apply does can be seen.
  std::memset(TheScreen.pixels, 9, 640);
  TheScreen.UnlockBackBuffer();
  CPal pal;
  Ramp(pal.entries);
  const int before = fakehost::PresentCount();
  // Apply presents one cleared frame and leaves brightness at 0. The next flip shows the new
  // palette at full strength.
  pal.Apply();
  EXPECT_EQ(fakehost::PresentCount(), before + 1);
  EXPECT_EQ(fakehost::LastPicture().pixels, std::vector<uint8_t>(640 * 480, 0));
  EXPECT_EQ(TheGamePalette.brightness, 0);
  TheScreen.Flip();
  EXPECT_EQ(fakehost::LastPicture().palette[200].r, 200);  // full strength
  EXPECT_EQ(fakehost::LastPicture().palette[200].g, 55);
}

TEST_F(DisplayTest, LockTwiceUnlockOnceAndTheRowStepIsNot640) {
  TheScreen.LockBackBuffer();
  uint8_t* first = TheScreen.pixels;
  // A second lock keeps the same pointer and the lock count at 1, so one unlock releases it.
  TheScreen.LockBackBuffer();
  EXPECT_EQ(TheScreen.pixels, first);
  EXPECT_EQ(TheScreen.locked, 1);
  // The pitch is wider than 640, so rows must be addressed as y * pitch, never y * 640.
  EXPECT_NE(TheScreen.pitch, 640);
  EXPECT_GE(TheScreen.pitch, 640);
  EXPECT_EQ(CurrentDrawTarget().pixels, first);
  TheScreen.UnlockBackBuffer();
  EXPECT_EQ(TheScreen.locked, 0);
  EXPECT_EQ(CurrentDrawTarget().pixels, nullptr);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(DisplayTest, FlipShowsTheBackBufferAndRefusesWhileLocked) {
  TheScreen.LockBackBuffer();
  TheScreen.pixels[5 * TheScreen.pitch + 7] = 33;
  const int before = fakehost::PresentCount();
  // Flipping while locked is refused with busy, and nothing is presented.
  EXPECT_EQ(TheScreen.Flip(), kDdErrSurfaceBusy);
  EXPECT_EQ(fakehost::PresentCount(), before);
  TheScreen.UnlockBackBuffer();
  EXPECT_EQ(TheScreen.Flip(), kDdOk);
  EXPECT_EQ(fakehost::PresentCount(), before + 1);
  EXPECT_EQ(fakehost::LastPicture().pixels[5 * 640 + 7], 33);
  // Fills the back plane with 4 and presents it at once.
  TheScreen.ClearAndFlip(4);
  EXPECT_EQ(fakehost::LastPicture().pixels, std::vector<uint8_t>(640 * 480, 4));
  TheScreen.Flip();  // the planes swap: the first picture comes back
  EXPECT_EQ(fakehost::LastPicture().pixels[5 * 640 + 7], 33);
}

TEST_F(DisplayTest, MovieModeShows16BitPicturesAndComesBackBlack) {
  PalEntry all[256];
  Ramp(all);
  TheGamePalette.SetPaletteEntries(all, 0, 255);
  // Switches to the 16-bit 320 by 240 movie mode; each row is still 640 bytes, now two per pixel,
  // low byte first.
  InitVisual();
  TheScreen.LockBackBuffer();
  ASSERT_NE(TheScreen.pixels, nullptr);
  ASSERT_GE(TheScreen.pitch, 640);
  for (int y = 0; y < 240; ++y) {
    uint8_t* row = TheScreen.pixels + y * TheScreen.pitch;
    row[0] = 0x1F;  // pixel 0: pure blue, 0x001F
    row[1] = 0x00;
    row[638] = 0x00;  // pixel 319: pure red, 0xF800
    row[639] = 0xF8;
  }
  TheScreen.UnlockBackBuffer();
  TheScreen.Flip();
  const fakehost::Picture& movie = fakehost::LastPicture();
  EXPECT_TRUE(movie.rgb565);
  EXPECT_EQ(movie.width, 320);
  EXPECT_EQ(movie.height, 240);
  EXPECT_EQ(movie.pixels[0], 0x1F);
  EXPECT_EQ(movie.pixels[319 * 2 + 1], 0xF8);
  // Leaving the movie mode sets the whole master palette to black, so the next 8-bit picture shows
  // black.
  ExitVisual();
  for (int i = 0; i < 256; ++i) ASSERT_EQ(TheGamePalette.master[i].green, 0) << i;
  TheScreen.Flip();
  EXPECT_FALSE(fakehost::LastPicture().rgb565);
  EXPECT_EQ(fakehost::LastPicture().palette[10].g, 0);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(DisplayTest, FailedModeSwitchReportsAndLeavesNoDisplay) {
  // Makes the mode switch fail, so InitVisual reports once and drops the display.
  FailDisplayModes(true);
  InitVisual();
  ASSERT_EQ(fakehost::Boxes().size(), 1u);
  EXPECT_EQ(fakehost::Boxes()[0].caption, "ERROR");
  EXPECT_EQ(fakehost::Boxes()[0].text, "InitVisual::Failed (80004001)\n");
  EXPECT_EQ(GetDirectDraw(), nullptr);
  // With no display, lock gives no pixels and flip and ExitVisual do nothing, so no further box
  // appears.
  TheScreen.LockBackBuffer();
  EXPECT_EQ(TheScreen.pixels, nullptr);
  TheScreen.Flip();
  ExitVisual();
  EXPECT_EQ(fakehost::Boxes().size(), 1u);
}

TEST(DisplaySetUpTest, AFailedStartReportsOnceAndEveryOperationDoesNothing) {
  ResetEngineGlobals();
  // Makes display creation fail: InitDirectDraw returns 0 and reports one box.
  fakehost::FailDisplay(true);
  EXPECT_EQ(InitDirectDraw(), 0);
  ASSERT_EQ(fakehost::Boxes().size(), 1u);
  EXPECT_EQ(fakehost::Boxes()[0].caption, "ERROR");
  EXPECT_EQ(fakehost::Boxes()[0].text, "Direct Draw Init Failed (80004005)\n");
  EXPECT_EQ(GetDirectDraw(), nullptr);
  // Every display and palette call after the failed start must return quietly, with no box and no
  // picture.
  TheScreen.LockBackBuffer();
  EXPECT_EQ(TheScreen.pixels, nullptr);
  EXPECT_EQ(CurrentDrawTarget().pixels, nullptr);
  TheScreen.UnlockBackBuffer();
  TheScreen.ClearAndFlip(3);
  PalEntry all[256] = {};
  TheGamePalette.Create();
  TheGamePalette.SetPaletteEntries(all, 0, 255);
  TheGamePalette.SetBrightness(50);
  InitVisual();
  ExitVisual();
  ReleaseDirectDraw();
  EXPECT_EQ(fakehost::PresentCount(), 0);
  EXPECT_EQ(fakehost::Boxes().size(), 1u);
  // This test has no fixture, so it restores the default palette itself.
  TheGamePalette = GamePalette();
}

}  // namespace

/*
 * Tests the PCX picture loader, the raw 1024-byte palette loader and the character palette loader.
 * The PictureTest fixture fills the game's master palette with {1, 2, 3, 0} so each test can tell
 * whether a load replaced it. PcxHeader and PcxPalette build the smallest files the loader
 * accepts: a 128-byte header, then run-length data, then a 768-byte palette at the end.
 * PaletteIsTheTestOne checks that every entry came through with flags 0. Two extra checks cover
 * files from the writer and from ImageMagick or netpbm when those are installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/game_palette.h"
#include "engine/res/pal.h"
#include "engine/res/pic.h"
#include "tests/support/res_test_util.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/palette_writer.h"
#include "tools/datakit/pcx_writer.h"

namespace {

class PictureTest : public LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    // Every entry starts as {1, 2, 3, 0}, so a palette left untouched by a failed load is easy to
    // recognise.
    for (PalEntry& e : TheGamePalette.master) e = PalEntry{1, 2, 3, 0};
  }
};

// A 128-byte header holding only the four fields the loader reads.
Bytes PcxHeader(uint16_t xmin, uint16_t ymin, uint16_t xmax, uint16_t ymax) {
  // All bytes but the first and the four bounds stay 0.
  Bytes h(128, 0);
  h[0] = 0x0A;
  // Fields are 16-bit little-endian. The size is max - min + 1 on each axis, so (0, 0, 3, 1) gives
  // a picture 4 wide and 2 high.
  auto put = [&h](size_t at, uint16_t v) {
    h[at] = static_cast<uint8_t>(v);
    h[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  put(4, xmin);
  put(6, ymin);
  put(8, xmax);
  put(10, ymax);
  return h;
}

// Entry i is (i, 255 - i, i / 2).
Bytes PcxPalette() {
  // Exactly 768 bytes with no marker byte in front; the tests append it after the pixel data. A
  // file needs at least 128 + 768 = 896 bytes, so the 895-byte case is refused.
  Bytes p;
  for (int i = 0; i < 256; ++i) {
    p.push_back(static_cast<uint8_t>(i));
    p.push_back(static_cast<uint8_t>(255 - i));
    p.push_back(static_cast<uint8_t>(i / 2));
  }
  return p;
}

bool PaletteIsTheTestOne(const PalEntry* p) {
  for (int i = 0; i < 256; ++i) {
    // A non-zero flags byte also fails the match, so loaders must clear flags when copying RGB
    // triples.
    if (p[i].red != i || p[i].green != 255 - i || p[i].blue != i / 2 || p[i].flags != 0) return false;
  }
  return true;
}

}  // namespace

TEST_F(PictureTest, HandWrittenPcxFiles) {
  const Bytes head42 = PcxHeader(0, 0, 3, 1);  // 4 x 2
  // A byte of 0xC0 or more starts a run whose count is its low six bits, taken from the next byte:
  // "C3 05" gives three 5s and "C4 09" four 9s, while 07 is a literal. "C0 AA" is a run of zero
  // that still consumes AA. "C9 05" is cut to the 8 pixels, so the later "C3 06" is dropped. Data
  // that end early, including a run byte with no value after it, leave the remaining pixels 0, and
  // the trailing 0C in "marker after the data" does not change the pixels.
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    Bytes pixels;
  } cases[] = {
      {"runs and literals", head42 + Hex("C3 05 07 C4 09") + PcxPalette(), true, {5, 5, 5, 7, 9, 9, 9, 9}},
      {"run of 0 eats its byte", head42 + Hex("C0 AA 01 02 03 04 05 06 07 08") + PcxPalette(), true,
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"run cut at the picture end", head42 + Hex("C9 05 C3 06") + PcxPalette(), true, {5, 5, 5, 5, 5, 5, 5, 5}},
      {"data end early", head42 + Hex("01 02") + PcxPalette(), true, {1, 2, 0, 0, 0, 0, 0, 0}},
      {"run byte at the very end", head42 + Hex("01 02 C5") + PcxPalette(), true, {1, 2, 0, 0, 0, 0, 0, 0}},
      {"marker after the data", head42 + Hex("C8 03 0C") + PcxPalette(), true, {3, 3, 3, 3, 3, 3, 3, 3}},
      {"offset origin", PcxHeader(10, 20, 13, 21) + Hex("C8 04") + PcxPalette(), true, {4, 4, 4, 4, 4, 4, 4, 4}},
      {"no pixel data", head42 + PcxPalette(), true, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"shorter than header and palette", Bytes(895, 0xC1), false, {}},
      {"empty file", Bytes(), false, {}},
  };
  for (const Case& c : cases) {
    // Boxes and the master palette are reset per case, so each case's results stand alone.
    fakehost::Reset();
    for (PalEntry& e : TheGamePalette.master) e = PalEntry{1, 2, 3, 0};
    ScratchDir::Write("p.pcx", c.bytes);
    CPic pic;
    EXPECT_EQ(pic.Load("p.pcx"), c.ok) << c.name;
    // Decode failures show no box in this table, not even for the empty file.
    EXPECT_TRUE(fakehost::Boxes().empty()) << c.name;
    EXPECT_EQ(pic.pixels, c.pixels) << c.name;
    if (c.ok) {
      EXPECT_EQ(pic.width, 4) << c.name;
      EXPECT_EQ(pic.height, 2) << c.name;
      EXPECT_TRUE(PaletteIsTheTestOne(pic.palette)) << c.name;
      EXPECT_TRUE(PaletteIsTheTestOne(TheGamePalette.master)) << c.name;
    } else {
      EXPECT_EQ(pic.width, 0) << c.name;
      // On failure the master palette keeps the fixture's colours.
      EXPECT_EQ(TheGamePalette.master[7].red, 1) << c.name;  // the display keeps its colours
    }
  }
}

// A picture is loaded for its palette: decoding stops where the data end, and
// the palette is set whatever the data hold. Only a size that no screen can
// use (a side past 4096 pixels, or below 0) is refused, with the picture's box.
TEST_F(PictureTest, ThePaletteIsSetUnlessNoScreenCouldUseThePicture) {
  struct Case {
    const char* name;
    Bytes head;
    Bytes data;
    bool ok;
    int width, height;
  } cases[] = {
      {"320x200 with 2 bytes of data", PcxHeader(0, 0, 319, 199), Hex("07 C2 09"), true, 320, 200},
      {"320x200 with no data", PcxHeader(0, 0, 319, 199), {}, true, 320, 200},
      {"width 0", PcxHeader(5, 0, 4, 1), Hex("C8 04"), true, 0, 2},
      {"height 0", PcxHeader(0, 7, 3, 6), {}, true, 4, 0},
      {"4096x4096, the largest", PcxHeader(0, 0, 4095, 4095), Hex("C5 01"), true, 4096, 4096},
      {"4097 wide", PcxHeader(0, 0, 4096, 0), Hex("C5 01"), false, 0, 0},
      {"4097 high", PcxHeader(0, 0, 0, 4096), {}, false, 0, 0},
      {"65536x65536", PcxHeader(0, 0, 0xFFFF, 0xFFFF), Hex("C8 04"), false, 0, 0},
      {"xmax before xmin", PcxHeader(5, 0, 3, 1), Hex("C8 04"), false, 0, 0},
      {"ymax before ymin", PcxHeader(0, 0xFFFF, 3, 0), {}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakehost::Reset();
    for (PalEntry& e : TheGamePalette.master) e = PalEntry{1, 2, 3, 0};
    ScratchDir::Write("p.pcx", c.head + c.data + PcxPalette());
    CPic pic;
    EXPECT_EQ(pic.Load("p.pcx"), c.ok);
    EXPECT_EQ(pic.width, c.width);
    EXPECT_EQ(pic.height, c.height);
    // The pixel buffer is always width * height: 4096 x 4096 allocates 16,777,216 bytes even
    // though only "C5 01" is in the file.
    EXPECT_EQ(pic.pixels.size(), static_cast<size_t>(c.width) * c.height);
    EXPECT_EQ(PaletteIsTheTestOne(TheGamePalette.master), c.ok);
    if (c.ok) {
      EXPECT_TRUE(fakehost::Boxes().empty());
    } else {
      // A refused size shows the same box text as a missing file.
      EXPECT_EQ(BoxTexts(), Texts{"Pic :: Cannot find File : p.pcx"});
    }
  }
  // What data there are still land in the picture.
  ScratchDir::Write("p.pcx", PcxHeader(0, 0, 319, 199) + Hex("07 C2 09") + PcxPalette());
  CPic pic;
  ASSERT_TRUE(pic.Load("p.pcx"));
  EXPECT_EQ(pic.pixels[0], 7);
  EXPECT_EQ(pic.pixels[1], 9);
  EXPECT_EQ(pic.pixels[2], 9);
  EXPECT_EQ(pic.pixels[3], 0);
}

TEST_F(PictureTest, PcxFromTheWriterAndAMissingFile) {
  datakit::PcxSpec spec;
  spec.width = 320;
  spec.height = 200;
  // (i / 70) * 13 wraps to 8 bits and adds 1 on every third pixel, mixing runs with short changes
  // so both writer modes are exercised.
  for (int i = 0; i < 320 * 200; ++i) spec.pixels.push_back(static_cast<uint8_t>((i / 70) * 13 + (i % 3 == 0)));
  for (int i = 0; i < 768; ++i) spec.palette[i] = static_cast<uint8_t>(i * 5);
  struct Case {
    const char* name;
    bool compress;
    bool marker;
  } cases[] = {{"runs", true, true}, {"literals", false, true}, {"no marker", true, false}};
  for (const Case& c : cases) {
    spec.compress = c.compress;
    spec.paletteMarker = c.marker;
    ASSERT_TRUE(datakit::SavePcx("w.pcx", spec));
    CPic pic;
    ASSERT_TRUE(pic.Load("w.pcx")) << c.name;
    EXPECT_EQ(pic.width, 320);
    EXPECT_EQ(pic.height, 200);
    EXPECT_EQ(pic.pixels, spec.pixels) << c.name;
    // Entry n takes its red from palette byte 3n and its blue from byte 3n + 2: entry 100 reads
    // byte 300 and entry 255 reads byte 767.
    EXPECT_EQ(pic.palette[100].red, spec.palette[300]) << c.name;
    EXPECT_EQ(pic.palette[255].blue, spec.palette[767]) << c.name;
  }
  CPic pic;
  EXPECT_FALSE(pic.Load("gone.pcx"));
  EXPECT_EQ(BoxTexts(), Texts{"Pic :: Cannot find File : gone.pcx"});
}

// Files that no one here wrote: an 8-bit picture of even width converted by
// ImageMagick and by netpbm must show the same colours at every pixel.
TEST_F(PictureTest, PcxFromImageMagickAndNetpbm) {
  const int w = 40, h = 30;
  std::string ppm = "P6\n40 30\n255\n";
  std::vector<std::array<uint8_t, 3>> rgb;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Only 20 colours appear: k runs from 0 to 19, and columns 35 to 39 use k = 0, so the
      // picture fits an 8-bit palette.
      int k = x < 35 ? (x / 3 + y / 2) % 20 : 0;
      std::array<uint8_t, 3> c = {static_cast<uint8_t>(k * 37 % 256), static_cast<uint8_t>(k * 91 % 256),
                                  static_cast<uint8_t>(k * 53 % 256 | 1)};
      rgb.push_back(c);
      // P6 is binary PPM, so each pixel is written as three raw bytes after the text header.
      ppm.append(reinterpret_cast<const char*>(c.data()), 3);
    }
  }
  ScratchDir::Write("src.ppm", ppm);
  struct Tool {
    const char* name;
    const char* binary;
    const char* command;
  } tools[] = {
      {"ImageMagick", "/usr/bin/convert-im6.q16", "/usr/bin/convert-im6.q16 src.ppm -type Palette PCX:out.pcx"},
      {"netpbm", "/usr/bin/ppmtopcx", "/usr/bin/ppmtopcx src.ppm > out.pcx 2>/dev/null"},
  };
  int ran = 0;
  for (const Tool& tool : tools) {
    if (!std::filesystem::exists(tool.binary)) continue;
    // The old output is removed first, so a tool that writes nothing cannot pass on an earlier
    // file.
    std::filesystem::remove("out.pcx");
    ASSERT_EQ(std::system(tool.command), 0) << tool.name;
    ++ran;
    CPic pic;
    ASSERT_TRUE(pic.Load("out.pcx")) << tool.name;
    ASSERT_EQ(pic.width, w) << tool.name;
    ASSERT_EQ(pic.height, h) << tool.name;
    int wrong = 0;
    for (int i = 0; i < w * h; ++i) {
      // Colours are compared through the palette, not by index, because each tool may order its
      // palette differently.
      const PalEntry& e = pic.palette[pic.pixels[i]];
      wrong += e.red != rgb[i][0] || e.green != rgb[i][1] || e.blue != rgb[i][2];
    }
    EXPECT_EQ(wrong, 0) << tool.name;
  }
  // The test skips only when neither tool ran; one installed tool is enough.
  if (ran == 0) GTEST_SKIP() << "neither ImageMagick nor netpbm is installed (tools/install-deps.sh)";
}

TEST_F(PictureTest, RawPalettes) {
  Bytes entries;
  // Entries are 4 bytes each (red, green, blue, flags), 1024 in all. Entry 200 is red 200, green
  // 200 ^ 0xFF = 55, and entry 255 has flags 255 & 1 = 1.
  for (int i = 0; i < 256; ++i) {
    entries.push_back(static_cast<uint8_t>(i));
    entries.push_back(static_cast<uint8_t>(i ^ 0xFF));
    entries.push_back(static_cast<uint8_t>(i * 3));
    entries.push_back(static_cast<uint8_t>(i & 1));
  }
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
  } cases[] = {{"exact", entries, true},
               {"longer", entries + Hex("AA BB CC"), true},
               {"one byte short", Bytes(entries.begin(), entries.end() - 1), false},
               {"empty", Bytes(), false}};
  for (const Case& c : cases) {
    CPal pal;
    EXPECT_EQ(LoadBytes(pal, "p.pal", c.bytes), c.ok) << c.name;
    // A short or empty raw palette fails silently and leaves every entry 0.
    EXPECT_TRUE(fakehost::Boxes().empty()) << c.name;
    EXPECT_EQ(pal.entries[200].red, c.ok ? 200 : 0) << c.name;
    EXPECT_EQ(pal.entries[200].green, c.ok ? 55 : 0) << c.name;
    EXPECT_EQ(pal.entries[255].flags, c.ok ? 1 : 0) << c.name;
  }
  CPal pal;
  EXPECT_FALSE(pal.Load("gone.pal"));
  EXPECT_EQ(BoxTexts(), Texts{"Pal :: Cannot find File : gone.pal"});
}

TEST_F(PictureTest, CharacterPaletteSetsEntries144To255) {
  datakit::RawPaletteSpec spec;
  // Every entry's four bytes are 200, 199, 198 and 197, so red reads 200 and blue 198.
  for (int i = 0; i < 1024; ++i) spec.entries[i] = static_cast<uint8_t>(200 - i % 4);
  ASSERT_TRUE(datakit::SaveRawPalette("c.pal", spec));
  CCharPal pal;
  ASSERT_TRUE(pal.Load("c.pal"));
  for (int i = 0; i < 256; ++i) {
    // Only entries 0x90 to 0xFF (144 to 255) of the master palette are replaced; the lower ones
    // keep {1, 2, 3}.
    bool mine = i >= 0x90;
    EXPECT_EQ(TheGamePalette.master[i].red, mine ? 200 : 1) << i;
    EXPECT_EQ(TheGamePalette.master[i].blue, mine ? 198 : 3) << i;
  }
  // A file cut to 1000 bytes is refused, and the master palette stays as it was reset just before.
  spec.truncateTo = 1000;
  ASSERT_TRUE(datakit::SaveRawPalette("short.pal", spec));
  for (PalEntry& e : TheGamePalette.master) e = PalEntry{1, 2, 3, 0};
  EXPECT_FALSE(pal.Load("short.pal"));
  EXPECT_EQ(TheGamePalette.master[200].red, 1);
  EXPECT_FALSE(pal.Load("gone.pal"));
  EXPECT_EQ(BoxTexts(), Texts{"Pal :: Cannot find File : gone.pal"});
}

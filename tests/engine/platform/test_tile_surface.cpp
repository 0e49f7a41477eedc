// The off-screen tile store of the full-screen program: its size, the keyed
// and opaque copies, clipping at the screen edges, and the blitter's errors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/tile_surface.h"
#include "engine/res/tile.h"
#include "tests/fixtures/display_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/tile_writer.h"

namespace {

// Shared helpers: Columns builds a 32x32 tile, Shown flips and returns the picture the fake host
// last recorded, and Count tallies the pixels of one colour.
class TileSurfaceTest : public DisplayTest {
 protected:
  // Tile pixels: column c of every row holds c + 1, except the given hole.
  static std::vector<uint8_t> Columns(int holeX = -1, int holeY = -1) {
    std::vector<uint8_t> px(1024);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) px[y * 32 + x] = static_cast<uint8_t>(x + 1);
    // Only holeX is checked, so a caller giving a hole must also give a valid holeY. For example,
    // Columns(4, 5) zeroes px[5 * 32 + 4], which is px[164].
    if (holeX >= 0) px[holeY * 32 + holeX] = 0;
    return px;
  }
  // The back buffer after the tile is drawn, row step 640.
  static std::vector<uint8_t> Shown() {
    // The fake host's last picture is read only after this flip, so it holds the draws made since
    // the previous flip.
    TheScreen.Flip();
    return fakehost::LastPicture().pixels;
  }
  static int Count(const std::vector<uint8_t>& pic, uint8_t v) {
    int n = 0;
    for (uint8_t p : pic) n += p == v;
    return n;
  }
};

struct SizeCase {
  int tiles;
  int height;
};

class TileSurfaceSizeTest : public TileSurfaceTest, public ::testing::WithParamInterface<SizeCase> {};

// The surface is 640 wide, 20 tiles of 32, and (tiles / 20 + 1) rows of 32 high. So 19 gives 32,
// 20 gives 64 and 40 gives 96, with 0 still getting one row.
TEST_P(TileSurfaceSizeTest, HoldsTwentyTilesARowWithASpareRow) {
  TileSurface s;
  ASSERT_EQ(s.CreateForTiles(GetParam().tiles), 1);
  EXPECT_EQ(s.surface->width, 640);
  EXPECT_EQ(s.surface->height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Table, TileSurfaceSizeTest,
                         ::testing::Values(SizeCase{20, 64}, SizeCase{19, 32}, SizeCase{0, 32}, SizeCase{21, 64},
                                           SizeCase{40, 96}));

struct ClipCase {
  const char* name;
  int x, y;
  int columns;  // how many columns of the tile land on the screen
  int rows;
  uint8_t firstColumnValue;  // the tile column shown leftmost, plus 1
};

class TileClipTest : public TileSurfaceTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(TileClipTest, ClippedCopiesDrawOnlyThePartOnScreen) {
  const ClipCase& c = GetParam();
  TileSurface s;
  ASSERT_EQ(s.CreateForTiles(3), 1);
  const std::vector<uint8_t> px = Columns();
  s.UploadTile(2, px.data());
  // Two clears with flips leave both pages that the flips swap between at colour 0.
  TheScreen.ClearAndFlip(0);
  TheScreen.ClearAndFlip(0);
  s.DrawTileClipped(c.x, c.y, 2);
  const std::vector<uint8_t> pic = Shown();
  // Tile values run from 1 to 32 and are never 0, so the non-zero pixels are exactly those drawn.
  EXPECT_EQ(640 * 480 - Count(pic, 0), c.columns * c.rows);
  if (c.columns > 0) {
    // The first pixel on screen is the clipped corner. For "Corner" at (-16, -16), screen (0, 0)
    // shows tile column 16, whose value is 17.
    const int sx = c.x < 0 ? 0 : c.x, sy = c.y < 0 ? 0 : c.y;
    EXPECT_EQ(pic[sy * 640 + sx], c.firstColumnValue);
  }
  EXPECT_TRUE(fakehost::Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, TileClipTest,
                         ::testing::Values(ClipCase{"LeftOneColumn", -31, 10, 1, 32, 32},
                                           ClipCase{"LeftNothing", -32, 10, 0, 0, 0},
                                           ClipCase{"RightOneColumn", 639, 10, 1, 32, 1},
                                           ClipCase{"RightNothing", 640, 10, 0, 0, 0},
                                           ClipCase{"TopOneRow", 10, -31, 32, 1, 1},
                                           ClipCase{"TopNothing", 10, -32, 0, 0, 0},
                                           ClipCase{"BottomOneRow", 10, 479, 32, 1, 1},
                                           ClipCase{"BottomNothing", 10, 480, 0, 0, 0},
                                           ClipCase{"Corner", -16, -16, 16, 16, 17},
                                           ClipCase{"Inside", 100, 100, 32, 32, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TileSurfaceTest, KeyedCopiesLeaveColourZeroAndOpaqueCopiesDoNot) {
  TileSurface s;
  ASSERT_EQ(s.CreateForTiles(1), 1);
  const std::vector<uint8_t> px = Columns(4, 5);
  s.UploadTile(0, px.data());
  TheScreen.ClearAndFlip(9);
  TheScreen.ClearAndFlip(9);
  // The keyed draw, the clipped keyed draw and the opaque draw go to three separate places on one
  // picture; the clipped one starts 10 columns left of the screen.
  s.DrawTileKeyed(100, 200, 0);
  s.DrawTileKeyedClipped(-10, 200, 0);
  s.DrawTile(300, 200, 0);
  const std::vector<uint8_t> pic = Shown();
  EXPECT_EQ(pic[205 * 640 + 104], 9);  // the hole keeps the background
  // Tile column 5 holds 6 in every row but the hole's.
  EXPECT_EQ(pic[205 * 640 + 105], 6);
  EXPECT_EQ(pic[205 * 640 + 304], 0);  // the opaque copy writes colour 0
  EXPECT_EQ(pic[200 * 640 + 0], 11);   // source column 10 at screen column 0
}

TEST_F(TileSurfaceTest, CopiesIntoALockedBufferAreRefusedWithTheBusyBox) {
  TileSurface s;
  ASSERT_EQ(s.CreateForTiles(1), 1);
  // With the back buffer locked, the copy is refused with the busy error and shows one box.
  TheScreen.LockBackBuffer();
  EXPECT_EQ(s.BltTile(0, 0, 0, 0), kDdErrSurfaceBusy);
  TheScreen.UnlockBackBuffer();
  ASSERT_EQ(fakehost::Boxes().size(), 1u);
  EXPECT_EQ(fakehost::Boxes()[0].caption, "Error");
  EXPECT_EQ(fakehost::Boxes()[0].text, "DDERR_SURFACEBUSY");
}

TEST_F(TileSurfaceTest, UnclippedCopiesOffTheScreenAreRefusedWithTheirBoxes) {
  TileSurface s;
  ASSERT_EQ(s.CreateForTiles(1), 1);
  EXPECT_EQ(s.BltTile(-5, 0, 0, 0), kDdErrInvalidRect);
  // 620 + 32 = 652 passes the right edge of 640, just as -5 passes the left.
  EXPECT_EQ(s.BltTileKeyed(620, 0, 0, 0), kDdErrInvalidRect);
  const auto& boxes = fakehost::Boxes();
  // The plain copy shows its error and a second box with its destination and the 32x32 source
  // area; the keyed copy shows only its error.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "DDERR_INVALIDRECT_BLT");
  EXPECT_EQ(boxes[1].text, "destx:-5 desty:0 area l:0 r:32 t:0 b:32");
  EXPECT_EQ(boxes[2].text, "DDERR_INVALIDRECT_TRANS");
  EXPECT_EQ(Shown(), std::vector<uint8_t>(640 * 480, 0));
}

TEST_F(TileSurfaceTest, NumbersTheSurfaceDoesNotHoldDrawNothing) {
  TileSurface s;
  ASSERT_EQ(s.CreateForTiles(1), 1);  // room for 20
  std::vector<uint8_t> px(1024, 5);
  s.UploadTile(19, px.data());
  s.UploadTile(20, px.data());  // past the surface: ignored
  // A negative tile number is ignored like one past the end.
  s.UploadTile(-1, px.data());
  s.DrawTile(0, 0, 20);
  s.DrawTile(0, 0, -1);
  // Out-of-range numbers draw nothing and raise no box, even when the copy is clipped.
  s.DrawTileClipped(0, 0, 1000);
  EXPECT_EQ(Shown(), std::vector<uint8_t>(640 * 480, 0));
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(TileSurfaceTest, LoadedTileSetFillsItsStore) {
  ScratchDir dir("tiles");
  datakit::TileSetSpec spec;
  spec.tiles.push_back(std::vector<uint8_t>(1024, 3));
  // Tile 1 has its (0, 0) pixel zeroed; tile 0 is all 3.
  spec.tiles.push_back(Columns(0, 0));
  ASSERT_TRUE(datakit::SaveTileSet("t.til", spec));
  CTile tile;
  ASSERT_TRUE(tile.Load("t.til"));
  ASSERT_NE(tile.store, nullptr);
  EXPECT_FALSE(tile.store->DrawsBySoftware());
  tile.store->DrawTile(64, 64, 1);
  tile.store->DrawTile(96, 64, 0);
  const std::vector<uint8_t> pic = Shown();
  // The opaque copy of tile 1 writes its zeroed (0, 0) pixel as 0, and its column 1 holds 2.
  EXPECT_EQ(pic[64 * 640 + 64], 0);
  EXPECT_EQ(pic[64 * 640 + 65], 2);
  // Screen (100, 70) lies inside tile 0, drawn from x 96 and y 64, so it shows 3.
  EXPECT_EQ(pic[70 * 640 + 100], 3);
  // Tile 0 has no zero pixel and is marked 1; tile 1 has one and is marked 0.
  EXPECT_EQ(tile.opaque, (std::vector<uint8_t>{1, 0}));
}

TEST(TileSurfaceWithoutDisplayTest, CreatesNothingAndSaysNothing) {
  ResetEngineGlobals();
  TileSurface s;
  // Without a display, CreateForTiles returns 0, and the later uploads and draws neither draw nor
  // show a box.
  EXPECT_EQ(s.CreateForTiles(4), 0);
  std::vector<uint8_t> px(1024, 1);
  s.UploadTile(0, px.data());
  s.DrawTileKeyedClipped(0, 0, 0);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

}  // namespace

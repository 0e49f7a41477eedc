// The software tile store: tiles kept as run-length frames and drawn into the
// current draw target, transparent where they are 0, never outside 640x480.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "engine/platform/draw_target.h"
#include "engine/platform/program.h"
#include "engine/platform/tile_surface.h"
#include "engine/res/tile.h"
#include "tests/support/target_buffer.h"
#include "tests/support/test_support.h"

namespace {

// A 32x32 tile is 1024 bytes in row-major order; Solid(0) is a fully transparent tile.
std::vector<uint8_t> Solid(uint8_t colour) { return std::vector<uint8_t>(1024, colour); }

// Left half 0, right half `colour`.
std::vector<uint8_t> RightHalf(uint8_t colour) {
  std::vector<uint8_t> p(1024, 0);
  // Pixel (r, c) sits at r * 32 + c, so columns 16..31 of every row take the colour.
  for (int r = 0; r < 32; ++r)
    for (int c = 16; c < 32; ++c) p[r * 32 + c] = colour;
  return p;
}

// Copies the frame's encoded bytes so a whole stream can be compared with EXPECT_EQ.
std::vector<uint8_t> Stream(const RleFrame& f) { return std::vector<uint8_t>(f.data, f.data + f.size); }

// 32 rows of the same bytes.
std::vector<uint8_t> Rows(const std::vector<uint8_t>& row) {
  std::vector<uint8_t> out;
  // Every test tile encodes each row the same way, so the expected stream is one row's bytes
  // repeated 32 times.
  for (int r = 0; r < 32; ++r) out.insert(out.end(), row.begin(), row.end());
  return out;
}

class TileFramesTest : public ::testing::Test {
 protected:
  // Globals are reset before the target is set, so every test starts with this buffer as the
  // current draw target.
  void SetUp() override {
    ResetEngineGlobals();
    SetFixedDrawTarget(buffer_.Target().pixels, buffer_.Target().pitch);
  }
  void TearDown() override {
    // The target is cleared and the software tiles removed because a test may have installed them;
    // this keeps the tests independent.
    SetFixedDrawTarget(nullptr, 0);
    RemoveSoftwareTiles();
    ResetEngineGlobals();
  }
  // The buffer is filled with colour 3, which the tests treat as untouched, and a fresh
  // TargetBuffer(3) gives the untouched picture to compare against.
  TargetBuffer buffer_{3};
};

TEST_F(TileFramesTest, TilesEncodeAsTheirRowsOfRuns) {
  // This row has no zero pixel, so it is skip 0, count 32, then the 32 pixel bytes 40..71.
  std::vector<uint8_t> opaqueRow = {0, 32};
  for (int i = 0; i < 32; ++i) opaqueRow.push_back(static_cast<uint8_t>(40 + i));
  std::vector<uint8_t> halfRow = {16, 16};
  halfRow.insert(halfRow.end(), 16, 9);
  std::vector<uint8_t> leftRow = {0, 16};
  leftRow.insert(leftRow.end(), 16, 5);
  // The 16 zero pixels at the end of the row are written as a single trailing skip byte, with no
  // count after it.
  leftRow.push_back(16);
  std::vector<uint8_t> gradient(1024);
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) gradient[r * 32 + c] = static_cast<uint8_t>(40 + c);
  std::vector<uint8_t> leftHalf(1024, 0);
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) leftHalf[r * 32 + c] = 5;
  struct Case {
    const char* name;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> stream;
  } cases[] = {
      {"all 0: one skip of 32 per row", Solid(0), Rows({32})},
      {"no 0 pixel: skip 0, count 32, 32 bytes", gradient, Rows(opaqueRow)},
      {"left half 0: skip 16, count 16, 16 bytes", RightHalf(9), Rows(halfRow)},
      {"right half 0: the row ends with a skip", leftHalf, Rows(leftRow)},
  };
  TileFrames store;
  // CreateForTiles returns 1 on success and sets count to the number of tiles.
  ASSERT_EQ(store.CreateForTiles(4), 1);
  ASSERT_EQ(store.count, 4);
  // Tile i receives case i's pixels, so the order of the cases fixes which frame is checked
  // against which stream.
  for (int i = 0; i < 4; ++i) store.UploadTile(i, cases[i].pixels.data());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_NE(store.Frame(i), nullptr);
    EXPECT_EQ(store.Frame(i)->width, 32);
    EXPECT_EQ(store.Frame(i)->height, 32);
    EXPECT_EQ(Stream(*store.Frame(i)), cases[i].stream);
  }
}

TEST_F(TileFramesTest, EveryDrawKindIsTransparentWhereTheTileIsZero) {
  TileFrames store;
  ASSERT_EQ(store.CreateForTiles(1), 1);
  store.UploadTile(0, RightHalf(9).data());
  using Draw = void (TileFrames::*)(int, int, int);
  const struct {
    const char* name;
    Draw draw;
  } kinds[] = {{"opaque", &TileFrames::DrawTile},
               {"keyed", &TileFrames::DrawTileKeyed},
               {"opaque clipped", &TileFrames::DrawTileClipped},
               {"keyed clipped", &TileFrames::DrawTileKeyedClipped}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    // The buffer is refilled before each kind, so one draw's output cannot satisfy the checks of
    // the next kind.
    buffer_.Fill(3);
    (store.*k.draw)(100, 50, 0);
    // The tile covers x 100..131 and y 50..81; (100,50) and (115,81) fall in its zero half,
    // (116,50) and (131,81) in its colour-9 half, and (132,50) and (116,82) lie just outside it.
    EXPECT_EQ(buffer_.At(100, 50), 3);
    EXPECT_EQ(buffer_.At(115, 81), 3);
    EXPECT_EQ(buffer_.At(116, 50), 9);
    EXPECT_EQ(buffer_.At(131, 81), 9);
    EXPECT_EQ(buffer_.At(132, 50), 3);
    EXPECT_EQ(buffer_.At(116, 82), 3);
  }
  EXPECT_TRUE(buffer_.GuardsIntact());
}

// Counts the pixels of colour 9 and checks that they fill exactly the part of
// the tile's square that lies on the screen.
void ExpectTileAt(const TargetBuffer& b, int x, int y) {
  int wrong = 0;
  for (int py = 0; py < 480; ++py)
    for (int px = 0; px < 640; ++px) {
      // Widening to int64_t keeps x + 32 from overflowing. For x = INT32_MAX the bound becomes
      // 2147483679, no pixel counts as inside, and the whole screen must stay colour 3.
      const bool inside = px >= x && px < int64_t{x} + 32 && py >= y && py < int64_t{y} + 32;
      if ((b.At(px, py) == 9) != inside) ++wrong;
    }
  EXPECT_EQ(wrong, 0) << "tile at " << x << "," << y;
}

TEST_F(TileFramesTest, DrawsAtEveryScreenEdgeStayInside) {
  TileFrames store;
  ASSERT_EQ(store.CreateForTiles(2), 1);
  store.UploadTile(1, Solid(9).data());
  const struct {
    int x, y;
    bool unclippedAllowed;  // the whole tile lies on the screen
  } cases[] = {
      {0, 0, true},        {608, 0, true},       {0, 448, true},        {608, 448, true},
      {304, 224, true},    {-16, -16, false},    {624, 464, false},     {-31, 200, false},
      {639, 479, false},   {300, -31, false},    {300, 479, false},     {-32, 0, false},
      {640, 0, false},     {0, 480, false},      {0, -32, false},       {INT32_MAX, INT32_MAX, false},
      {INT32_MIN, INT32_MIN, false},            {609, 448, false},     {608, 449, false},
  };
  // The first five cases lie wholly on the screen, while (609,448) and (608,449) overhang it by
  // one pixel. The INT32 extremes exercise the clipping arithmetic at its limits.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    buffer_.Fill(3);
    store.DrawTileKeyedClipped(c.x, c.y, 1);
    ExpectTileAt(buffer_, c.x, c.y);
    EXPECT_TRUE(buffer_.GuardsIntact());
    // The unclipped draws are promised whole tiles; a broken promise still
    // writes nothing outside the target.
    buffer_.Fill(3);
    // DrawTile faces the same exact check, so it too must fill only the visible part of the
    // square.
    store.DrawTile(c.x, c.y, 1);
    ExpectTileAt(buffer_, c.x, c.y);
    EXPECT_TRUE(buffer_.GuardsIntact());
  }
}

TEST_F(TileFramesTest, NumbersOutsideTheStoreAndEmptyStoresDrawNothing) {
  TileFrames store;
  ASSERT_EQ(store.CreateForTiles(2), 1);
  store.UploadTile(0, Solid(9).data());
  store.UploadTile(1, Solid(9).data());
  // A store of two tiles accepts only numbers 0 and 1, so 2 and -1 fall outside it.
  store.UploadTile(2, Solid(9).data());   // past the end: ignored
  store.UploadTile(-1, Solid(9).data());
  store.UploadTile(0, nullptr);           // keeps the frame it had
  for (int t : {-1, 2, 1000, INT32_MIN}) {
    store.DrawTile(100, 100, t);
    store.DrawTileClipped(100, 100, t);
  }
  // No draw in the loop above may change a pixel, so the buffer must still equal a fresh one.
  EXPECT_EQ(buffer_.Picture(), TargetBuffer(3).Picture());
  store.DrawTile(100, 100, 0);
  // Tile 0 still draws colour 9, which shows that the nullptr upload left its frame in place.
  EXPECT_EQ(buffer_.At(100, 100), 9);

  TileFrames empty;
  EXPECT_EQ(empty.count, 0);
  // A count of zero or less creates nothing and returns 0, and count stays 0; the upload and draw
  // that follow must then have no effect.
  EXPECT_EQ(empty.CreateForTiles(0), 0);
  EXPECT_EQ(empty.CreateForTiles(-5), 0);
  EXPECT_EQ(empty.count, 0);
  empty.UploadTile(0, Solid(9).data());
  empty.DrawTile(200, 200, 0);
  EXPECT_EQ(buffer_.At(200, 200), 3);
  EXPECT_TRUE(buffer_.GuardsIntact());
}

TEST_F(TileFramesTest, WithoutADrawTargetNothingIsWritten) {
  // Once the target is cleared, every draw must do nothing.
  SetFixedDrawTarget(nullptr, 0);  // the back buffer is not locked either
  TileFrames store;
  ASSERT_EQ(store.CreateForTiles(1), 1);
  store.UploadTile(0, Solid(9).data());
  store.DrawTile(0, 0, 0);
  store.DrawTileClipped(-5, -5, 0);
  EXPECT_EQ(buffer_.Picture(), TargetBuffer(3).Picture());
}

TEST_F(TileFramesTest, TileSetsUseTheStoreOfTheRunningProgram) {
  const struct {
    ProgramKind program;
    bool installed;
    bool software;
  } cases[] = {
      {ProgramKind::DDraw, false, false}, {ProgramKind::DDraw, true, false},  {ProgramKind::DDSoft, false, false},
      {ProgramKind::DDSoft, true, true},  {ProgramKind::Gdi, true, true},
  };
  for (const auto& c : cases) {
    // The trace label program * 10 + installed gives each case its own number.
    SCOPED_TRACE(static_cast<int>(c.program) * 10 + c.installed);
    TheProgram = c.program;
    c.installed ? InstallSoftwareTiles() : RemoveSoftwareTiles();
    CTile tile;
    tile.count = 3;
    tile.pixels.assign(3 * 1024, 7);
    tile.opaque.assign(3, 1);
    // UploadTiles chooses its store from TheProgram and from whether software tiles are installed.
    tile.UploadTiles();
    ASSERT_NE(tile.store, nullptr);
    EXPECT_EQ(tile.store->DrawsBySoftware(), c.software);
    auto* frames = dynamic_cast<TileFrames*>(tile.store.get());
    EXPECT_EQ(frames != nullptr, c.software);
    if (frames) {
      EXPECT_EQ(frames->count, 3);
      // Tile 2 is solid colour 7 with no zero pixel, so each row is skip 0, count 32 and 32 bytes;
      // that is 34 bytes per row, and 32 * 34 = 1088 in all.
      EXPECT_EQ(Stream(*frames->Frame(2)).size(), 32u * 34u);
    }
  }
}

}  // namespace

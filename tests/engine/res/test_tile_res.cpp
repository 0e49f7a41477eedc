/*
 * Tests the tile set loader CTile and the tile mask loader CTileAttr. Each tile and each mask is
 * 1024 bytes, read as a 32 by 32 grid. CTile also keeps a per-tile opaque flag, and the
 * expectations tie that flag to the tile holding no zero byte. Hand-written files check magic,
 * version and count handling. Written files check the opaque flags and the GetAttr lookup,
 * including its out-of-range box, which is shown once per object.
 */
#include <gtest/gtest.h>

#include "engine/res/tile.h"
#include "engine/res/tile_attr.h"
#include "tests/support/res_test_util.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/tile_writer.h"

namespace {

using TileTest = LoaderTest;

// Returns a full 1024-byte tile with every byte set to v.
Bytes Filled(uint8_t v) { return Bytes(1024, v); }

}  // namespace

TEST_F(TileTest, HandWrittenTileSets) {
  // Two tiles: the first all colour 7, the second with one transparent pixel.
  Bytes second = Filled(9);
  // A single zero in the last byte is enough to make the second tile not opaque, so the expected
  // flags are {1, 0}.
  second[1023] = 0;
  const Bytes body = Filled(7) + second;
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    Texts boxes;
    int count;
  } cases[] = {
      {"good", Hex("54 4C 00 01 00 00 02 00 00 00 00 00 00 00 00 00") + body, true, {}, 2},
      {"version 0x101", Hex("54 4C 01 01 00 00 02 00 00 00 00 00 00 00 00 00") + body, true, {kVersionBox}, 2},
      {"no tiles", Hex("54 4C 00 01 00 00 00 00 00 00 00 00 00 00 00 00"), true, {}, 0},
      {"bad magic", Hex("4C 54 00 01 00 00 02 00 00 00 00 00 00 00 00 00") + body, false,
       {"Illegal file format", "t.til"}, 0},
      {"count past the file", Hex("54 4C 00 01 00 00 03 00 00 00 00 00 00 00 00 00") + body, false,
       {"Illegal file format", "t.til"}, 0},
      {"short header", Hex("54 4C 00 01 00 00 02"), false, {"Illegal file format", "t.til"}, 0},
  };
  for (const Case& c : cases) {
    CTile tiles;
    EXPECT_EQ(LoadBytes(tiles, "t.til", c.bytes), c.ok) << c.name;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    EXPECT_EQ(tiles.count, c.count) << c.name;
    // pixels holds the tiles back to back at 1024 bytes each, and opaque holds one flag per tile.
    EXPECT_EQ(tiles.pixels.size(), static_cast<size_t>(c.count) * 1024) << c.name;
    EXPECT_EQ(tiles.opaque.size(), static_cast<size_t>(c.count)) << c.name;
    if (c.count == 2) {
      EXPECT_EQ(tiles.opaque, (Bytes{1, 0})) << c.name;
      EXPECT_EQ(tiles.TilePixels(1)[1022], 9);
      EXPECT_EQ(tiles.TilePixels(1)[1023], 0);
    }
    // TilePixels one past the end returns null, and IsOpaque returns false for a negative index
    // rather than reading out of range.
    EXPECT_EQ(tiles.TilePixels(c.count), nullptr);
    EXPECT_FALSE(tiles.IsOpaque(-1));
  }
}

TEST_F(TileTest, OpaqueFlagsFromWrittenSets) {
  datakit::TileSetSpec spec;
  Bytes oneHole = Filled(200);
  oneHole[517] = 0;
  Bytes firstHole = Filled(1);
  firstHole[0] = 0;
  spec.tiles = {Filled(255), oneHole, Filled(0), firstHole, Filled(1)};
  ASSERT_TRUE(datakit::SaveTileSet("w.til", spec));
  CTile tiles;
  ASSERT_TRUE(tiles.Load("w.til"));
  // A zero anywhere (byte 517 or byte 0) and an all-zero tile all count as not opaque. Tiles of
  // all 255 or all 1 are opaque.
  EXPECT_EQ(tiles.opaque, (Bytes{1, 0, 0, 0, 1}));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::equal(spec.tiles[i].begin(), spec.tiles[i].end(), tiles.TilePixels(i)));

  // A failed load clears count and both arrays left by the earlier successful load.
  EXPECT_FALSE(tiles.Load("gone.til"));
  EXPECT_EQ(BoxTexts(), Texts{"Tile :: Cannot find File : gone.til"});
  EXPECT_EQ(tiles.count, 0);
  EXPECT_TRUE(tiles.pixels.empty() && tiles.opaque.empty());
}

TEST_F(TileTest, MaskFilesAndTheirQueries) {
  Bytes mask = Filled(0);
  mask[0] = 1;
  mask[31 * 32 + 30] = 5;
  Bytes last = Filled(0);
  last[1023] = 0xEE;
  // The "tile magic" case puts a tile set's header in front of the mask data, so the mask loader
  // must reject a tile set file.
  const Bytes header = Hex("54 41 00 01 00 00 02 00 00 00 00 00 00 00 00 00");
  const FileCase cases[] = {
      {"good", header + mask + last, true, {}},
      {"version 0x101", Hex("54 41 01 01 00 00 02 00 00 00 00 00 00 00 00 00") + mask + last, true, {kVersionBox}},
      {"tile magic", Hex("54 4C 00 01 00 00 02 00 00 00 00 00 00 00 00 00") + mask + last, false,
       {"Illegal file format", "t.ta"}},
      {"cut short", header + mask + Bytes(1023, 0), false, {"Illegal file format", "t.ta"}},
  };
  for (const FileCase& c : cases) {
    CTileAttr attr;
    EXPECT_EQ(LoadBytes(attr, "t.ta", c.bytes), c.ok) << c.name;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    if (!c.ok) {
      EXPECT_EQ(attr.count, 0) << c.name;
      continue;
    }
    // Clears the boxes so that the range-error boxes below are counted from zero.
    fakehost::Reset();
    EXPECT_EQ(attr.GetAttr(0, 0, 0), 1);
    // GetAttr(x, y, tile) reads byte y*32 + x of that tile's mask: 31*32 + 30 = 1022, where the 5
    // was stored.
    EXPECT_EQ(attr.GetAttr(30, 31, 0), 5);
    EXPECT_EQ(attr.GetAttr(31, 31, 1), 0xEE);  // byte 1 x 1,024 + 1,023
    EXPECT_EQ(attr.GetAttr(1, 0, 0), 0);
    EXPECT_TRUE(fakehost::Boxes().empty());
    EXPECT_EQ(attr.GetAttr(3, 4, 2), 0);
    // Tile 2 is past the two loaded masks. The box text is followed by x, y and tile, each with a
    // newline, making four Boxes entries.
    EXPECT_EQ(BoxTexts(), (Texts{"CTileAttr::GetAttr - illegal range", "3\n", "4\n", "2\n"}));
    // A negative tile and an x of 32 are also out of range and return 0, but add no further boxes.
    EXPECT_EQ(attr.GetAttr(0, 0, -1), 0);
    EXPECT_EQ(attr.GetAttr(32, 0, 0), 0);  // would read the next row
    EXPECT_EQ(fakehost::Boxes().size(), 4u);  // once per resource
  }
}

TEST_F(TileTest, MaskFileMissingAndDamaged) {
  CTileAttr attr;
  EXPECT_FALSE(attr.Load("gone.ta"));
  EXPECT_EQ(BoxTexts(), Texts{"TileAttr :: Cannot find File : gone.ta"});
  datakit::TileSetSpec spec;
  spec.tiles = {Filled(1), Filled(2)};
  // With damage.extraCount set, the file fails to load and masks stays empty. Resetting damage and
  // saving again loads both masks, the second filled with 2s.
  spec.damage.extraCount = 40;
  ASSERT_TRUE(datakit::SaveTileAttr("w.ta", spec));
  EXPECT_FALSE(attr.Load("w.ta"));
  EXPECT_TRUE(attr.masks.empty());
  spec.damage = datakit::Damage();
  ASSERT_TRUE(datakit::SaveTileAttr("w.ta", spec));
  EXPECT_TRUE(attr.Load("w.ta"));
  EXPECT_EQ(attr.count, 2);
  EXPECT_EQ(attr.GetAttr(31, 31, 1), 2);
}

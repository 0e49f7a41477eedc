/*
 * Checks the map and collision-map loaders against hand-built bytes and against files from the
 * datakit writers. Each table case hands its bytes to the loader through LoadBytes under a fixed
 * file name, then compares the result and the message-box texts that BoxTexts collects. A load
 * that fails must leave the resource fully empty, even on reload over good data. Queries outside
 * the grid must return 0. For collision maps, an out-of-range query raises its box once per query
 * kind.
 */
#include <gtest/gtest.h>

#include "engine/res/map.h"
#include "engine/res/map_attr.h"
#include "tests/support/res_test_util.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/map_writer.h"

namespace {

using MapTest = LoaderTest;

// "MP", version, width 3, height 2, cell size 2, then the 16-byte header's rest.
const Bytes kMapHeader = Hex("4D 50 00 01 03 00 02 00 02 00 00 00 00 00 00 00");
// Six little-endian 16-bit cells for the 3x2 map, row by row: 1, 2, 3, 0xFFFF, 0x0100, 0x1234,
// which is 12 bytes.
const Bytes kMapCells = Hex("01 00 02 00 03 00 FF FF 00 01 34 12");

}  // namespace

TEST_F(MapTest, HandWrittenFiles) {
  // Cell size is refused by value, not by length: with 3x2 and size 1 only 6 of the 12 bytes would
  // be needed, and size 4 with height 1 would need exactly 12, yet both fail. "Height past the
  // file" needs 18 bytes and "one byte short" has 11. "Huge sizes" (0xFFFF by 0xFFFF) must be
  // refused rather than allocated. Width 0 by height 7 loads with no cells. A version of 0x101
  // still loads but shows kVersionBox, and trailing bytes after the cells are ignored.
  const FileCase cases[] = {
      {"good", kMapHeader + kMapCells, true, {}},
      {"longer file", kMapHeader + kMapCells + Hex("AA BB"), true, {}},
      {"version 0x101", Hex("4D 50 01 01 03 00 02 00 02 00 00 00 00 00 00 00") + kMapCells, true, {kVersionBox}},
      {"bad magic", Hex("50 4D 00 01 03 00 02 00 02 00 00 00 00 00 00 00") + kMapCells, false,
       {"Illegal file format", "m.map"}},
      {"height past the file", Hex("4D 50 00 01 03 00 03 00 02 00 00 00 00 00 00 00") + kMapCells, false,
       {"Illegal file format", "m.map"}},
      {"cell size 1", Hex("4D 50 00 01 03 00 02 00 01 00 00 00 00 00 00 00") + kMapCells, false,
       {"Illegal file format", "m.map"}},
      {"cell size 4", Hex("4D 50 00 01 03 00 01 00 04 00 00 00 00 00 00 00") + kMapCells, false,
       {"Illegal file format", "m.map"}},
      {"short header", Hex("4D 50 00 01 03 00 02 00"), false, {"Illegal file format", "m.map"}},
      {"empty file", Bytes(), false, {"Illegal file format", "m.map"}},
      {"one byte short", kMapHeader + Hex("01 00 02 00 03 00 FF FF 00 01 34"), false,
       {"Illegal file format", "m.map"}},
      {"huge sizes", Hex("4D 50 00 01 FF FF FF FF 02 00 00 00 00 00 00 00") + kMapCells, false,
       {"Illegal file format", "m.map"}},
      {"no cells", Hex("4D 50 00 01 00 00 07 00 02 00 00 00 00 00 00 00"), true, {}},
  };
  for (const FileCase& c : cases) {
    CMap map;
    EXPECT_EQ(LoadBytes(map, "m.map", c.bytes), c.ok) << c.name;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    // The width test skips the "no cells" case, which loads but has width 0 and nothing to
    // compare.
    if (c.ok && map.width == 3) {
      EXPECT_EQ(map.height, 2) << c.name;
      EXPECT_EQ(map.cells, (std::vector<uint16_t>{1, 2, 3, 0xFFFF, 0x100, 0x1234})) << c.name;
      // Cell(x, y) reads cells[y * width + x]: (2, 1) is index 5, 0x1234, and (0, 1) is index 3,
      // 0xFFFF.
      EXPECT_EQ(map.Cell(2, 1), 0x1234);
      EXPECT_EQ(map.Cell(0, 1), 0xFFFF);
    } else if (!c.ok) {
      EXPECT_EQ(map.width, 0) << c.name;
      EXPECT_EQ(map.height, 0) << c.name;
      EXPECT_TRUE(map.cells.empty()) << c.name;
    }
  }
}

// A missing file shows the "Cannot find File" box, and Cell on a never-loaded map returns 0.
TEST_F(MapTest, MissingFileAndOutsideCells) {
  CMap map;
  EXPECT_FALSE(map.Load("gone.map"));
  EXPECT_EQ(BoxTexts(), Texts{"Map :: Cannot find File : gone.map"});
  EXPECT_EQ(map.Cell(0, 0), 0);
  ScratchDir::Write("m.map", kMapHeader + kMapCells);
  ASSERT_TRUE(map.Load("m.map"));
  // x equal to the width, a negative x and y equal to the height all fall outside the 3x2 grid and
  // read as 0.
  EXPECT_EQ(map.Cell(3, 0), 0);
  EXPECT_EQ(map.Cell(-1, 0), 0);
  EXPECT_EQ(map.Cell(0, 2), 0);
  // A failed reload leaves the map empty, not half old.
  ScratchDir::Write("m.map", Bytes{'X'});
  EXPECT_FALSE(map.Load("m.map"));
  EXPECT_TRUE(map.cells.empty());
}

TEST_F(MapTest, WriterRoundTripAndDamage) {
  datakit::MapSpec spec;
  spec.width = 40;
  spec.height = 7;
  // 40 x 7 = 280 cells whose values i * 257 wrap to 16 bits, so both bytes of a cell vary.
  for (int i = 0; i < 40 * 7; ++i) spec.cells.push_back(static_cast<uint16_t>(i * 257));
  ASSERT_TRUE(datakit::SaveMap("w.map", spec));
  CMap map;
  ASSERT_TRUE(map.Load("w.map"));
  EXPECT_EQ(map.width, 40);
  EXPECT_EQ(map.height, 7);
  EXPECT_EQ(map.cells, spec.cells);
  EXPECT_TRUE(fakehost::Boxes().empty());

  struct Case {
    const char* name;
    datakit::Damage damage;
    bool ok;
  } cases[] = {{"truncated", {false, 0x100, 100, 0}, false},
               {"bad magic", {true, 0x100, SIZE_MAX, 0}, false},
               {"newer", {false, 0x200, SIZE_MAX, 0}, true},
               {"count past the file", {false, 0x100, SIZE_MAX, 1}, false}};
  for (const Case& c : cases) {
    datakit::MapSpec broken = spec;
    broken.damage = c.damage;
    ASSERT_TRUE(datakit::SaveMap("b.map", broken));
    EXPECT_EQ(map.Load("b.map"), c.ok) << c.name;
    // The same CMap is reused across loads, so a failure must clear the 280 cells a previous good
    // load left in it.
    EXPECT_EQ(map.cells.size(), c.ok ? 280u : 0u) << c.name;
  }
}

TEST_F(MapTest, CollisionMapHandWritten) {
  // Width 2, height 2, followed by two planes of width * height bytes each: mask tiles first, then
  // types. The map's own magic is refused in the "bad magic" case.
  const Bytes header = Hex("4D 41 00 01 02 00 02 00 00 00 00 00 00 00 00 00");
  const Bytes planes = Hex("01 02 03 04  10 11 12 13");
  const FileCase cases[] = {
      {"good", header + planes, true, {}},
      {"version 0x101", Hex("4D 41 01 01 02 00 02 00 00 00 00 00 00 00 00 00") + planes, true, {kVersionBox}},
      {"bad magic", Hex("4D 50 00 01 02 00 02 00 00 00 00 00 00 00 00 00") + planes, false,
       {"Illegal file format", "a.ma"}},
      {"type plane cut", header + Hex("01 02 03 04 10 11 12"), false, {"Illegal file format", "a.ma"}},
      {"height past the file", Hex("4D 41 00 01 02 00 09 00 00 00 00 00 00 00 00 00") + planes, false,
       {"Illegal file format", "a.ma"}},
  };
  for (const FileCase& c : cases) {
    CMapAttr attr;
    EXPECT_EQ(LoadBytes(attr, "a.ma", c.bytes), c.ok) << c.name;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    if (c.ok) {
      EXPECT_EQ(attr.maskTiles, (Bytes{1, 2, 3, 4})) << c.name;
      EXPECT_EQ(attr.types, (Bytes{0x10, 0x11, 0x12, 0x13})) << c.name;
      // Both planes index y * width + x: GetAttr(1, 1) reads index 3, which is 4, and GetType(1,
      // 0) reads index 1, which is 0x11.
      EXPECT_EQ(attr.GetAttr(1, 1), 4);
      EXPECT_EQ(attr.GetType(1, 0), 0x11);
    } else {
      EXPECT_EQ(attr.width, 0) << c.name;
      EXPECT_TRUE(attr.maskTiles.empty() && attr.types.empty()) << c.name;
    }
  }
}

TEST_F(MapTest, CollisionQueriesOutsideTheMapBoxOnce) {
  datakit::MapAttrSpec spec;
  spec.width = 5;
  spec.height = 4;
  for (int i = 0; i < 20; ++i) {
    spec.masks.push_back(static_cast<uint8_t>(i));
    spec.types.push_back(static_cast<uint8_t>(100 + i));
  }
  ASSERT_TRUE(datakit::SaveMapAttr("w.ma", spec));
  CMapAttr attr;
  ASSERT_TRUE(attr.Load("w.ma"));
  // The far corner (4, 3) is index 3 * 5 + 4 = 19, so the mask is 19 and the type is 100 + 19.
  EXPECT_EQ(attr.GetAttr(4, 3), 19);
  EXPECT_EQ(attr.GetType(4, 3), 119);
  EXPECT_EQ(attr.GetAttr(0, 0), 0);
  EXPECT_TRUE(fakehost::Boxes().empty());

  // The first out-of-range GetAttr shows three boxes: the caption, then x and y each followed by a
  // newline. The further bad GetAttr calls add none, while GetType raises its own three.
  EXPECT_EQ(attr.GetAttr(5, 0), 0);
  EXPECT_EQ(BoxTexts(), (Texts{"invalid range :: CMapAttr::GetAttr", "5\n", "0\n"}));
  EXPECT_EQ(attr.GetAttr(-1, 2), 0);
  EXPECT_EQ(attr.GetAttr(0, 4), 0);
  EXPECT_EQ(fakehost::Boxes().size(), 3u);  // once per resource
  EXPECT_EQ(attr.GetType(0, -1), 0);
  EXPECT_EQ(BoxTexts().size(), 6u);
  EXPECT_EQ(BoxTexts()[3], "invalid range :: CMapAttr::GetType");
  EXPECT_EQ(BoxTexts()[5], "-1\n");

  CMapAttr empty;
  // A never-loaded collision map answers 0 to both queries.
  EXPECT_EQ(empty.GetAttr(0, 0), 0);
  EXPECT_EQ(empty.GetType(0, 0), 0);
}

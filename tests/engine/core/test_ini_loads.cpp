/*
 * Loads one frame's ini file that names a file of every resource type and checks that each parsed
 * value and setting comes through, then checks that broken or missing files still leave entries in
 * the table. Each test builds its files in a scratch directory with the datakit writers, calls
 * ResourceTable::LoadIni with the ini name minus its extension, and reads the results back through
 * FindRes, FindResOfType and FindSetting. Message boxes are collected by the fake host, so an
 * empty box list means every file loaded cleanly.
 */
#include <gtest/gtest.h>

#include "engine/core/resource_table.h"
#include "engine/res/act.h"
#include "engine/res/macro_script.h"
#include "engine/res/map.h"
#include "engine/res/map_attr.h"
#include "engine/res/pal.h"
#include "engine/res/pic.h"
#include "engine/res/script.h"
#include "engine/res/spr.h"
#include "engine/res/tile.h"
#include "engine/res/tile_attr.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/palette_writer.h"
#include "tools/datakit/pcx_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/tile_writer.h"

// One frame's ini file naming a file of every format, all written by datakit,
// some under upper-case names as a Windows disc would have them.
TEST(IniLoads, EveryFormatThroughOneIniFile) {
  // Clears engine-wide state, including the fake host's box list, so boxes left by earlier tests
  // do not spoil the empty-box check below.
  ResetEngineGlobals();
  ScratchDir dir("iniloads");
  // A 3 by 2 map stored row by row, so cell (2, 1) sits at index 1 * 3 + 2 = 5 and holds 6.
  datakit::MapSpec map{3, 2, {1, 2, 3, 4, 5, 6}};
  // The ini names this file "stage.map", so the load only finds it if lookup ignores letter case.
  // "Hero.Spr" below depends on the same thing.
  datakit::SaveMap("STAGE.MAP", map);
  datakit::SaveMap("back.map", datakit::MapSpec{1, 1, {9}});
  // In a 2 by 1 map the second list holds the values GetType reads, so cell (1, 0) gives 4.
  datakit::MapAttrSpec attr{2, 1, {1, 2}, {3, 4}};
  datakit::SaveMapAttr("stage.ma", attr);
  datakit::TileSetSpec tiles;
  // A single tile of 1024 bytes, all 5. The tile attribute file is written from the same set, so
  // any attribute read back, such as (3, 3, 0), is 5.
  tiles.tiles = {datakit::Bytes(1024, 5)};
  datakit::SaveTileSet("stage.til", tiles);
  datakit::SaveTileAttr("stage.ta", tiles);
  datakit::SpriteSpec spr;
  spr.frames = {{2, 2, {1, 0, 0, 1}}};
  datakit::SaveSprite("Hero.Spr", spr);
  datakit::AnimSpec act;
  act.actions = {{datakit::AnimFrame{{1, 2, 3, 4}, {5, 6, 7, 8}, {{0, 0, 0}}, 0}}};
  datakit::SaveAnim("hero.act", act);
  datakit::PcxSpec pcx;
  pcx.width = 2;
  pcx.height = 2;
  pcx.pixels = {1, 2, 3, 4};
  datakit::SavePcx("back.pcx", pcx);
  datakit::RawPaletteSpec pal;
  // Raw palette entries take four bytes each, so byte 4 is entry 1's red. Both palette types
  // should read back 77 there.
  pal.entries[4] = 77;
  datakit::SaveRawPalette("stage.pal", pal);
  datakit::SaveRawPalette("char.pal", pal);
  datakit::ScriptSpec script;
  script.lines = {{"player", {10, 20}, ""}};
  datakit::SaveScript("stage.txt", script);
  datakit::MacroSpec macros;
  macros.macros[1] = {"1 go"};
  datakit::SaveMacros("stage.mac", macros);

  // Twelve load lines, one for each resource type. The table should end up with exactly twelve
  // files.
  datakit::IniSpec ini;
  ini.loads = {{"map", "stage.map"},      {"backmap", "back.map"}, {"mapattr", "stage.ma"},
               {"tile", "stage.til"},     {"tileattr", "stage.ta"}, {"spr", "hero.spr"},
               {"act", "hero.act"},       {"pic", "back.pcx"},      {"pal", "stage.pal"},
               {"charpal", "char.pal"},   {"script", "stage.txt"},  {"macro", "stage.mac"}};
  // The title holds a space, which shows that a setting's value keeps everything after the key and
  // is not cut at the first blank.
  ini.settings = {{"view_width", "20"}, {"title", "a b"}};
  // Writes CR LF line endings, so the parser must drop the carriage returns from names and values.
  ini.crlf = true;
  datakit::SaveIni("010101.ini", ini);

  ResourceTable table;
  table.LoadIni("010101");
  EXPECT_TRUE(fakehost::Boxes().empty());
  // Only load lines add files; the two settings are not counted.
  EXPECT_EQ(table.Files().size(), 12u);
  auto* m = dynamic_cast<CMap*>(table.FindResOfType("map"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Cell(2, 1), 6);
  EXPECT_EQ(dynamic_cast<CMap*>(table.FindResOfType("backmap"))->Cell(0, 0), 9);
  EXPECT_EQ(dynamic_cast<CMapAttr*>(table.FindResOfType("mapattr"))->GetType(1, 0), 4);
  EXPECT_EQ(dynamic_cast<CTile*>(table.FindResOfType("tile"))->count, 1);
  EXPECT_EQ(dynamic_cast<CTileAttr*>(table.FindResOfType("tileattr"))->GetAttr(3, 3, 0), 5);
  // Resources with no type lookup used here are found by the lower-case name written in the ini,
  // not the name on disc.
  EXPECT_EQ(dynamic_cast<CSpr*>(table.FindRes("hero.spr"))->Frame(0)->pixels[3], 1);
  EXPECT_EQ(dynamic_cast<CAct*>(table.FindRes("hero.act"))->Frame(0, 0)->hitBox[3], 8);
  EXPECT_EQ(dynamic_cast<CPic*>(table.FindResOfType("pic"))->pixels[3], 4);
  EXPECT_EQ(dynamic_cast<CPal*>(table.FindResOfType("pal"))->entries[1].red, 77);
  EXPECT_EQ(dynamic_cast<CCharPal*>(table.FindResOfType("charpal"))->entries[1].red, 77);
  EXPECT_EQ(dynamic_cast<CScript*>(table.FindResOfType("script"))->records[0].args[1], 20);
  EXPECT_EQ(dynamic_cast<CMacroScript*>(table.FindResOfType("macro"))->macros[1][1], "1 go");
  EXPECT_EQ(table.FindSetting("title"), "a b");
  // Settings come back as strings; the number has to be parsed by the caller.
  EXPECT_EQ(ParseSettingInt(table.FindSetting("view_width")), 20);
}

// A broken file stays in the table, empty, after its box; the lines after it load.
TEST(IniLoads, BrokenAndMissingFilesStayEmpty) {
  ResetEngineGlobals();
  ScratchDir dir("inibroken");
  // A 4 by 4 header with a corrupted magic value, so the loader rejects the file before it reads
  // any cells.
  datakit::MapSpec bad{4, 4, {}};
  bad.damage.badMagic = true;
  datakit::SaveMap("bad.map", bad);
  datakit::SaveMap("good.map", datakit::MapSpec{1, 1, {3}});
  // A plain LF ini written by hand: a broken map, a sprite that does not exist, then a good map
  // that must still load.
  ScratchDir::Write("f.ini", "load map bad.map\nload spr none.spr\nload backmap good.map\n");
  ResourceTable table;
  table.LoadIni("f");
  std::vector<std::string> texts;
  for (const auto& box : fakehost::Boxes()) texts.push_back(box.text);
  // The broken map gives two boxes, the format message and then its file name, and the missing
  // sprite gives one. The good map gives none.
  EXPECT_EQ(texts, (std::vector<std::string>{"Illegal file format", "bad.map", "Spr :: Cannot find File : none.spr"}));
  auto* m = dynamic_cast<CMap*>(table.FindRes("bad.map"));
  ASSERT_NE(m, nullptr);
  // The rejected map stays in the table under its own name, with zero width.
  EXPECT_EQ(m->width, 0);
  auto* s = dynamic_cast<CSpr*>(table.FindRes("none.spr"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->frameCount, 0);
  EXPECT_EQ(dynamic_cast<CMap*>(table.FindResOfType("backmap"))->Cell(0, 0), 3);
}

/*
 * Checks that the registry of resource type keys holds exactly the game's keys, each mapped to the
 * name of the class it builds. It also checks that NewResourceByKey makes a new object of that
 * class on every call, separate from what the class registry finds by name. A second test shows
 * that each resource class starts empty before any load.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"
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
#include "engine/res/wave.h"

// Every type key an ini "load" line can name, and nothing else outside the
// tests' own registrations: a dropped or stray registration fails here.
TEST(ResourceKeys, EveryKeyMakesItsClass) {
  const std::map<std::string, const std::type_info*> want = {
      {"act", &typeid(CAct)},          {"map", &typeid(CMap)},          {"backmap", &typeid(CMap)},
      {"frontmap", &typeid(CMap)},     {"mapattr", &typeid(CMapAttr)},  {"pic", &typeid(CPic)},
      {"pal", &typeid(CPal)},          {"charpal", &typeid(CCharPal)},  {"script", &typeid(CScript)},
      {"macro", &typeid(CMacroScript)}, {"spr", &typeid(CSpr)},         {"tile", &typeid(CTile)},
      {"fronttile", &typeid(CTile)},   {"backtile", &typeid(CTile)},    {"tileattr", &typeid(CTileAttr)},
      {"wave", &typeid(CWave)},
  };
  std::map<std::string, std::string> game;
  for (const auto& [key, typeName] : GetResourceKeyRegistry()) {
    // rfind from position 0 is a prefix test; keys that start with "test" belong to the tests' own
    // registrations and are left out.
    if (key.rfind("test", 0) != 0) game[key] = typeName;
  }
  EXPECT_EQ(game.size(), want.size());
  for (const auto& [key, type] : want) {
    SCOPED_TRACE(key);
    // The registry stores type_info::name() strings, so the comparison is by that name.
    EXPECT_EQ(game[key], type->name());
    std::unique_ptr<CRes> a(NewResourceByKey(key));
    std::unique_ptr<CRes> b(NewResourceByKey(key));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(a->IsKindOf(*type));
    // A made resource must not be the object the class registry holds under the same class name.
    EXPECT_NE(a.get(), GetClassRegistry().Find(type->name()));
  }
  // Lookup is exact: "Map" does not match "map", and an empty key makes nothing.
  EXPECT_EQ(NewResourceByKey("Map"), nullptr);
  EXPECT_EQ(NewResourceByKey(""), nullptr);
}

// A resource that was never loaded, or whose file is missing, reads as empty.
TEST(ResourceKeys, FreshResourcesAreEmpty) {
  CMap map;
  CMapAttr attr;
  CTile tile;
  CTileAttr mask;
  CSpr spr;
  CAct act;
  CPic pic;
  CPal pal;
  CScript script;
  CMacroScript macros;
  // cellBytes defaults to 2 even before any load.
  EXPECT_TRUE(map.cells.empty() && map.width == 0 && map.height == 0 && map.cellBytes == 2);
  EXPECT_TRUE(attr.maskTiles.empty() && attr.types.empty() && attr.width == 0);
  EXPECT_TRUE(tile.count == 0 && tile.pixels.empty() && tile.opaque.empty());
  EXPECT_TRUE(mask.count == 0 && mask.masks.empty());
  EXPECT_TRUE(spr.frameCount == 0 && spr.Frame(0) == nullptr);
  EXPECT_TRUE(act.actionCount == 0 && act.Frame(0, 0) == nullptr);
  EXPECT_TRUE(pic.pixels.empty() && pic.width == 0);
  EXPECT_EQ(pal.entries[255].red, 0);
  EXPECT_TRUE(script.records.empty());
  EXPECT_TRUE(macros.macros.empty() && macros.current == 0);
}

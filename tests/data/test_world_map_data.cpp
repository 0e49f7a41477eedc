// The demo data of the world maps: roads exactly along the layouts' path bits,
// gates at the exits, and every picture the map's actors ask for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/map/theme_layout.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/test_support.h"
#include "tools/mkdata/world_map_data.h"

namespace {

uint32_t PathsAt(const MapLayout& layout, int column, int row) {
  for (int i = 0; i < layout.cellCount; ++i)
    if (layout.cells[i].column == column && layout.cells[i].row == row) return layout.cells[i].paths;
  return 0;
}

TEST(WorldMapData, RoadsRunExactlyAlongThePathBits) {
  struct Dir {
    uint32_t bit;
    int dx, dy;  // on the screen
  } const dirs[] = {{PATH_LEFT, -1, 0}, {PATH_RIGHT, 1, 0}, {PATH_UP, 0, -1}, {PATH_DOWN, 0, 1}};
  for (int world = 1; world <= kWorldMaps; ++world) {
    const mkdata::Canvas picture = mkdata::WorldMapPicture(world);
    ASSERT_EQ(picture.Width(), 640);
    ASSERT_EQ(picture.Height(), 480);
    const MapLayout& layout = kMapLayouts[world - 1];
    int roads = 0;
    for (int row = 0; row < kMapRows; ++row) {
      for (int column = 0; column < kMapColumns; ++column) {
        const uint32_t paths = PathsAt(layout, column, row);
        const int x = CellX(column), y = CellY(row);
        SCOPED_TRACE("world " + std::to_string(world) + " cell " + std::to_string(column) + "," +
                     std::to_string(row));
        if (x < 640) EXPECT_EQ(picture.At(x, y) == mkdata::RoadColour(), paths != 0);
        for (const Dir& d : dirs) {
          // Half way to the neighbour's centre, and at the cells' border.
          for (int distance : {24, 47}) {
            const int sx = x + d.dx * distance, sy = y + d.dy * distance;
            if (sx >= 640) continue;
            const bool road = picture.At(sx, sy) == mkdata::RoadColour();
            EXPECT_EQ(road, (paths & d.bit) != 0) << d.bit << " at " << distance;
            roads += road;
          }
        }
      }
    }
    EXPECT_GT(roads, 10);
  }
}

TEST(WorldMapData, AGateStandsAtEachWorldExit) {
  auto gateNear = [](const mkdata::Canvas& picture, int x0, int x1) {
    int n = 0;
    for (int y = CellY(0) - 60; y < CellY(0) + 14; ++y)
      for (int x = x0; x < x1; ++x) n += picture.At(x, y) == mkdata::GateColour();
    return n;
  };
  for (int world = 1; world <= kWorldMaps; ++world) {
    SCOPED_TRACE(world);
    const mkdata::Canvas picture = mkdata::WorldMapPicture(world);
    EXPECT_EQ(gateNear(picture, 580, 640) > 100, world < 5);  // on to the next world
    EXPECT_EQ(gateNear(picture, 0, 48) > 100, world > 1);     // back to the previous one
  }
}

// Every action the map's actors start has frames, and no two looks are alike.
TEST(WorldMapData, EveryActionOfThePointsAndTheMarker) {
  ASSERT_TRUE(DemoDataDir::Ready());
  ResetEngineGlobals();
  CAct act;
  CSpr spr;
  ASSERT_TRUE(act.Load((DemoDataDir::Folder() / "theme.act").string()));
  ASSERT_TRUE(spr.Load((DemoDataDir::Folder() / "theme.spr").string()));
  struct Action {
    int action;
    int minFrames;
  } const actions[] = {
      {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},                 // closed points 1..6
      {9, 2},  {10, 2}, {11, 2}, {12, 2}, {13, 2}, {16, 2}, {19, 1},       // open points, the boss closed
      {18, 2},                                                             // the mini game
      {20, 2}, {21, 1}, {22, 2}, {23, 2},                                  // walk, idle, the two poses
  };
  std::set<std::vector<uint8_t>> looks;
  for (const Action& a : actions) {
    SCOPED_TRACE(a.action);
    const ActionList* list = act.Action(a.action);
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->frameCount, a.minFrames);
    const ActionFrame* first = act.Frame(a.action, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->parts.empty());
    const SprFrame* picture = spr.Frame(first->parts[0].sprFrame);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(looks.insert(picture->pixels).second) << "looks like another action";
  }
  EXPECT_TRUE(fakehost::Boxes().empty());
}

}  // namespace

// The demo data of the world maps: roads exactly where the marker can walk,
// gates at the exits, and every picture the map's actors ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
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

// A road between two neighbouring cells.
struct Road {
  int column, row, toColumn, toRow;
};

// The roads of each map: the main road along row 0 from the entry to its
// last cell (the exit, or world 5's final point), and the branches up from
// row 0 to their top cell. World 5's path bits past its final point lead
// nowhere the marker can walk, so no road runs there.
std::vector<Road> MapRoads(int world) {
  struct Shape {
    int mainEnd;
    std::vector<std::pair<int, int>> branches;  // column, top row
  };
  const Shape shapes[kWorldMaps] = {
      {6, {{2, 1}, {4, 1}}}, {6, {{2, 1}, {4, 1}}}, {6, {{2, 2}}}, {6, {{2, 1}, {3, 1}}}, {3, {}},
  };
  const Shape& shape = shapes[world - 1];
  std::vector<Road> roads;
  for (int column = 0; column < shape.mainEnd; ++column) roads.push_back({column, 0, column + 1, 0});
  for (const auto& [column, top] : shape.branches)
    for (int row = 0; row < top; ++row) roads.push_back({column, row, column, row + 1});
  return roads;
}

// Whether a pixel lies on a road's surface: within its half width of the line
// between the two centres, the centres included.
bool OnRoad(const Road& r, int x, int y) {
  constexpr int kHalfWidth = 8;
  const int x0 = std::min(CellX(r.column), CellX(r.toColumn)), x1 = std::max(CellX(r.column), CellX(r.toColumn));
  const int y0 = std::min(CellY(r.row), CellY(r.toRow)), y1 = std::max(CellY(r.row), CellY(r.toRow));
  return x >= x0 - kHalfWidth && x < x1 + kHalfWidth && y >= y0 - kHalfWidth && y < y1 + kHalfWidth;
}

TEST(WorldMapData, RoadsRunExactlyWhereTheMarkerWalks) {
  for (int world = 1; world <= kWorldMaps; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    const mkdata::Canvas picture = mkdata::WorldMapPicture(world);
    ASSERT_EQ(picture.Width(), 640);
    ASSERT_EQ(picture.Height(), 480);
    const MapLayout& layout = kMapLayouts[world - 1];
    const std::vector<Road> roads = MapRoads(world);
    // Each road is a walk of the layout, both ways.
    for (const Road& r : roads) {
      const uint32_t there = r.toColumn > r.column ? PATH_RIGHT : PATH_UP;
      const uint32_t back = r.toColumn > r.column ? PATH_LEFT : PATH_DOWN;
      EXPECT_NE(PathsAt(layout, r.column, r.row) & there, 0u) << r.column << "," << r.row;
      EXPECT_NE(PathsAt(layout, r.toColumn, r.toRow) & back, 0u) << r.toColumn << "," << r.toRow;
    }
    // Road along every line from centre to centre (the exit gate stands over
    // it at the right edge) ...
    for (const Road& r : roads) {
      for (int step = 0; step <= 96; ++step) {
        const int x = CellX(r.column) + (CellX(r.toColumn) - CellX(r.column)) * step / 96;
        const int y = CellY(r.row) + (CellY(r.toRow) - CellY(r.row)) * step / 96;
        if (x >= 640) continue;
        const uint8_t colour = picture.At(x, y);
        ASSERT_TRUE(colour == mkdata::RoadColour() || colour == mkdata::GateColour()) << "no road at " << x << "," << y;
      }
    }
    // ... and none anywhere else.
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        if (picture.At(x, y) != mkdata::RoadColour()) continue;
        bool known = false;
        for (const Road& r : roads) known |= OnRoad(r, x, y);
        ASSERT_TRUE(known) << "road at " << x << "," << y << " where no path runs";
      }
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

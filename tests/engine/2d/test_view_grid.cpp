// The views' tile grids: which cells each layer kind draws, clipped or not,
// the back layer's occlusion test, and the lock state the tile copies see.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/2d/dview_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/2d/view_2d.h"
#include "engine/platform/tile_store.h"
#include "tests/fixtures/view_setup.h"
#include "tests/fixtures/view_scene.h"

namespace {

// A tile store that only writes down what it is asked to draw.
class RecordingStore : public TileStore {
 public:
  // One recorded draw: the kind, the position, the tile number and whether the screen was locked
  // at that moment. Equality compares every field, so whole call lists can be checked in order.
  struct Call {
    char kind;  // 'o' opaque, 'k' keyed; upper case when clipped
    int x, y, tile;
    bool locked;
    bool operator==(const Call& o) const {
      return kind == o.kind && x == o.x && y == o.y && tile == o.tile && locked == o.locked;
    }
  };
  // The call list belongs to the test and must outlive the store. The software flag only decides
  // what DrawsBySoftware reports, and the lock tests show the views lock the screen from that
  // answer.
  explicit RecordingStore(std::vector<Call>* calls, bool software = false) : calls_(calls), software_(software) {}
  // Tiles are never really created or uploaded; only the four draw entry points are recorded.
  int CreateForTiles(int) override { return 1; }
  void UploadTile(int, const uint8_t*) override {}
  void DrawTile(int x, int y, int i) override { Add('o', x, y, i); }
  void DrawTileKeyed(int x, int y, int i) override { Add('k', x, y, i); }
  void DrawTileClipped(int x, int y, int i) override { Add('O', x, y, i); }
  void DrawTileKeyedClipped(int x, int y, int i) override { Add('K', x, y, i); }
  bool DrawsBySoftware() const override { return software_; }

 private:
  // The lock state is read at the moment of each draw, which is what the lock tests rely on.
  void Add(char k, int x, int y, int i) { calls_->push_back({k, x, y, i, TheScreen.locked != 0}); }
  std::vector<Call>* calls_;
  bool software_;
};

using Calls = std::vector<RecordingStore::Call>;

// Renders calls as, for example, O(0,-8)#3 with an L when locked, so a failed comparison prints
// the whole sequence.
std::string Describe(const Calls& calls) {
  std::string s;
  for (const auto& c : calls)
    s += std::string(1, c.kind) + "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")#" +
         std::to_string(c.tile) + (c.locked ? "L " : " ");
  return s;
}

class ViewGridTest : public ViewScene {
 protected:
  // Tiles 0..9; cell (c, r) of the map holds (c + r) % 10.
  void Layer(CTile& tile, CMap& map, Calls* calls, bool software = false) {
    // Ten tiles, all flagged opaque, and a 40 × 40 map; tests overwrite the map or single opaque
    // flags afterwards.
    tile.count = 10;
    tile.opaque.assign(10, 1);
    tile.store.reset(new RecordingStore(calls, software));
    MakeMap(map, 40, 40, [](int c, int r) { return (c + r) % 10; });
  }
};

// With a 2 × 2 view the plain layer draws grid rows and columns 0..2 and clips each border cell,
// so only (1, 1) is inner. Scroll 64 is map column 2 at offset 0, and scroll 40 is map row 1 at
// offset 8, so grid cell (0, 0) holds (2 + 1) % 10 = 3 and is drawn at y −8.
TEST_F(ViewGridTest, PlainLayerDrawsRowsAndColumnsZeroToTheSizeWithClippedBorders) {
  Calls calls;
  CTile tile;
  CMap map;
  Layer(tile, map, &calls);
  C2dView view;
  InitView(view, {.tile = &tile, .map = &map, .width = 2, .height = 2});
  view.scrollX = 64;  // column 2, ox 0
  view.scrollY = 40;  // row 1, oy 8
  view.Draw();
  const Calls want = {
      {'O', 0, -8, 3, false},  {'O', 32, -8, 4, false}, {'O', 64, -8, 5, false},
      {'O', 0, 24, 4, false},  {'o', 32, 24, 5, false}, {'O', 64, 24, 6, false},
      {'O', 0, 56, 5, false},  {'O', 32, 56, 6, false}, {'O', 64, 56, 7, false},
  };
  EXPECT_EQ(calls, want) << Describe(calls);
}

// The scroll for a 3 × 3 keyed middle view over an all-1 map, and the cells expected, in draw
// order.
struct KeyedCase {
  const char* name;
  int scrollX, scrollY;
  std::vector<std::tuple<char, int, int>> cells;  // kind, x, y
};

class KeyedGridTest : public ViewGridTest, public ::testing::WithParamInterface<KeyedCase> {};

TEST_P(KeyedGridTest, MiddleLayerKeepsTheEdgeRules) {
  const KeyedCase& k = GetParam();
  Calls calls;
  CTile tile;
  CMap map;
  Layer(tile, map, &calls);
  // Every cell holds tile 1, so only the edge rules decide what is drawn.
  MakeMap(map, 40, 40, [](int, int) { return 1; });
  C2dDView view;
  InitView(view, {.tile = &tile, .map = &map, .width = 3, .height = 3});
  view.scrollX = k.scrollX;
  view.scrollY = k.scrollY;
  view.Draw();
  Calls want;
  for (auto [kind, x, y] : k.cells) want.push_back({kind, x, y, 1, false});
  EXPECT_EQ(calls, want) << Describe(calls);
}

// The keyed layer always draws the extra column 3 in row 0, but in other rows only when the x
// offset is non-zero. Row 3 appears only when the y offset is non-zero, and it draws column 3 only
// if there is also an x offset. Scroll 70, 5 gives offsets 6 and 5, so the first cell sits at (−6,
// −5).
INSTANTIATE_TEST_SUITE_P(
    Table, KeyedGridTest,
    ::testing::Values(
        // ox = oy = 0: column 3 only in row 0, no row 3.
        KeyedCase{"Aligned", 64, 0, {{'K', 0, 0}, {'K', 32, 0}, {'K', 64, 0}, {'K', 96, 0},
                                     {'K', 0, 32}, {'k', 32, 32}, {'k', 64, 32},
                                     {'K', 0, 64}, {'k', 32, 64}, {'k', 64, 64}}},
        KeyedCase{"Offset", 70, 5, {{'K', -6, -5}, {'K', 26, -5}, {'K', 58, -5}, {'K', 90, -5},
                                    {'K', -6, 27}, {'k', 26, 27}, {'k', 58, 27}, {'K', 90, 27},
                                    {'K', -6, 59}, {'k', 26, 59}, {'k', 58, 59}, {'K', 90, 59},
                                    {'K', -6, 91}, {'K', 26, 91}, {'K', 58, 91}, {'K', 90, 91}}},
        KeyedCase{"OffsetDownOnly", 64, 5, {{'K', 0, -5}, {'K', 32, -5}, {'K', 64, -5}, {'K', 96, -5},
                                            {'K', 0, 27}, {'k', 32, 27}, {'k', 64, 27},
                                            {'K', 0, 59}, {'k', 32, 59}, {'k', 64, 59},
                                            {'K', 0, 91}, {'K', 32, 91}, {'K', 64, 91}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 0 holds 0, which the keyed layer treats as empty, and (0, 1) holds 10, which is past the
// 10-tile set. Only (1, 1) with tile 3 is drawn, unclipped at (32, 32).
TEST_F(ViewGridTest, EmptyCellsOutOfRangeNumbersAndMissingLayersDrawNothing) {
  Calls calls;
  CTile tile;
  CMap map;
  Layer(tile, map, &calls);
  MakeMap(map, 2, 2, [](int c, int r) { return r == 0 ? 0 : c == 0 ? 10 : 3; });  // 0 empty, 10 past the set
  C2dDView view;  // wider than the map: cells outside it draw nothing
  InitView(view, {.tile = &tile, .map = &map, .width = 5, .height = 5});
  view.Draw();
  EXPECT_EQ(calls, (Calls{{'k', 32, 32, 3, false}})) << Describe(calls);
  calls.clear();
  // With no middle map, or on a plain view that has a tile set but no map, Draw records nothing.
  view.map = nullptr;
  view.Draw();
  C2dView plain;
  plain.Init();
  plain.tile = &tile;  // no map
  plain.Draw();
  EXPECT_TRUE(calls.empty());
}

// All layers sit at scroll 0, so an inner back cell is skipped when the middle or front cell at
// the same grid position holds an opaque tile. Tile 2 is made non-opaque, and the empty cell 0
// never hides anything even though tile 0 is flagged opaque.
TEST_F(ViewGridTest, BackTilesHiddenBehindOpaqueMiddleOrFrontTilesAreSkipped) {
  Calls back, middle, front;
  CTile backTile, midTile, frontTile;
  CMap backMap, midMap, frontMap;
  Layer(backTile, backMap, &back);
  Layer(midTile, midMap, &middle);
  Layer(frontTile, frontMap, &front);
  MakeMap(backMap, 40, 40, [](int, int) { return 7; });
  // Middle: opaque tile 1 at grid cells (1, 1) and (2, 1), tile 2 (one hole) at
  // (1, 2), empty 0 at (2, 2) although tile 0 is opaque.
  MakeMap(midMap, 40, 40, [](int c, int r) {
    if (r == 1 && (c == 1 || c == 2)) return 1;
    if (r == 2 && c == 1) return 2;
    return 0;
  });
  midTile.opaque[2] = 0;
  // Front: opaque tile 1 at (3, 2).
  MakeMap(frontMap, 40, 40, [](int c, int r) { return c == 3 && r == 2 ? 1 : 0; });
  C2dTView view;
  InitView(view, {.tile = &midTile,
                  .map = &midMap,
                  .backTile = &backTile,
                  .backMap = &backMap,
                  .frontTile = &frontTile,
                  .frontMap = &frontMap,
                  .width = 5,
                  .height = 4});
  view.Draw();
  std::vector<std::pair<int, int>> inner;
  // Only unclipped back calls count, and since the offsets are 0, x / 32 and y / 32 give the grid
  // cell.
  for (const auto& c : back)
    if (c.kind == 'o') inner.push_back({c.x / 32, c.y / 32});
  // Inner cells are columns 1..4, rows 1..3; (1,1), (2,1) and (3,2) are covered.
  const std::vector<std::pair<int, int>> want = {{3, 1}, {4, 1}, {1, 2}, {2, 2}, {4, 2},
                                                 {1, 3}, {2, 3}, {3, 3}, {4, 3}};
  EXPECT_EQ(inner, want);
  // A store that does not draw by software leaves the screen unlocked for the back layer too.
  for (const auto& c : back) EXPECT_FALSE(c.locked);
}

// A back cell is skipped only when every middle cell it overlaps is opaque. With middle offset 10,
// back column c overlaps middle columns c and c + 1, so column 3 sees opaque 3 and empty 4 and is
// drawn. With back offset 10 it overlaps c − 1 and c, so column 2 sees empty 1 and is drawn.
TEST_F(ViewGridTest, BackCellsAreTestedAgainstTheCellsTheyStraddle) {
  Calls back, middle;
  CTile backTile, midTile;
  CMap backMap, midMap;
  Layer(backTile, backMap, &back);
  Layer(midTile, midMap, &middle);
  MakeMap(backMap, 40, 40, [](int, int) { return 7; });
  // Middle cells of grid columns 2 and 3 are opaque, the others empty.
  MakeMap(midMap, 40, 40, [](int c, int) { return c == 2 || c == 3 ? 1 : 0; });
  C2dTView view;
  InitView(view, {.tile = &midTile, .map = &midMap, .backTile = &backTile, .backMap = &backMap, .width = 5, .height = 3});
  auto drawnColumns = [&] {
    back.clear();
    view.Draw();
    std::vector<int> cols;
    for (const auto& c : back)
      if (c.kind == 'o' && c.y / 32 == 1) cols.push_back((c.x + 31) / 32);
    return cols;
  };
  view.backX = 0;  // aligned: each back column is hidden by the same middle column
  EXPECT_EQ(drawnColumns(), (std::vector<int>{1, 4}));
  view.scrollX = 10;  // middle offset 10 > back offset 0: columns c and c+1 cover c
  EXPECT_EQ(drawnColumns(), (std::vector<int>{1, 3, 4}));
  view.scrollX = 0;
  view.backX = 10;  // back offset 10 > middle offset 0: columns c-1 and c cover c
  EXPECT_EQ(drawnColumns(), (std::vector<int>{1, 2, 4}));
}

// The same three layers are drawn once through a blitter store and once through a software one.
// Software draws happen with the screen locked and blitter draws with it unlocked, and Draw leaves
// the screen unlocked either way.
TEST_F(ViewGridTest, BlitterLayersDrawUnlockedAndSoftwareLayersLocked) {
  Calls blit, soft;
  CTile blitTile, softTile;
  CMap blitMap, softMap;
  Layer(blitTile, blitMap, &blit, false);
  Layer(softTile, softMap, &soft, true);
  for (CTile* t : {&blitTile, &softTile}) {
    CMap* m = t == &blitTile ? &blitMap : &softMap;
    C2dTView view;
    InitView(view, {.tile = t, .map = m, .backTile = t, .backMap = m, .frontTile = t, .frontMap = m, .width = 2, .height = 2});
    view.Draw();
    EXPECT_EQ(TheScreen.locked, 0);
  }
  ASSERT_FALSE(blit.empty());
  ASSERT_FALSE(soft.empty());
  for (const auto& c : blit) EXPECT_FALSE(c.locked);
  for (const auto& c : soft) EXPECT_TRUE(c.locked);
}

}  // namespace

namespace {

// A 40 × 30 view and a 99 × 99 plain view, at negative, zero and in-tile scrolls, must still place
// every unclipped tile wholly on the 640 × 480 screen. Every clipped tile must have its top-left
// corner between −31 and the screen's width and height.
TEST_F(ViewGridTest, OversizedViewsAndNegativeScrollsKeepInnerTilesOnTheScreen) {
  Calls calls;
  CTile tile;
  CMap map;
  Layer(tile, map, &calls);
  MakeMap(map, 100, 100, [](int, int) { return 1; });
  C2dTView view;  // sized by game code past what Init allows
  InitView(view, {.tile = &tile,
                  .map = &map,
                  .backTile = &tile,
                  .backMap = &map,
                  .frontTile = &tile,
                  .frontMap = &map,
                  .width = 40,
                  .height = 30});
  for (int scroll : {-10, -32, -33, 0, 5, 31}) {
    calls.clear();
    // Middle, back and front scroll together, x by the scroll and y by its negation, so both signs
    // are tried on the two axes at once.
    view.scrollX = view.backX = view.frontX = scroll;
    view.scrollY = view.backY = view.frontY = -scroll;
    view.Draw();
    C2dView plain;
    InitView(plain, {.tile = &tile, .map = &map, .width = 99, .height = 99});
    plain.scrollX = scroll;
    plain.scrollY = scroll;
    plain.Draw();
    ASSERT_FALSE(calls.empty());
    for (const auto& c : calls) {
      if (c.kind == 'o' || c.kind == 'k') {
        EXPECT_GE(c.x, 0) << scroll;
        EXPECT_LE(c.x + 32, 640) << scroll;
        EXPECT_GE(c.y, 0) << scroll;
        EXPECT_LE(c.y + 32, 480) << scroll;
      }
      EXPECT_GT(c.x, -32);
      EXPECT_LE(c.x, 640);  // clipped calls may lie just off the screen
      EXPECT_GT(c.y, -32);
      EXPECT_LE(c.y, 480);
    }
  }
  // World column 0 starts at screen x 10 when the scroll is -10.
  calls.clear();
  view.scrollX = -10;
  view.scrollY = 0;
  // Only the back layer remains, so the first recorded call is a back cell. Nothing is drawn left
  // of world column 0, and the first tile lands at x 10.
  view.map = nullptr;
  view.frontMap = nullptr;
  view.backX = -10;
  view.backY = 0;
  view.Draw();
  EXPECT_EQ(calls.front().x, 10);
}

}  // namespace

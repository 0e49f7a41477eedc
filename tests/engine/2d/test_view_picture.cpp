// Whole pictures of small scenes through the views, on the fake host's
// recorded picture: every tile and actor has a colour of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/2d/dview_2d.h"
#include "engine/2d/frame_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/2d/view_2d.h"
#include "engine/2d/view_2d2.h"
#include "engine/platform/blend_table.h"
#include "engine/platform/font.h"
#include "engine/res/act.h"
#include "tests/support/scratch_dir.h"
#include "tests/fixtures/view_setup.h"
#include "tests/fixtures/view_scene.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/tile_writer.h"

namespace {

class ViewPictureTest : public ViewScene {
 protected:
  void SetUp() override {
    ViewScene::SetUp();
    std::memcpy(savedBlend_, TheBlendTable, sizeof savedBlend_);
  }
  void TearDown() override {
    std::memcpy(TheBlendTable, savedBlend_, sizeof savedBlend_);
    ViewScene::TearDown();
  }
  // Map cell (c, r) holds 1 + c % 10; tile t has the colour 10 + t, tile 0 colour 9.
  static void ColumnScene(CTile& tile, CMap& map) {
    MakeTiles(tile, {9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    MakeMap(map, 40, 20, [](int c, int) { return 1 + c % 10; });
  }
  uint8_t savedBlend_[256 * 256];
};


TEST_F(ViewPictureTest, KeyedLayerLeavesOutItsLastColumnAtScroll64WherePlainDrawsIt) {
  CTile tile;
  CMap map;
  ColumnScene(tile, map);
  C2dView plain;
  C2dDView keyed;
  const ViewLayers layers{.tile = &tile, .map = &map, .width = 10, .height = 8};
  InitView(plain, layers);
  InitView(keyed, layers);
  plain.scrollX = keyed.scrollX = 64;
  // Grid column 10 is map column 12 (tile 3, colour 13) at x 320..351.
  std::vector<uint8_t> pic = Picture(plain, 1);
  EXPECT_EQ(At(pic, 0, 100), 13);    // map column 2
  EXPECT_EQ(At(pic, 330, 100), 13);  // grid column 10, inner row
  EXPECT_EQ(At(pic, 330, 260), 13);  // grid row 8 too
  EXPECT_EQ(At(pic, 360, 100), 1);
  pic = Picture(keyed, 1);
  EXPECT_EQ(At(pic, 0, 100), 13);
  EXPECT_EQ(At(pic, 330, 10), 13);  // row 0 draws columns 0..10
  EXPECT_EQ(At(pic, 330, 100), 1);  // inner rows leave column 10 out
  EXPECT_EQ(At(pic, 100, 260), 1);  // and row 8 is left out
  keyed.scrollX = 70;               // a part of column 10 is on screen now
  pic = Picture(keyed, 1);
  EXPECT_EQ(At(pic, 330, 100), 13);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(ViewPictureTest, TileZeroIsDrawnInThePlainLayerAndEmptyInTheKeyedOnes) {
  CTile tile;
  CMap map;
  MakeTiles(tile, {9, 11});
  MakeMap(map, 40, 20, [](int c, int) { return c % 2; });
  C2dView plain;
  C2dDView keyed;
  InitView(plain, {.tile = &tile, .map = &map});
  InitView(keyed, {.tile = &tile, .map = &map});
  std::vector<uint8_t> pic = Picture(plain, 1);
  EXPECT_EQ(At(pic, 10, 100), 9);
  EXPECT_EQ(At(pic, 40, 100), 11);
  pic = Picture(keyed, 1);
  EXPECT_EQ(At(pic, 10, 100), 1);
  EXPECT_EQ(At(pic, 40, 100), 11);
}

TEST_F(ViewPictureTest, ActorsAreDrawnInDepthBandsAroundTheLayers) {
  CTile mid, front;
  CMap midMap, frontMap;
  MakeTiles(mid, {0, 20});
  MakeTiles(front, {0, 30});
  MakeMap(midMap, 40, 20, [](int c, int r) { return c == 2 && r == 2 ? 1 : 0; });    // x, y 64..95
  MakeMap(frontMap, 40, 20, [](int c, int r) { return c == 6 && r == 2 ? 1 : 0; });  // x 192..223
  CSpr spr;
  MakeSprite(spr, {{4, 4, 50}, {4, 4, 60}, {4, 4, 70}, {4, 4, 80}, {4, 4, 90}, {4, 4, 100}, {4, 4, 110},
                   {4, 4, 120}});
  AddActor(&spr, 0, 70, 70, -1.0f);     // band 1 only: behind the middle tile
  AddActor(&spr, 1, 80, 70, 0.5f);      // key 0: bands 1 and 2, over the middle tile
  AddActor(&spr, 2, 70, 80, -0.5f);     // key 0 as well
  AddActor(&spr, 3, 200, 70, 1.0f);     // band 2: behind the front tile
  AddActor(&spr, 4, 210, 70, 65535.f);  // bands 2 and 3: over the front tile
  AddActor(&spr, 5, 200, 80, 70000.f);  // band 3
  AddActor(&spr, 6, 300, 300, 1.0f)->hidden = 1;
  C2dDView view;
  InitView(view, {.tile = &mid, .map = &midMap, .frontTile = &front, .frontMap = &frontMap});
  const std::vector<uint8_t> pic = Picture(view, 1);
  EXPECT_EQ(At(pic, 72, 72), 20);
  EXPECT_EQ(At(pic, 82, 72), 60);
  EXPECT_EQ(At(pic, 72, 82), 70);
  EXPECT_EQ(At(pic, 202, 72), 30);
  EXPECT_EQ(At(pic, 212, 72), 90);
  EXPECT_EQ(At(pic, 202, 82), 100);
  EXPECT_EQ(At(pic, 302, 302), 1);
  EXPECT_EQ(At(pic, 5, 5), 1);  // no background of its own
}

TEST_F(ViewPictureTest, KeyZeroActorsAreDrawnTwiceSoBlendingShowsTwice) {
  for (int d = 0; d < 256; ++d)
    for (int s = 0; s < 256; ++s) TheBlendTable[d * 256 + s] = static_cast<uint8_t>(d + 1);
  CSpr spr;
  MakeSprite(spr, {{4, 4, 50}});
  AddActor(&spr, 0, 100, 100, 0.5f)->translucent = 1;
  AddActor(&spr, 0, 200, 100, 1.0f)->translucent = 1;
  AddActor(&spr, 0, 300, 100, -0.5f)->translucent = 1;
  C2dDView view;
  view.Init();
  const std::vector<uint8_t> pic = Picture(view, 10);
  EXPECT_EQ(At(pic, 102, 102), 12);
  EXPECT_EQ(At(pic, 202, 102), 11);
  EXPECT_EQ(At(pic, 302, 102), 12);
}

TEST_F(ViewPictureTest, DrawingModesAndMirroringWithAndWithoutAnimation) {
  for (int d = 0; d < 256; ++d)
    for (int s = 0; s < 256; ++s) TheBlendTable[d * 256 + s] = static_cast<uint8_t>(s + 100);
  CSpr spr;
  MakeSprite(spr, {{8, 4, 50}, {8, 4, 60}});
  CAct act;
  act.actions.resize(1);
  act.actions[0].frames.resize(1);
  act.actions[0].frames[0].parts = {FramePart{2, -8, 1}};
  act.actions[0].frames[0].partCount = 1;
  act.actions[0].frameCount = 1;
  act.actionCount = 1;
  C2dActor* plain = AddActor(&spr, 0, 100, 100, 1.f);
  C2dActor* mirrored = AddActor(&spr, 0, 200, 100, 1.f);
  mirrored->mirrored = 1;
  C2dActor* filled = AddActor(&spr, 0, 300, 100, 1.f);
  filled->fillColour = 77;
  filled->translucent = 1;  // the fill wins
  C2dActor* blendMirrored = AddActor(&spr, 0, 400, 100, 1.f);
  blendMirrored->translucent = 1;
  blendMirrored->mirrored = 1;
  C2dActor* animated = AddActor(&spr, 0, 100, 200, 1.f);
  animated->act = &act;
  C2dActor* animatedMirrored = AddActor(&spr, 0, 200, 200, 1.f);
  animatedMirrored->act = &act;
  animatedMirrored->mirrored = 1;
  C2dActor* badFrame = AddActor(&spr, 0, 300, 200, 1.f);
  badFrame->act = &act;
  badFrame->action = 3;
  AddActor(&spr, 9, 400, 200, 1.f);  // no such sprite frame
  C2dView2 view;
  view.Init();
  (void)plain;
  const std::vector<uint8_t> pic = Picture(view, 1);
  EXPECT_EQ(At(pic, 100, 100), 51);  // left column marked
  EXPECT_EQ(At(pic, 107, 100), 50);
  EXPECT_EQ(At(pic, 192, 100), 50);  // mirrored: drawn left of x, mark on the right
  EXPECT_EQ(At(pic, 199, 100), 51);
  EXPECT_EQ(At(pic, 200, 100), 1);
  EXPECT_EQ(At(pic, 300, 100), 77);
  EXPECT_EQ(At(pic, 399, 100), 151);  // blended, mirrored
  EXPECT_EQ(At(pic, 102, 192), 61);   // part at (x + 2, y - 8)
  EXPECT_EQ(At(pic, 190, 192), 60);   // mirrored part at (x - 2 - 8, y - 8)
  EXPECT_EQ(At(pic, 197, 192), 61);
  EXPECT_EQ(At(pic, 302, 192), 1);
  EXPECT_EQ(At(pic, 402, 202), 1);
}

TEST_F(ViewPictureTest, StageViewDrawsBackBehindEverythingAndScrollsItsLayers) {
  CTile back, mid;
  CMap backMap, midMap;
  MakeTiles(back, {5}, {});
  MakeTiles(mid, {22, 20, 21}, {false, false, true});  // tile 2 has one hole
  MakeMap(backMap, 40, 40, [](int, int) { return 0; });
  MakeMap(midMap, 40, 40, [](int c, int r) {
    if (r == 3 && c == 3) return 1;
    if (r == 3 && c == 4) return 2;
    return 0;  // empty, although tile 0 is opaque
  });
  C2dTView view;
  InitView(view, {.tile = &mid, .map = &midMap, .backTile = &back, .backMap = &backMap});
  const std::vector<uint8_t> pic = Picture(view, 99);
  EXPECT_EQ(At(pic, 100, 100), 20);
  EXPECT_EQ(At(pic, 134, 101), 21);
  EXPECT_EQ(At(pic, 133, 102), 21);
  EXPECT_EQ(At(pic, 128 + 5, 96 + 5), 5);  // the hole shows the back tile
  EXPECT_EQ(At(pic, 170, 100), 5);         // an empty middle cell never hides the back
  EXPECT_EQ(At(pic, 639, 479), 5);
}

TEST_F(ViewPictureTest, SettingsAndLayersComeFromTheFrameAndOversizedViewsAreCut) {
  ScratchDir dir("view");
  datakit::TileSetSpec tiles;
  tiles.tiles = {std::vector<uint8_t>(1024, 40), std::vector<uint8_t>(1024, 41)};
  ASSERT_TRUE(datakit::SaveTileSet("t.til", tiles));
  datakit::MapSpec map;
  map.width = 60;
  map.height = 40;
  map.cells.assign(60 * 40, 1);
  ASSERT_TRUE(datakit::SaveMap("m.map", map));
  ScratchDir::Write("scene.ini",
                    "load tile t.til\nload map m.map\nload fronttile t.til\nload frontmap m.map\n"
                    "load backtile t.til\nload backmap m.map\n"
                    "set view_width 40\nset view_height 99\nset view_xoffset -50\nset view_yoffset 33\n"
                    "set front_ratiox 1.5\nset back_ratioy 0.5\nset autoscroll 3\nset autoscrolldir 1\n"
                    "set autoscrollwrap 50\n");
  frame.resources.LoadIni("scene");
  C2dTView view;
  view.autoscrollCounter = 9;
  view.Init();
  EXPECT_NE(view.tile, nullptr);
  EXPECT_NE(view.map, nullptr);
  EXPECT_NE(view.backTile, nullptr);
  EXPECT_NE(view.frontMap, nullptr);
  EXPECT_EQ(view.viewWidth, 20);
  EXPECT_EQ(view.viewHeight, 15);
  EXPECT_EQ(view.scrollX, 0);
  EXPECT_EQ(view.scrollY, 33);
  EXPECT_EQ(view.frontRatioX, 1.5);
  EXPECT_EQ(view.backRatioY, 0.5);
  EXPECT_EQ(view.autoscroll, 3);
  EXPECT_EQ(view.autoscrollDir, 1);
  EXPECT_EQ(view.autoscrollWrap, 50);
  EXPECT_EQ(view.autoscrollCounter, 0);
  EXPECT_EQ(view.lookAhead, 80);
  EXPECT_EQ(view.anchorX, 320);
  EXPECT_EQ(view.anchorY, 300);
  for (int x : {0, 3, 31}) {
    view.scrollX = view.backX = view.frontX = x;
    view.scrollY = view.backY = view.frontY = x;
    const std::vector<uint8_t> pic = Picture(view, 1);
    EXPECT_EQ(At(pic, 0, 0), 41);
    EXPECT_EQ(At(pic, 639, 479), 41);
  }
  EXPECT_TRUE(fakehost::Boxes().empty());
  frame.resources.ClearResources();
  view.Exit();
  EXPECT_EQ(view.tile, nullptr);
  EXPECT_EQ(view.backMap, nullptr);
  Picture(view, 1);  // nothing left to draw, nothing read
}

TEST_F(ViewPictureTest, PausedFrameShowsThePauseText) {
  uint8_t saved[kHangulFontBytes];
  std::memcpy(saved, HangulFont, sizeof saved);
  std::memset(HangulFont, 0xFF, sizeof HangulFont);  // every syllable a full square
  C2dFrame* f = new C2dFrame;
  f->view = new C2dView;
  f->view->Init();
  ClearBack(1);
  f->paused = 1;
  f->Draw();
  EXPECT_EQ(TheScreen.locked, 0);
  TheScreen.Flip();
  const std::vector<uint8_t> pic = fakehost::LastPicture().pixels;
  EXPECT_EQ(At(pic, 100, 100), 104);
  EXPECT_EQ(At(pic, 131, 115), 104);  // second syllable
  EXPECT_EQ(At(pic, 132, 100), 1);    // the space is left as it is
  EXPECT_EQ(At(pic, 140, 100), 104);  // third syllable after the space
  EXPECT_EQ(At(pic, 188, 100), 1);    // five syllables and a space end at 188
  f->paused = 0;
  ClearBack(1);
  f->Draw();
  TheScreen.Flip();
  EXPECT_EQ(At(fakehost::LastPicture().pixels, 100, 100), 1);
  delete f;
  std::memcpy(HangulFont, saved, sizeof saved);
}

}  // namespace

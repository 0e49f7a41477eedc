// The views drawn with the software tile store (full-screen and windowed
// programs) against the tile-surface program: the same picture wherever the
// tiles have no 0 pixel over a colour-0 back, and the software layers'
// transparency where they have.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/gdi_display.h"
#include "engine/2d/dview_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/2d/view_2d.h"
#include "engine/2d/view_2d2.h"
#include "tests/fixtures/view_scene.h"
#include "tests/fixtures/view_setup.h"

namespace {

const ProgramKind kPrograms[] = {ProgramKind::DDraw, ProgramKind::DDSoft, ProgramKind::Gdi};

const char* Name(ProgramKind p) {
  return p == ProgramKind::DDraw ? "ddraw" : p == ProgramKind::DDSoft ? "ddsoft" : "gdi";
}

// The layers and sprites of one scene; made again for every program, since a
// tile set takes the store of the program running when it is made.
struct Stage {
  CTile back, middle, front;
  CMap backMap, middleMap, frontMap;
  CSpr spr;
};

class SoftViewTest : public ViewScene {
 protected:
  void TearDown() override {
    context->Clear();
    ReleaseDirectDraw();
    RemoveGdiDisplay();
    ViewScene::TearDown();
  }
  void UseProgram(ProgramKind kind) {
    context->Clear();
    ReleaseDirectDraw();
    RemoveGdiDisplay();
    TheProgram = kind;
    if (kind == ProgramKind::DDSoft) InstallSoftwareTiles();
    if (kind == ProgramKind::Gdi) InstallGdiDisplay();
    ASSERT_EQ(InitDirectDraw(), 1);
  }
  // Fills the picture that the next draw goes over, in any program.
  static void FillBack(uint8_t colour) {
    TheScreen.LockBackBuffer();
    const DrawTarget t = CurrentDrawTarget();
    ASSERT_NE(t.pixels, nullptr);
    for (int y = 0; y < 480; ++y) std::memset(t.pixels + y * t.pitch, colour, 640);
    TheScreen.UnlockBackBuffer();
  }
  static const fakehost::Picture& Shown(CView& view) {
    view.Draw();
    EXPECT_EQ(TheScreen.locked, 0);
    TheScreen.Flip();
    return fakehost::LastPicture();
  }
  // Opaque tiles, tiles with one 0 pixel and empty cells in every layer, and
  // actors in every band, some partly off the screen.
  void MakeStage(Stage& s) {
    MakeTiles(s.back, {5, 21, 22, 23}, {false, false, true, false});
    MakeTiles(s.middle, {0, 31, 32, 33}, {false, false, true, false});
    MakeTiles(s.front, {0, 41, 42}, {false, false, true});
    MakeMap(s.backMap, 30, 20, [](int c, int r) { return (c * 7 + r * 3) % 4; });
    MakeMap(s.middleMap, 40, 25, [](int c, int r) {
      return (c + r) % 5 == 0 ? 1 : (c * r) % 7 == 1 ? 2 : (r > 10 && c % 3 == 0) ? 3 : 0;
    });
    MakeMap(s.frontMap, 40, 25, [](int c, int r) { return r % 6 == 2 ? 1 + c % 2 : c % 9 == 4 ? 2 : 0; });
    MakeSprite(s.spr, {{20, 12, 60}, {7, 40, 70}, {50, 50, 80}});
    AddSpriteActor(*context, &s.spr, 0, 100.f, 100.f, -3.f);
    AddSpriteActor(*context, &s.spr, 1, 333.f, 200.f, 0.f);
    AddSpriteActor(*context, &s.spr, 2, 500.f, 300.f, 2.f);
    AddSpriteActor(*context, &s.spr, 2, 5.f, 20.f, 70000.f);     // off the top-left corner
    AddSpriteActor(*context, &s.spr, 0, 700.f, 500.f, 65535.f);  // off the bottom-right corner
    AddSpriteActor(*context, &s.spr, 1, 639.f, 479.f, 0.5f);
  }
};

struct ViewCase {
  const char* name;
  std::function<std::unique_ptr<CView>(Stage&)> make;
};

std::vector<ViewCase> ViewCases() {
  return {
      {"plain view",
       [](Stage& s) {
         auto v = std::make_unique<C2dView>();
         InitView(*v, {.tile = &s.back, .map = &s.backMap});
         v->scrollX = 45;
         v->scrollY = 37;
         return std::unique_ptr<CView>(std::move(v));
       }},
      {"plain view with actors",
       [](Stage& s) {
         auto v = std::make_unique<C2dView2>();
         InitView(*v, {.tile = &s.back, .map = &s.backMap, .width = 12, .height = 9});
         v->scrollX = 64;
         v->scrollY = 1;
         return std::unique_ptr<CView>(std::move(v));
       }},
      {"middle and front",
       [](Stage& s) {
         auto v = std::make_unique<C2dDView>();
         InitView(*v, {.tile = &s.middle, .map = &s.middleMap, .frontTile = &s.front, .frontMap = &s.frontMap});
         v->scrollX = 77;
         v->scrollY = 40;
         v->frontX = 13;
         v->frontY = 0;
         return std::unique_ptr<CView>(std::move(v));
       }},
      {"stage view",
       [](Stage& s) {
         auto v = std::make_unique<C2dTView>();
         InitView(*v, {.tile = &s.middle,
                       .map = &s.middleMap,
                       .backTile = &s.back,
                       .backMap = &s.backMap,
                       .frontTile = &s.front,
                       .frontMap = &s.frontMap});
         v->scrollX = 45;
         v->scrollY = 37;
         v->backX = 13;
         v->backY = 5;
         v->frontX = 70;
         v->frontY = 50;
         return std::unique_ptr<CView>(std::move(v));
       }},
      {"stage view on whole cells",
       [](Stage& s) {
         auto v = std::make_unique<C2dTView>();
         InitView(*v, {.tile = &s.middle,
                       .map = &s.middleMap,
                       .backTile = &s.back,
                       .backMap = &s.backMap,
                       .frontTile = &s.front,
                       .frontMap = &s.frontMap});
         v->scrollX = 64;
         v->scrollY = 96;
         v->backX = 32;
         v->backY = 0;
         return std::unique_ptr<CView>(std::move(v));
       }},
  };
}

TEST_F(SoftViewTest, SoftwareLayersShowTheSamePictureAsTheTileSurface) {
  for (const ViewCase& c : ViewCases()) {
    SCOPED_TRACE(c.name);
    std::vector<fakehost::Picture> pictures;
    for (ProgramKind p : kPrograms) {
      SCOPED_TRACE(Name(p));
      UseProgram(p);
      Stage stage;
      MakeStage(stage);
      std::unique_ptr<CView> view = c.make(stage);
      PalEntry ramp[256];
      Ramp(ramp);
      TheGamePalette.SetPaletteEntries(ramp, 0, 255);
      TheGamePalette.SetBrightness(60);
      FillBack(0);
      pictures.push_back(Shown(*view));
      EXPECT_TRUE(fakehost::Boxes().empty());
      context->Clear();
    }
    // The scene really was drawn: tiles and sprites of several colours.
    const auto& ddraw = pictures[0].pixels;
    EXPECT_GE(std::set<uint8_t>(ddraw.begin(), ddraw.end()).size(), 4u);
    for (size_t i = 1; i < pictures.size(); ++i) {
      SCOPED_TRACE(Name(kPrograms[i]));
      EXPECT_TRUE(pictures[i].pixels == ddraw);
      for (int e = 0; e < 256; ++e) {
        EXPECT_EQ(pictures[i].palette[e].r, pictures[0].palette[e].r) << e;
        EXPECT_EQ(pictures[i].palette[e].g, pictures[0].palette[e].g) << e;
        EXPECT_EQ(pictures[i].palette[e].b, pictures[0].palette[e].b) << e;
      }
    }
  }
}

// Tile 0 of a single-layer view has one 0 pixel at (5, 5); the back is colour 7.
TEST_F(SoftViewTest, SoftwareLayersShowWhatLiesBelowTheirZeroPixels) {
  const struct {
    ProgramKind program;
    uint8_t hole;  // the picture at the tile's 0 pixel
  } cases[] = {{ProgramKind::DDraw, 0}, {ProgramKind::DDSoft, 7}, {ProgramKind::Gdi, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.program));
    UseProgram(c.program);
    CTile tile;
    CMap map;
    MakeTiles(tile, {9}, {true});
    MakeMap(map, 20, 15, [](int, int) { return 0; });
    C2dView view;
    InitView(view, {.tile = &tile, .map = &map});
    // The picture of earlier frames: both planes of the chain hold colour 7.
    TheScreen.ClearAndFlip(7);
    TheScreen.ClearAndFlip(7);
    const auto& pic = Shown(view).pixels;
    EXPECT_EQ(At(pic, 5, 5), c.hole);          // border cell
    EXPECT_EQ(At(pic, 6, 5), 9);
    EXPECT_EQ(At(pic, 32 * 7 + 5, 32 * 4 + 5), c.hole);  // inner cell
    EXPECT_EQ(At(pic, 32 * 7 + 6, 32 * 4 + 5), 9);
  }
}

// The back tile (colour 21) under a middle tile that has one 0 pixel is drawn
// and shows through it; under fully opaque middle tiles it is skipped.
TEST_F(SoftViewTest, BackTilesShowThroughTheMiddleLayersZeroPixels) {
  for (ProgramKind p : kPrograms) {
    SCOPED_TRACE(Name(p));
    UseProgram(p);
    CTile back, middle;
    CMap backMap, middleMap;
    MakeTiles(back, {21});
    MakeTiles(middle, {0, 31, 32}, {false, false, true});
    MakeMap(backMap, 20, 15, [](int, int) { return 0; });
    MakeMap(middleMap, 20, 15, [](int c, int) { return c < 10 ? 1 : 2; });
    C2dTView view;
    InitView(view, {.tile = &middle, .map = &middleMap, .backTile = &back, .backMap = &backMap});
    FillBack(3);
    const auto& pic = Shown(view).pixels;
    EXPECT_EQ(At(pic, 32 * 12 + 5, 32 * 3 + 5), 21);  // through the 0 pixel
    EXPECT_EQ(At(pic, 32 * 12 + 6, 32 * 3 + 5), 32);
    EXPECT_EQ(At(pic, 32 * 3 + 5, 32 * 3 + 5), 31);
  }
}

}  // namespace

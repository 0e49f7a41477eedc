// A small scene for the view tests: the display up, a frame with a 2D context
// made current, and builders for tile sets, maps and sprites held in memory,
// each tile and sprite frame in a colour of its own.
#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/view.h"
#include "engine/res/map.h"
#include "engine/res/spr.h"
#include "engine/res/tile.h"
#include "tests/display_fixture.h"
#include "tests/view_setup.h"

class ViewScene : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    frame.context = context = new C2dContext;
    CurrentFrame = &frame;
  }
  void TearDown() override {
    context->Clear();
    CurrentFrame = nullptr;
    DisplayTest::TearDown();
  }

  // Tile t is filled with colours[t]; a hole (one pixel 0) where holes[t].
  static void MakeTiles(CTile& tile, const std::vector<uint8_t>& colours, const std::vector<bool>& holes = {}) {
    tile.count = static_cast<int32_t>(colours.size());
    tile.pixels.assign(colours.size() * 1024, 0);
    tile.opaque.assign(colours.size(), 0);
    for (size_t t = 0; t < colours.size(); ++t) {
      std::memset(tile.pixels.data() + t * 1024, colours[t], 1024);
      if (t < holes.size() && holes[t]) tile.pixels[t * 1024 + 5 * 32 + 5] = 0;
      tile.opaque[t] = colours[t] != 0 && !(t < holes.size() && holes[t]);
    }
    tile.UploadTiles();
  }
  static void MakeMap(CMap& map, int w, int h, const std::function<int(int, int)>& cell) {
    map.width = w;
    map.height = h;
    map.cells.assign(static_cast<size_t>(w) * h, 0);
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) map.cells[static_cast<size_t>(r) * w + c] = static_cast<uint16_t>(cell(c, r));
  }
  struct Piece {
    int w, h;
    uint8_t colour;
  };
  // One solid frame per piece; the left column of each frame is colour + 1, so
  // that a mirrored draw can be told from a normal one.
  static void MakeSprite(CSpr& spr, const std::vector<Piece>& pieces) {
    spr.frames.clear();
    for (const Piece& p : pieces) {
      SprFrame f;
      f.width = p.w;
      f.height = p.h;
      f.pixels.assign(static_cast<size_t>(p.w) * p.h, p.colour);
      for (int r = 0; r < p.h; ++r) f.pixels[static_cast<size_t>(r) * p.w] = static_cast<uint8_t>(p.colour + 1);
      spr.frames.push_back(f);
    }
    spr.frameCount = static_cast<int32_t>(pieces.size());
    spr.EncodeFrames();
  }
  C2dActor* AddActor(CSpr* spr, int sprFrame, float x, float y, float depth) {
    return AddSpriteActor(*context, spr, sprFrame, x, y, depth);
  }
  static void ClearBack(uint8_t colour) {
    TheScreen.LockBackBuffer();
    for (int y = 0; y < 480; ++y) std::memset(TheScreen.pixels + y * TheScreen.pitch, colour, 640);
    TheScreen.UnlockBackBuffer();
  }
  // Draws the view over a back buffer of `background` and returns the shown picture.
  static std::vector<uint8_t> Picture(CView& view, uint8_t background = 0) {
    ClearBack(background);
    view.Draw();
    EXPECT_EQ(TheScreen.locked, 0);
    TheScreen.Flip();
    return fakehost::LastPicture().pixels;
  }
  static uint8_t At(const std::vector<uint8_t>& pic, int x, int y) { return pic[static_cast<size_t>(y) * 640 + x]; }

  CFrame frame;
  C2dContext* context = nullptr;
};

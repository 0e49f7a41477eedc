// The cost of one picture: a stage view with three tile layers and 100
// sprites, and the RLE blit alone.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/core/frame.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/blend_table.h"
#include "engine/platform/display.h"
#include "engine/platform/game_palette.h"
#include "engine/platform/rle_frame.h"
#include "engine/platform/screen.h"
#include "engine/res/map.h"
#include "engine/res/spr.h"
#include "engine/res/tile.h"
#include "tests/fixtures/view_setup.h"

namespace {

// A picture with a border of transparency and a hole pattern, like a sprite.
std::vector<uint8_t> SpritePixels(int w, int h, uint8_t colour) {
  // Starts all 0, so the two top and bottom rows and three left and right columns stay
  // transparent.
  std::vector<uint8_t> px(static_cast<size_t>(w) * h, 0);
  for (int y = 2; y < h - 2; ++y)
    for (int x = 3; x < w - 3; ++x)
      if ((x * 7 + y * 3) % 11 != 0) px[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(colour + x % 5);
  return px;
}

// Fills a 16-tile set and a 200x40 map over it. Tile 0 stays all 0, tiles 3, 6, 9, 12 and 15 have
// a 0 every 37th pixel, the rest are solid base + t.
void MakeLayer(CTile& tile, CMap& map, uint8_t base, bool sparse) {
  tile.count = 16;
  tile.pixels.assign(16 * 1024, 0);
  tile.opaque.assign(16, 0);
  for (int t = 1; t < 16; ++t)
    for (int i = 0; i < 1024; ++i)
      tile.pixels[static_cast<size_t>(t) * 1024 + i] = (t % 3 == 0 && i % 37 == 0) ? 0 : static_cast<uint8_t>(base + t);
  for (int t = 0; t < 16; ++t) {
    const uint8_t* p = tile.pixels.data() + static_cast<size_t>(t) * 1024;
    // A tile counts as opaque only with no 0 byte: tile 0 and the holed tiles get 0, the others 1.
    tile.opaque[t] = std::memchr(p, 0, 1024) ? 0 : 1;
  }
  tile.UploadTiles();
  map.width = 200;
  map.height = 40;
  map.cells.assign(200 * 40, 0);
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 200; ++c)
      map.cells[static_cast<size_t>(r) * 200 + c] =
          static_cast<uint16_t>(sparse ? ((c * 5 + r * 3) % 7 == 0 ? 1 + (c + r) % 15 : 0) : 1 + (c * r) % 15);
}

void BM_StageViewPicture(benchmark::State& state) {
  fakehost::Reset();
  InitDirectDraw();
  PalEntry palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = PalEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
  TheGamePalette.SetPaletteEntries(palette, 0, 255);
  BuildBlendTable(0.7f);
  {
    CFrame frame;
    C2dContext* context = new C2dContext;
    frame.context = context;
    CurrentFrame = &frame;
    CTile back, mid, front;
    CMap backMap, midMap, frontMap;
    MakeLayer(back, backMap, 16, false);
    MakeLayer(mid, midMap, 64, true);
    MakeLayer(front, frontMap, 128, true);
    CSpr spr;
    for (int i = 0; i < 8; ++i) {
      SprFrame f;
      f.width = 24 + i * 8;
      f.height = 32 + i * 4;
      f.pixels = SpritePixels(f.width, f.height, static_cast<uint8_t>(160 + i * 10));
      spr.frames.push_back(f);
    }
    spr.frameCount = 8;
    spr.EncodeFrames();
    for (int i = 0; i < 100; ++i) {
      // x runs 700..1339, the 640-pixel span that scrollX = 700 brings into view; y runs 40..479.
      C2dActor* a = AddSpriteActor(*context, &spr, i % 8, static_cast<float>(700 + (i * 53) % 640),
                                   static_cast<float>(40 + (i * 37) % 440),
                                   static_cast<float>(i % 3 == 0 ? -1 : i % 3 == 1 ? 1 : 70000));
      // Every other actor is mirrored and every fifth is translucent.
      a->mirrored = i % 2;
      a->translucent = i % 5 == 0;
    }
    C2dTView view;
    InitView(view, {.tile = &mid,
                    .map = &midMap,
                    .backTile = &back,
                    .backMap = &backMap,
                    .frontTile = &front,
                    .frontMap = &frontMap});
    view.scrollX = 700;
    view.scrollY = 0;
    view.backRatioX = 0.5;
    view.frontRatioX = 1.0;
    // Called after the scroll values are set, before the timed loop.
    view.UpdateCamera();
    for (auto _ : state) {
      view.Draw();
      // The flip is inside the loop, so presenting the picture is timed with the drawing.
      TheScreen.Flip();
    }
    context->Clear();
    CurrentFrame = nullptr;
  }
  ReleaseDirectDraw();
}
BENCHMARK(BM_StageViewPicture)->Unit(benchmark::kMicrosecond);

void BM_RleBlit(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const std::vector<uint8_t> px = SpritePixels(w, w, 40);
  RleFrame frame;
  EncodeRleFrame(frame, px.data(), w, w);
  // Row step 704, wider than the 640-pixel screen.
  std::vector<uint8_t> target(704 * 480, 0);
  const DrawTarget t{target.data(), 704};
  for (auto _ : state) {
    BlitRleFrame(frame, t, 100, 100);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_RleBlit)->Arg(32)->Arg(64)->Arg(128);

void BM_RleBlitClipped(benchmark::State& state) {
  const std::vector<uint8_t> px = SpritePixels(64, 64, 40);
  RleFrame frame;
  EncodeRleFrame(frame, px.data(), 64, 64);
  std::vector<uint8_t> target(704 * 480, 0);
  const DrawTarget t{target.data(), 704};
  for (auto _ : state) {
    // A 64x64 frame at (-20, 440) loses 20 columns on the left, and the 24 rows below row 479.
    BlitRleFrame(frame, t, -20, 440);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_RleBlitClipped);

}  // namespace

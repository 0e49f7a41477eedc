// Our drawing paths beside the same work done by SDL2 in the same binary, so
// that each ratio is read from one run: sprites (opaque, transparent, clipped,
// mirrored, filled) against SDL_BlitSurface, a screen of tiles against SDL and
// against the memcpy of the screen, and the 8-bit to 32-bit present against
// SDL's conversion blit and a memcpy of the same bytes. Pairs are named
// Ours/... and Sdl/... (or Memcpy/...) with the same case after the slash.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "engine/host/sdl/palette_convert.h"
#include "engine/platform/draw_target.h"
#include "engine/platform/rle_frame.h"

namespace {

constexpr int kSprite = 64;

// Opaque: every pixel set. Holed: a transparent border and a scatter of holes,
// as the game's sprites have.
std::vector<uint8_t> Picture(int w, int h, bool holes) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool hole = holes && (y < 2 || y >= h - 2 || x < 3 || x >= w - 3 || (x * 7 + y * 3) % 11 == 0);
      px[static_cast<size_t>(y) * w + x] = hole ? 0 : static_cast<uint8_t>(16 + (x + y) % 200);
    }
  return px;
}

std::vector<uint8_t> Mirrored(const std::vector<uint8_t>& px, int w, int h) {
  std::vector<uint8_t> out(px.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[static_cast<size_t>(y) * w + x] = px[static_cast<size_t>(y) * w + (w - 1 - x)];
  return out;
}

// An 8-bit SDL surface holding a copy of the picture; colour 0 keyed (and
// run-length encoded by SDL) when asked.
SDL_Surface* SdlPicture(const std::vector<uint8_t>& px, int w, int h, bool keyed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, px.data() + static_cast<size_t>(y) * w, w);
  if (keyed) SDL_SetColorKey(s, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(s, keyed ? 1 : 0);
  return s;
}

// The same screen for both: 640x480 8-bit, row step 640.
struct Screen {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
  SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 640, 480, 8, 640, SDL_PIXELFORMAT_INDEX8);
  DrawTarget target{pixels.data(), 640};
  ~Screen() { SDL_FreeSurface(sdl); }
};

enum SpriteCase { kOpaque, kHoled, kClipped, kMirroredHoled, kFilledOpaque };
struct SpriteRow {
  bool holes;
  int x, y;
};
SpriteRow RowOf(int c) {
  switch (c) {
    case kHoled: return {true, 100, 100};
    case kClipped: return {true, -20, 440};
    case kMirroredHoled: return {true, 100, 100};
    default: return {false, 100, 100};
  }
}
const char* const kSpriteNames[] = {"opaque", "holed", "clipped", "mirrored", "filled"};

void BM_OursSprite(benchmark::State& state) {
  const int c = static_cast<int>(state.range(0));
  const SpriteRow row = RowOf(c);
  const std::vector<uint8_t> px = Picture(kSprite, kSprite, row.holes);
  RleFrame frame;
  if (c == kMirroredHoled)
    EncodeRleFrameMirrored(frame, px.data(), kSprite, kSprite);
  else
    EncodeRleFrame(frame, px.data(), kSprite, kSprite);
  Screen screen;
  for (auto _ : state) {
    if (c == kFilledOpaque)
      BlitRleFrameFilled(frame, screen.target, row.x, row.y, 7);
    else
      BlitRleFrame(frame, screen.target, row.x, row.y);
    benchmark::ClobberMemory();
  }
  state.SetLabel(kSpriteNames[c]);
}
BENCHMARK(BM_OursSprite)->DenseRange(kOpaque, kFilledOpaque);

// SDL has no mirrored or one-colour blit: its mirrored case blits a mirrored
// copy (as our frames are mirrored ahead of time), and the filled case is
// set against its plain blit of the same picture.
void BM_SdlSprite(benchmark::State& state) {
  const int c = static_cast<int>(state.range(0));
  const SpriteRow row = RowOf(c);
  std::vector<uint8_t> px = Picture(kSprite, kSprite, row.holes);
  if (c == kMirroredHoled) px = Mirrored(px, kSprite, kSprite);
  SDL_Surface* sprite = SdlPicture(px, kSprite, kSprite, row.holes);
  Screen screen;
  for (auto _ : state) {
    SDL_Rect at{row.x, row.y, kSprite, kSprite};
    SDL_BlitSurface(sprite, nullptr, screen.sdl, &at);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(sprite);
  state.SetLabel(kSpriteNames[c]);
}
BENCHMARK(BM_SdlSprite)->DenseRange(kOpaque, kFilledOpaque);

// A screen of 21x16 tiles of 32x32, offset as a scrolled view draws it: the
// border clipped, the inner ones unclipped. Arg: 0 opaque tiles, 1 with holes.
constexpr int kTiles = 16, kOffX = 13, kOffY = 7;
std::vector<uint8_t> TilePixels(int t, bool holes) {
  std::vector<uint8_t> px(1024);
  for (int i = 0; i < 1024; ++i) px[i] = holes && i % 37 == 0 ? 0 : static_cast<uint8_t>(16 + t * 3 + i % 7);
  return px;
}
template <class DrawOne>
void DrawTileScreen(DrawOne draw) {
  for (int r = 0; r <= 15; ++r)
    for (int c = 0; c <= 20; ++c) draw(c * 32 - kOffX, r * 32 - kOffY, (c * 3 + r) % kTiles, r == 0 || r == 15 || c == 0 || c == 20);
}

void BM_OursTileScreen(benchmark::State& state) {
  const bool holes = state.range(0) != 0;
  TileFrames store;
  store.CreateForTiles(kTiles);
  for (int t = 0; t < kTiles; ++t) store.UploadTile(t, TilePixels(t, holes).data());
  Screen screen;
  SetFixedDrawTarget(screen.pixels.data(), 640);
  for (auto _ : state) {
    DrawTileScreen([&](int x, int y, int t, bool border) {
      if (border)
        store.DrawTileClipped(x, y, t);
      else
        store.DrawTile(x, y, t);
    });
    benchmark::ClobberMemory();
  }
  SetFixedDrawTarget(nullptr, 0);
  state.SetLabel(holes ? "holed" : "opaque");
}
BENCHMARK(BM_OursTileScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SdlTileScreen(benchmark::State& state) {
  const bool holes = state.range(0) != 0;
  std::vector<SDL_Surface*> tiles;
  for (int t = 0; t < kTiles; ++t) tiles.push_back(SdlPicture(TilePixels(t, holes), 32, 32, holes));
  Screen screen;
  for (auto _ : state) {
    DrawTileScreen([&](int x, int y, int t, bool) {
      SDL_Rect at{x, y, 32, 32};
      SDL_BlitSurface(tiles[t], nullptr, screen.sdl, &at);
    });
    benchmark::ClobberMemory();
  }
  for (SDL_Surface* s : tiles) SDL_FreeSurface(s);
  state.SetLabel(holes ? "holed" : "opaque");
}
BENCHMARK(BM_SdlTileScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of any tile screen: one copy of the 640x480 bytes.
void BM_MemcpyTileScreen(benchmark::State& state) {
  std::vector<uint8_t> from(640 * 480, 9), to(640 * 480);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyTileScreen)->Unit(benchmark::kMicrosecond);

// The present: the shown plane (row step 704, as a wider back buffer has)
// through the palette into 32-bit pixels.
struct Plane {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(704 * 480);
  host::Rgb palette[256];
  Plane() {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31);
    for (int i = 0; i < 256; ++i) palette[i] = host::Rgb{uint8_t(i), uint8_t(i / 2), uint8_t(255 - i)};
  }
};

void BM_OursPresent(benchmark::State& state) {
  Plane plane;
  std::vector<uint32_t> texture(640 * 480);  // what a locked streaming texture hands out
  for (auto _ : state) {
    sdlhost::ConvertIndexedToArgb(plane.pixels.data(), 704, plane.palette, 640, 480, texture.data(), 640 * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OursPresent)->Unit(benchmark::kMicrosecond);

void BM_SdlPresent(benchmark::State& state) {
  Plane plane;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(plane.pixels.data(), 640, 480, 8, 704, SDL_PIXELFORMAT_INDEX8);
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = SDL_Color{plane.palette[i].r, plane.palette[i].g, plane.palette[i].b, 255};
  SDL_SetPaletteColors(src->format->palette, colours, 0, 256);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  for (auto _ : state) {
    SDL_BlitSurface(src, nullptr, dst, nullptr);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(dst);
  SDL_FreeSurface(src);
}
BENCHMARK(BM_SdlPresent)->Unit(benchmark::kMicrosecond);

void BM_MemcpyPresent(benchmark::State& state) {
  std::vector<uint32_t> from(640 * 480, 0x00123456u), to(640 * 480);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyPresent)->Unit(benchmark::kMicrosecond);

}  // namespace

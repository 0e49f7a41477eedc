// The software-tile programs' costs: a full screen of run-length tiles (inner
// ones unclipped, the border clipped), and the windowed program's flips.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/frame_buffer.h"
#include "engine/platform/draw_target.h"

namespace {

// Opaque tiles, and tiles with a transparent pattern (every 37th pixel 0).
void FillStore(TileFrames& store, bool holes) {
  store.CreateForTiles(16);
  std::vector<uint8_t> px(1024);
  for (int t = 0; t < 16; ++t) {
    for (int i = 0; i < 1024; ++i) px[i] = holes && i % 37 == 0 ? 0 : static_cast<uint8_t>(16 + t);
    store.UploadTile(t, px.data());
  }
}

void BM_SoftwareTileScreen(benchmark::State& state) {
  TileFrames store;
  FillStore(store, state.range(0) != 0);
  std::vector<uint8_t> screen(640 * 480);
  SetFixedDrawTarget(screen.data(), 640);
  const int ox = 13, oy = 7;
  for (auto _ : state) {
    for (int r = 0; r <= 15; ++r)
      for (int c = 0; c <= 20; ++c) {
        const int t = (c * 3 + r) % 16;
        if (r == 0 || r == 15 || c == 0 || c == 20)
          store.DrawTileClipped(c * 32 - ox, r * 32 - oy, t);
        else
          store.DrawTile(c * 32 - ox, r * 32 - oy, t);
      }
    benchmark::DoNotOptimize(screen.data());
  }
  SetFixedDrawTarget(nullptr, 0);
}
BENCHMARK(BM_SoftwareTileScreen)->Arg(0)->Arg(1);

void BM_FrameBufferFlip(benchmark::State& state) {
  FrameBuffer buffer;
  buffer.Create();
  std::memset(buffer.pixels, 5, FrameBuffer::kBytes);
  for (auto _ : state) state.range(0) ? buffer.FlipStretched() : buffer.Flip();
}
BENCHMARK(BM_FrameBufferFlip)->Arg(0)->Arg(1);

}  // namespace

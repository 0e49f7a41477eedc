// The windowed program's flips (its screen of run-length tiles is measured
// beside SDL in bench_beside_sdl.cpp).
#include <benchmark/benchmark.h>

#include <cstring>

#include "builds/gdi/frame_buffer.h"

namespace {

void BM_FrameBufferFlip(benchmark::State& state) {
  FrameBuffer buffer;
  buffer.Create();
  std::memset(buffer.pixels, 5, FrameBuffer::kBytes);
  for (auto _ : state) state.range(0) ? buffer.FlipStretched() : buffer.Flip();
}
BENCHMARK(BM_FrameBufferFlip)->Arg(0)->Arg(1);

}  // namespace

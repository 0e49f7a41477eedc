// Load time of the largest data files a stage uses.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/res/map.h"
#include "engine/res/spr.h"
#include "engine/res/tile.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/tile_writer.h"

namespace {

// The files are written once, into a directory of their own.
const std::string& DataDir() {
  // A function-local static is built once per process, so the files exist before the first load
  // benchmark reads them.
  static const std::string dir = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / "qor_bench_loaders";
    std::filesystem::create_directories(p);
    datakit::MapSpec map;
    map.width = 1000;
    map.height = 100;
    // Cell values cycle 0..199, one for each of the 200 tiles written below.
    for (int i = 0; i < 1000 * 100; ++i) map.cells.push_back(static_cast<uint16_t>(i % 200));
    datakit::SaveMap((p / "big.map").string(), map);

    datakit::TileSetSpec tiles;
    for (int t = 0; t < 200; ++t) {
      datakit::Bytes tile(1024);
      // i / 32 is the pixel row, so every seventh row is 0, shifted by t from tile to tile; other
      // bytes keep the low 8 bits of i + t.
      for (int i = 0; i < 1024; ++i) tile[i] = static_cast<uint8_t>((i / 32 + t) % 7 == 0 ? 0 : i + t);
      tiles.tiles.push_back(tile);
    }
    datakit::SaveTileSet((p / "big.til").string(), tiles);

    datakit::SpriteSpec spr;
    for (int f = 0; f < 300; ++f) {
      datakit::SpriteFrame frame;
      // Widths run 32..95 and heights 48..79, so frames differ in size.
      frame.width = static_cast<uint16_t>(32 + f % 64);
      frame.height = static_cast<uint16_t>(48 + f % 32);
      for (int i = 0; i < frame.width * frame.height; ++i) {
        int x = i % frame.width;
        // The four columns at each edge stay 0: for width 32, columns 0-3 and 28-31. 1 + (...) %
        // 250 keeps the other pixels in 1..250.
        frame.pixels.push_back(static_cast<uint8_t>(x < 4 || x > frame.width - 5 ? 0 : 1 + (i + f) % 250));
      }
      spr.frames.push_back(frame);
    }
    datakit::SaveSprite((p / "big.spr").string(), spr);
    return p.string();
  }();
  return dir;
}

void BM_LoadMap1000x100(benchmark::State& state) {
  const std::string path = DataDir() + "/big.map";
  for (auto _ : state) {
    // A fresh object each pass, so every Load starts empty and its destruction is timed too.
    CMap map;
    benchmark::DoNotOptimize(map.Load(path));
  }
}
BENCHMARK(BM_LoadMap1000x100)->Unit(benchmark::kMillisecond);

void BM_LoadTileSet200(benchmark::State& state) {
  const std::string path = DataDir() + "/big.til";
  for (auto _ : state) {
    CTile tiles;
    benchmark::DoNotOptimize(tiles.Load(path));
  }
}
BENCHMARK(BM_LoadTileSet200)->Unit(benchmark::kMillisecond);

void BM_LoadSprite300Frames(benchmark::State& state) {
  const std::string path = DataDir() + "/big.spr";
  for (auto _ : state) {
    CSpr spr;
    benchmark::DoNotOptimize(spr.Load(path));
  }
}
BENCHMARK(BM_LoadSprite300Frames)->Unit(benchmark::kMillisecond);

}  // namespace

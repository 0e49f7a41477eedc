// The drawing fuzz body over generated sprite files and positions, so that the
// normal test run covers what the fuzzer explores.
#include <gtest/gtest.h>

#include <vector>

#include "fuzz/fuzz_draw.h"
#include "tools/datakit/sprite_writer.h"

namespace {

TEST(FuzzDrawReplay, GeneratedSpritesAtEveryEdgeDrawLikeTheReference) {
  uint32_t state = 7;
  auto next = [&state] {
    // A linear congruential step; shifting right by 9 keeps the result non-negative, so every `%`
    // below yields a value from 0 upward.
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state >> 9);
  };
  // Screen edges, just-off-screen values and the int16 extremes, so each encodes exactly in two
  // bytes.
  const int positions[] = {-300, -64, -33, -1, 0, 1, 239, 470, 479, 480, 600, 639, 640, 700, -32768, 32767};
  for (int round = 0; round < 120; ++round) {
    datakit::SpriteSpec spec;
    for (int f = 0; f < 3; ++f) {
      datakit::SpriteFrame frame;
      // Every 20th round gets a 300–599 px wide frame; otherwise widths run 0–79, so empty frames
      // occur.
      frame.width = static_cast<uint16_t>(round % 20 == 0 ? 300 + next() % 300 : next() % 80);
      frame.height = static_cast<uint16_t>(round % 17 == 0 ? 490 : next() % 80);
      frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height);
      // At least a quarter of the pixels are 0, since the second draw can also give 0.
      for (uint8_t& p : frame.pixels) p = static_cast<uint8_t>(next() % 4 == 0 ? 0 : next() % 256);
      spec.frames.push_back(frame);
    }
    if (round % 11 == 5) spec.damage.extraCount = 2;  // a count the file cannot hold
    const std::vector<uint8_t> file = datakit::WriteSprite(spec);
    const int x = positions[next() % 16], y = positions[next() % 16];
    // x and y come first as little-endian 16-bit pairs, e.g. -1 becomes 0xFF, 0xFF.
    std::vector<uint8_t> input = {uint8_t(x & 0xFF), uint8_t((x >> 8) & 0xFF), uint8_t(y & 0xFF),
                                  uint8_t((y >> 8) & 0xFF)};
    input.insert(input.end(), file.begin(), file.end());
    FuzzDraw(input.data(), input.size());
  }
  // There is no check of its own; reaching here means each draw returned.
  SUCCEED();
}

}  // namespace

// The present's conversion of the shown 8-bit plane through the palette into
// 32-bit pixels: every width (the eight-index steps and the pixels left over),
// row steps wider than the picture on both sides, and nothing written past a
// row's last pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/host/sdl/palette_convert.h"

namespace {

struct ConvertCase {
  const char* name;
  int width, height;
};

class PaletteConvertTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(PaletteConvertTest, EveryPixelIsItsPaletteColourAndNothingBeyondTheRowIsWritten) {
  const ConvertCase& c = GetParam();
  host::Rgb palette[256];
  for (int i = 0; i < 256; ++i)
    palette[i] = host::Rgb{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3 + 1), static_cast<uint8_t>(255 - i)};
  const int pitch = c.width + 5;
  std::vector<uint8_t> plane(static_cast<size_t>(pitch) * c.height, 0xCC);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) plane[static_cast<size_t>(y) * pitch + x] = static_cast<uint8_t>(x * 7 + y * 13);
  const int outPitch = c.width * 4 + 12;  // bytes, as a locked texture hands out
  constexpr uint8_t kGuard = 0x5A;
  std::vector<uint8_t> out(static_cast<size_t>(outPitch) * c.height + 16, kGuard);
  sdlhost::ConvertIndexedToArgb(plane.data(), pitch, palette, c.width, c.height,
                                reinterpret_cast<uint32_t*>(out.data()), outPitch);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const host::Rgb& rgb = palette[plane[static_cast<size_t>(y) * pitch + x]];
      const uint32_t want = 0xFF000000u | uint32_t(rgb.r) << 16 | uint32_t(rgb.g) << 8 | rgb.b;
      uint32_t got;
      std::memcpy(&got, out.data() + static_cast<size_t>(y) * outPitch + static_cast<size_t>(x) * 4, 4);
      ASSERT_EQ(got, want) << "pixel " << x << "," << y;
    }
    for (int b = c.width * 4; b < outPitch; ++b)
      ASSERT_EQ(out[static_cast<size_t>(y) * outPitch + b], kGuard) << "byte " << b << " of row " << y;
  }
  for (size_t b = static_cast<size_t>(outPitch) * c.height; b < out.size(); ++b) ASSERT_EQ(out[b], kGuard);
}

INSTANTIATE_TEST_SUITE_P(Widths, PaletteConvertTest,
                         testing::Values(ConvertCase{"OnePixel", 1, 3}, ConvertCase{"Seven", 7, 3},
                                         ConvertCase{"OneStep", 8, 3}, ConvertCase{"OneStepAndOne", 9, 3},
                                         ConvertCase{"TwoStepsLessOne", 15, 2}, ConvertCase{"TwoStepsAndFive", 21, 2},
                                         ConvertCase{"Screen", 640, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

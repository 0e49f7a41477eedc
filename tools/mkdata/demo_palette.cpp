/*
 * Builds the 256-entry palette of red, green, blue and a flags byte. Index 0 stays black, 1..15
 * form a grey ramp, and each hue's sixteen shades sit at the indices Shade gives. The flags bytes
 * stay zero.
 */
#include "tools/mkdata/demo_palette.h"

#include <cmath>

namespace mkdata {

namespace {

// Full-strength colour of each hue.
constexpr uint8_t kHueRgb[kHues][3] = {
    {230, 40, 40},  {245, 130, 30}, {245, 220, 40}, {150, 220, 40}, {40, 180, 60},
    {40, 200, 150}, {40, 210, 220}, {70, 160, 240}, {40, 70, 220},  {90, 50, 190},
    {160, 70, 220}, {220, 50, 190}, {245, 140, 180}, {140, 90, 50}, {220, 180, 90},
};

// Rounds a linear blend; for example, a=0, b=100 and t=0.5 give 50.
uint8_t Mix(double a, double b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

}  // namespace

std::array<uint8_t, 1024> DemoPalette() {
  std::array<uint8_t, 1024> p{};
  for (int i = 1; i < 16; ++i) {
    // Multiplying by 17 spreads levels 1..15 evenly so that level 15 is 255.
    uint8_t v = static_cast<uint8_t>(i * 17);
    p[i * 4] = p[i * 4 + 1] = p[i * 4 + 2] = v;
  }
  for (int h = 0; h < kHues; ++h) {
    for (int level = 0; level < 16; ++level) {
      // Each entry is 4 bytes. Shade(kOrange, 3) is 16+16+3=35, so that entry starts at byte 140.
      size_t at = static_cast<size_t>(Shade(static_cast<Hue>(h), level)) * 4;
      for (int c = 0; c < 3; ++c) {
        // Shade 0 takes 12% of the full value, so red 230 becomes 28; shade 9 is the full value.
        double full = kHueRgb[h][c];
        // Shades 0..9 rise from near black to the full colour, 10..15 pale towards white.
        p[at + c] = level <= 9 ? Mix(full * 0.12, full, level / 9.0) : Mix(full, 255.0, (level - 9) / 7.0);
      }
    }
  }
  return p;
}

}  // namespace mkdata

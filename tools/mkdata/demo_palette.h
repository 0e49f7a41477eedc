// The one palette of the demo data: black, a grey ramp and fifteen colour ramps
// of sixteen shades each, so that every picture can pick clear colours.
#pragma once

#include <array>
#include <cstdint>

namespace mkdata {

enum Hue {
  kRed, kOrange, kYellow, kLime, kGreen, kMint, kCyan, kSky,
  kBlue, kIndigo, kViolet, kMagenta, kPink, kBrown, kGold,
};
constexpr int kHues = 15;

// Palette index 0 is black, and transparent in sprites and keyed tiles.
constexpr uint8_t kBlack = 0;
// Grey 1 (darkest) .. 15 (white).
constexpr uint8_t Grey(int level) { return static_cast<uint8_t>(level < 1 ? 1 : level > 15 ? 15 : level); }
// Shade 0 (darkest) .. 15 (palest) of a hue.
constexpr uint8_t Shade(Hue hue, int level) {
  return static_cast<uint8_t>(16 + hue * 16 + (level < 0 ? 0 : level > 15 ? 15 : level));
}
constexpr uint8_t kWhite = 15;

// 256 entries of red, green, blue, flags, as the "pal" files hold them.
std::array<uint8_t, 1024> DemoPalette();

}  // namespace mkdata

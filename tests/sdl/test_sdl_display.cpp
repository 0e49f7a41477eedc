// The real host's display under a virtual X server: a picture and palette go
// through the engine's display and come back, read from the X server, in the
// expected colours, scaled with the 4:3 shape kept; windowed and full screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/sdl/sdl_state.h"
#include "engine/platform/display.h"
#include "engine/platform/game_palette.h"
#include "engine/platform/screen.h"

namespace {

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// What the X server shows, as 0xRRGGBB, taken with xwd: the root window's
// area of our window.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Shot TakeShot() {
  Shot shot;
  FILE* pipe = popen("xwd -silent -root 2>/dev/null", "r");
  if (!pipe) return shot;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  pclose(pipe);
  if (bytes.size() < 100) {
    std::fprintf(stderr, "xwd gave %zu bytes\n", bytes.size());
    return shot;
  }
  const uint32_t headerSize = BigEndian(bytes, 0);
  const int width = static_cast<int>(BigEndian(bytes, 16));
  const int height = static_cast<int>(BigEndian(bytes, 20));
  const uint32_t byteOrder = BigEndian(bytes, 28);  // 0: least significant byte first
  const uint32_t bitsPerPixel = BigEndian(bytes, 44);
  const uint32_t bytesPerLine = BigEndian(bytes, 48);
  const uint32_t colours = BigEndian(bytes, 76);
  const size_t start = headerSize + size_t{colours} * 12;
  const size_t cell = bitsPerPixel / 8;
  if (bitsPerPixel < 24 || cell < 3 || start + size_t{bytesPerLine} * static_cast<size_t>(height) > bytes.size()) {
    std::fprintf(stderr, "xwd picture: %u bits, %zu bytes\n", bitsPerPixel, bytes.size());
    return shot;
  }
  shot.width = width;
  shot.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t at = start + size_t(y) * bytesPerLine + size_t(x) * cell;
      const uint32_t v = byteOrder == 0 ? uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16
                                        : uint32_t(bytes[at + cell - 3]) << 16 | uint32_t(bytes[at + cell - 2]) << 8 |
                                              bytes[at + cell - 1];
      shot.pixels.push_back(v & 0xFFFFFF);
    }
  return shot;
}

// Where the 640x480 picture was found on the screen: the box of its non-black
// pixels (the test pictures hold no black).
struct Placement {
  double scaleX = 0, scaleY = 0;
  int left = 0, top = 0;
  int width = 0, height = 0;
};

Placement FindPicture(const Shot& shot) {
  int x0 = shot.width, y0 = shot.height, x1 = -1, y1 = -1;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shot.At(x, y) != 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  Placement p;
  if (x1 < 0) return p;
  p.left = x0;
  p.top = y0;
  p.width = x1 - x0 + 1;
  p.height = y1 - y0 + 1;
  p.scaleX = p.width / 640.0;
  p.scaleY = p.height / 480.0;
  return p;
}

// Shows frames for a moment so that the window is mapped and drawn.
void Settle() {
  for (int i = 0; i < 30; ++i) {
    host::PumpOneMessage();
    SDL_Delay(10);
  }
}

// What is wrong with a look at the screen, one line for each fault; empty
// when the picture is right.
using Faults = std::function<std::string(const Shot&)>;

// The X server maps, places and draws in its own time, which on a busy
// machine may be long after the picture was presented: looks at the screen
// (pumping between looks) until nothing is wrong with what it shows, a minute
// at most, and returns the faults of the last look.
std::string FaultsOnceShown(const Faults& faults) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  std::string found = faults(TakeShot());
  while (!found.empty() && std::chrono::steady_clock::now() < deadline) {
    Settle();
    found = faults(TakeShot());
  }
  return found;
}

// Quadrants: top-left index 1, top-right 2, bottom-left 3, bottom-right 254.
void DrawQuadrants() {
  TheScreen.LockBackBuffer();
  ASSERT_NE(TheScreen.pixels, nullptr);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      TheScreen.pixels[y * TheScreen.pitch + x] = static_cast<uint8_t>(y < 240 ? (x < 320 ? 1 : 2) : (x < 320 ? 3 : 254));
  TheScreen.UnlockBackBuffer();
}

// The faults of the quadrants' colours, their 4:3 shape and their place:
// 640x480 in the window, or in full screen the largest 4:3 area of the window.
std::string QuadrantFaults(const Shot& shot, const uint32_t want[4], host::WindowMode mode) {
  std::ostringstream out;
  out << std::hex;
  if (shot.width <= 0) return "xwd gave no picture\n";
  const Placement p = FindPicture(shot);
  if (p.width <= 0) return "nothing shown\n";
  auto checkColour = [&](int x, int y, uint32_t colour, const char* where) {
    if (shot.At(x, y) != colour)
      out << where << " at " << std::dec << x << "," << y << std::hex << ": 0x" << shot.At(x, y) << ", not 0x"
          << colour << "\n";
  };
  if (std::abs(p.scaleX - p.scaleY) > 0.01) out << std::dec << "shape " << p.width << "x" << p.height << "\n";
  const int points[4][2] = {{160, 120}, {480, 120}, {160, 360}, {480, 360}};
  for (int q = 0; q < 4; ++q) {
    const int sx = p.left + static_cast<int>(points[q][0] * p.scaleX);
    const int sy = p.top + static_cast<int>(points[q][1] * p.scaleY);
    checkColour(sx, sy, want[q], ("quadrant " + std::to_string(q)).c_str());
  }
  // Near the picture's corners and the quadrant borders.
  checkColour(p.left + 1, p.top + 1, want[0], "top left corner");
  checkColour(p.left + p.width - 2, p.top + p.height - 2, want[3], "bottom right corner");
  checkColour(p.left + static_cast<int>(318 * p.scaleX), p.top + 1, want[0], "left of the border");
  checkColour(p.left + static_cast<int>(322 * p.scaleX), p.top + 1, want[1], "right of the border");
  int ww = 0, wh = 0;
  SDL_GetWindowSize(sdlhost::Window(), &ww, &wh);
  out << std::dec;
  if (mode == host::WindowMode::Windowed) {
    if (p.width != 640 || p.height != 480) out << "shown " << p.width << "x" << p.height << ", not 640x480\n";
  } else {
    const double scale = std::min(ww / 640.0, wh / 480.0);
    if (std::abs(p.width - 640 * scale) > 2.0 || std::abs(p.height - 480 * scale) > 2.0 || ww <= 640)
      out << "shown " << p.width << "x" << p.height << " in a window of " << ww << "x" << wh << "\n";
  }
  return out.str();
}

// The faults of the movie picture: 320x240 at double size, its left half red
// and its right half green.
std::string HalvesFaults(const Shot& shot) {
  if (shot.width <= 0) return "xwd gave no picture\n";
  const Placement p = FindPicture(shot);
  if (p.width != 640 || p.height != 480) return "shown " + std::to_string(p.width) + "x" + std::to_string(p.height) + "\n";
  std::ostringstream out;
  out << std::hex;
  if (shot.At(p.left + 100, p.top + 200) != 0xFF0000u) out << "left half 0x" << shot.At(p.left + 100, p.top + 200) << "\n";
  if (shot.At(p.left + 500, p.top + 200) != 0x00FF00u) out << "right half 0x" << shot.At(p.left + 500, p.top + 200) << "\n";
  return out.str();
}

void ShowPictureThroughPalette(host::WindowMode mode) {
  ASSERT_TRUE(host::CreateMainWindow(mode, "Qor", 640, 480));
  ASSERT_EQ(InitDirectDraw(), 1);
  PalEntry entries[256] = {};
  entries[1] = PalEntry{255, 0, 0, 0};
  entries[2] = PalEntry{0, 255, 0, 0};
  entries[3] = PalEntry{0, 0, 255, 0};
  entries[254] = PalEntry{200, 100, 50, 0};
  TheGamePalette.SetPaletteEntries(entries, 0, 255);
  Settle();
  DrawQuadrants();
  TheScreen.Flip();
  Settle();
  const uint32_t first[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xC86432};
  EXPECT_EQ(FaultsOnceShown([&](const Shot& shot) { return QuadrantFaults(shot, first, mode); }), "");

  // Half brightness: entries up to 253 halve, 254 keeps its colour.
  TheGamePalette.SetBrightness(50);
  DrawQuadrants();
  TheScreen.Flip();
  Settle();
  const uint32_t dim[4] = {0x7F0000, 0x007F00, 0x00007F, 0xC86432};
  EXPECT_EQ(FaultsOnceShown([&](const Shot& shot) { return QuadrantFaults(shot, dim, mode); }), "");

  ReleaseDirectDraw();
  host::DestroyMainWindow();
  TheGamePalette = GamePalette();
}

TEST(SdlDisplay, WindowedPictureComesBackInThePaletteColours) { ShowPictureThroughPalette(host::WindowMode::Windowed); }

TEST(SdlDisplay, FullScreenPictureIsScaledWithItsShapeKept) { ShowPictureThroughPalette(host::WindowMode::FullScreen); }

TEST(SdlDisplay, MoviePictureIsShownFromSixteenBits) {
  ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::Windowed, "Qor", 640, 480));
  ASSERT_EQ(InitDirectDraw(), 1);
  InitVisual();
  TheScreen.LockBackBuffer();
  ASSERT_NE(TheScreen.pixels, nullptr);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      const uint16_t v = x < 160 ? 0xF800 : 0x07E0;  // red, green
      std::memcpy(TheScreen.pixels + y * TheScreen.pitch + x * 2, &v, 2);
    }
  TheScreen.UnlockBackBuffer();
  Settle();
  TheScreen.Flip();
  Settle();
  EXPECT_EQ(FaultsOnceShown(&HalvesFaults), "");
  ExitVisual();
  ReleaseDirectDraw();
  host::DestroyMainWindow();
  TheGamePalette = GamePalette();
}

}  // namespace

// The exclusive full-screen display of the DirectDraw programs, kept in memory:
// a display mode, a flipping chain of a front and a back plane, a palette
// attached to the front plane, and off-screen surfaces. A flip hands the new
// front plane to the host, which shows it through the attached palette.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>

#include "engine/platform/display_result.h"
#include "engine/res/pal_entry.h"

// A block of pixels: 1 byte per pixel (palette indices) or 2 (RGB565).
struct DisplaySurface {
  int width = 0;
  int height = 0;
  int bytesPerPixel = 1;
  int pitch = 0;  // bytes; wider than a row so that no drawer may assume it
  std::unique_ptr<uint8_t[]> pixels;
  bool locked = false;

  uint8_t* Row(int y) { return pixels.get() + static_cast<ptrdiff_t>(y) * pitch; }
};

// Makes a zero-filled surface; null when it cannot be allocated.
std::unique_ptr<DisplaySurface> NewDisplaySurface(int width, int height, int bytesPerPixel);

struct DisplayPalette {
  PalEntry entries[256];
};

class DisplayDevice {
 public:
  DisplayResult SetDisplayMode(int width, int height, int bitsPerPixel);
  // The flipping chain in the current mode; replaces an earlier one.
  DisplayResult CreateFlippingChain();
  // Drops the chain (and with it the palette's attachment).
  void ReleaseChain();
  DisplaySurface* Primary() { return front_.get(); }
  DisplaySurface* BackBuffer() { return back_.get(); }
  // Swaps the planes and shows the new front one.
  DisplayResult Flip();
  void AttachPalette(DisplayPalette* palette) { palette_ = palette; }
  DisplayPalette* AttachedPalette() const { return palette_; }

  int modeWidth = 0;
  int modeHeight = 0;
  int modeBits = 0;

 private:
  void Present();

  std::unique_ptr<DisplaySurface> front_;
  std::unique_ptr<DisplaySurface> back_;
  DisplayPalette* palette_ = nullptr;
};

// Row step of the planes: wider than 640 bytes on purpose (a real display's
// pitch is the driver's choice).
constexpr int kPlanePitch = 704;

// Fault injection for tests: every later mode change fails while set.
void FailDisplayModes(bool fail);

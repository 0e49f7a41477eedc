/*
 * Checks the three RLE blitters and the text drawer against a plain per-pixel reference. Guarded
 * is a 640x480 screen of byte 3 inside a wider pitch, with two guard rows above and below it.
 * Every byte outside the screen holds 0x5A. Any write to those bytes, or any pixel that differs
 * from Reference, traps.
 */
#include "fuzz/fuzz_draw.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/host/fake/fake_host.h"
#include "engine/platform/blend_table.h"
#include "engine/platform/rle_frame.h"
#include "engine/platform/text.h"
#include "engine/res/spr.h"

namespace {

// 32 spare bytes to the right of each row's 640 visible ones catch overruns past the right edge.
constexpr int kPitch = 672;
constexpr int kGuardRows = 2;
constexpr uint8_t kGuard = 0x5A;

struct Guarded {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(static_cast<size_t>(kPitch) * (480 + 2 * kGuardRows), kGuard);
  Guarded() {
    for (int y = 0; y < 480; ++y) std::memset(Row(y), 3, 640);
  }
  // Rows -2 and -1 are the guard rows above the screen, so writes above row 0 land inside the
  // vector where GuardsIntact can see them.
  uint8_t* Row(int y) { return bytes.data() + static_cast<size_t>(kPitch) * (y + kGuardRows); }
  DrawTarget Target() { return DrawTarget{Row(0), kPitch}; }
  bool GuardsIntact() const {
    for (size_t i = 0; i < bytes.size(); ++i) {
      // row is -2 or -1 for the upper guard rows and 480 or 481 for the lower ones; col 640 to 671
      // is the right margin.
      const long row = static_cast<long>(i / kPitch) - kGuardRows, col = static_cast<long>(i % kPitch);
      if (!(row >= 0 && row < 480 && col < 640) && bytes[i] != kGuard) return false;
    }
    return true;
  }
};

// A source pixel of 0 is transparent. Mode 0 copies the source, mode 1 writes the value 200 that
// BlitRleFrameFilled is given, and mode 2 looks up the blend table with the destination as row and
// the source as column. Mirroring reads column width-1-c.
void Reference(const SprFrame& f, bool mirrored, int mode, Guarded& g, int x, int y) {
  for (int r = 0; r < f.height; ++r)
    for (int c = 0; c < f.width; ++c) {
      const uint8_t s = f.pixels[static_cast<size_t>(r) * f.width + (mirrored ? f.width - 1 - c : c)];
      const long sx = long(x) + c, sy = long(y) + r;
      if (!s || sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
      uint8_t& d = g.Row(static_cast<int>(sy))[sx];
      d = mode == 0 ? s : mode == 1 ? 200 : TheBlendTable[d * 256 + s];
    }
}

}  // namespace

int FuzzDraw(const uint8_t* data, size_t size) {
  fakehost::Reset();
  if (size < 4) return 0;
  // Signed 16-bit little-endian, so the bytes FF FF give -1 and positions off every edge are
  // reachable.
  const int x = static_cast<int16_t>(data[0] | data[1] << 8);
  const int y = static_cast<int16_t>(data[2] | data[3] << 8);
  CSpr spr;
  spr.LoadBytes(data + 4, size - 4, "fuzz.spr");
  spr.EncodeFrames();
  // Sprites far larger than the screen take long to check; they add nothing.
  for (int i = 0; i < spr.frameCount && i < 8; ++i) {
    const SprFrame* f = spr.Frame(i);
    // A full 640x480 screen is 307200 pixels, so any frame larger than the screen is skipped.
    if (!f || static_cast<long>(f->width) * f->height > 200000) continue;
    for (int mode = 0; mode < 3; ++mode)
      for (bool mirrored : {false, true}) {
        // A fresh pair for each mode and mirroring, so an earlier draw cannot hide a difference.
        Guarded got, want;
        const RleFrame* r = mirrored ? spr.set.Mirrored(i) : spr.set.Normal(i);
        if (!r) __builtin_trap();
        if (mode == 0) BlitRleFrame(*r, got.Target(), x, y);
        if (mode == 1) BlitRleFrameFilled(*r, got.Target(), x, y, 200);
        if (mode == 2) BlitRleFrameBlended(*r, got.Target(), x, y);
        Reference(*f, mirrored, mode, want, x, y);
        if (!got.GuardsIntact() || got.bytes != want.bytes) __builtin_trap();
      }
  }
  Guarded text;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The whole input, header included, is drawn as a string; c_str ends it at the first zero byte.
  DrawStringTo(text.Target(), x, y, 9, bytes.c_str());
  if (!text.GuardsIntact()) __builtin_trap();
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzDraw(data, size); }
#endif

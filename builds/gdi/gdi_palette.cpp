/*
 * Keeps the game palette's master colours and the frame buffer's colour table in step. Setting
 * entries writes both at full strength. Setting the brightness rebuilds the table from the
 * masters, scaled, and records the percentage.
 */
#include "builds/gdi/gdi_palette.h"

#include <cstdint>

#include "builds/gdi/frame_buffer.h"
#include "engine/platform/game_palette.h"

namespace {

RgbQuad Quad(const PalEntry& e) { return RgbQuad{e.blue, e.green, e.red, 0}; }

uint8_t Scale(uint8_t c, int percent) {
  // Example: c = 200 at 150% gives 300, clamped to 255; a negative percent clamps to 0.
  const int64_t v = int64_t{c} * percent / 100;
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

void GdiSetPaletteEntries(GamePalette& palette, const PalEntry* entries, int first, int last) {
  if (!entries) return;
  // Only the range is clamped: entries is indexed by palette index, so it must hold at least last
  // + 1 items.
  if (first < 0) first = 0;
  if (last > 255) last = 255;
  for (int i = first; i <= last; ++i) {
    palette.master[i].red = entries[i].red;
    palette.master[i].green = entries[i].green;
    palette.master[i].blue = entries[i].blue;
    // Without a colour table only the masters change.
    if (TheFrameBuffer.info) TheFrameBuffer.info->colours[i] = Quad(entries[i]);
  }
}

void GdiSetBrightness(GamePalette& palette, int percent) {
  if (FrameBufferInfo* info = TheFrameBuffer.info) {
    for (int i = 0; i < 254; ++i) {
      const PalEntry& m = palette.master[i];
      info->colours[i] = RgbQuad{Scale(m.blue, percent), Scale(m.green, percent), Scale(m.red, percent), 0};
    }
    info->colours[254] = Quad(palette.master[254]);
    info->colours[255] = Quad(palette.master[255]);
  }
  palette.brightness = percent;
}

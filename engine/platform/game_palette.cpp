/*
 * Keeps the game's 256 master colours and a brightness-scaled copy, and mirrors them into a
 * DisplayPalette attached to the front plane. Create and Release pair up around each display start
 * and mode switch. SetPaletteEntries and SetBrightness write display colours only when ddPalette
 * exists, and hand over to an installed back end.
 */
#include "engine/platform/game_palette.h"

#include <new>

#include "engine/platform/display.h"
#include "engine/platform/display_backend.h"
#include "engine/platform/display_device.h"
#include "engine/platform/screen.h"

GamePalette TheGamePalette;

void GamePalette::Create() {
  Release();
  // Create clears master to black, so colours set before a mode switch have to be set again.
  for (PalEntry& e : master) e.red = e.green = e.blue = 0;
  DisplayDevice* device = GetDirectDraw();
  if (!device) return;
  ddPalette = new (std::nothrow) DisplayPalette;
  if (!ddPalette) return;
  for (int i = 0; i < 256; ++i) ddPalette->entries[i] = master[i];
  // Attached only when the screen has a primary plane; otherwise ddPalette exists but the display
  // shows black.
  if (TheScreen.primary) device->AttachPalette(ddPalette);
}

void GamePalette::Release() {
  if (!ddPalette) return;
  DisplayDevice* device = GetDirectDraw();
  if (device && device->AttachedPalette() == ddPalette) device->AttachPalette(nullptr);
  delete ddPalette;
  ddPalette = nullptr;
}

void GamePalette::SetPaletteEntries(const PalEntry* entries, int first, int last) {
  if (const DisplayBackend* b = ActiveDisplayBackend()) {
    b->setPaletteEntries(*this, entries, first, last);
    return;
  }
  if (!entries) return;
  // first and last are clamped to 0..255; first greater than last copies nothing.
  if (first < 0) first = 0;
  if (last > 255) last = 255;
  for (int i = first; i <= last; ++i) {
    master[i].red = entries[i].red;
    master[i].green = entries[i].green;
    master[i].blue = entries[i].blue;
  }
  if (ddPalette)
    for (int i = first; i <= last; ++i) ddPalette->entries[i] = entries[i];
}

namespace {
uint8_t Scale(uint8_t c, int percent) {
  // At 50 percent a component of 200 becomes 100; above 100 percent the result saturates at 255,
  // and a negative percent gives 0.
  const int64_t v = int64_t(c) * percent / 100;
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}
}  // namespace

void GamePalette::SetBrightness(int percent) {
  if (const DisplayBackend* b = ActiveDisplayBackend()) {
    b->setBrightness(*this, percent);
    return;
  }
  // Entries 254 and 255 are copied unscaled and never written to ddPalette here, so they keep what
  // SetPaletteEntries put there.
  for (int i = 0; i < 254; ++i) {
    scaled[i].red = Scale(master[i].red, percent);
    scaled[i].green = Scale(master[i].green, percent);
    scaled[i].blue = Scale(master[i].blue, percent);
    scaled[i].flags = master[i].flags;
  }
  scaled[254] = master[254];
  scaled[255] = master[255];
  if (ddPalette)
    for (int i = 0; i < 254; ++i) ddPalette->entries[i] = scaled[i];
  brightness = percent;
}

/*
 * Brings the full-screen display up and down and switches between the 640x480 8-bit game mode and
 * the 320x240 16-bit movie mode. Each path sets the mode on the single DisplayDevice, rebuilds the
 * screen surfaces and creates a fresh black palette. DropChain tears those down first. An
 * installed DisplayBackend takes over init and release entirely. Any failure shows an error box
 * and releases the whole display.
 */
#include "engine/platform/display.h"

#include <cstdio>
#include <new>

#include "engine/host/host.h"
#include "engine/platform/app_window.h"
#include "engine/platform/display_backend.h"
#include "engine/platform/display_device.h"
#include "engine/platform/game_palette.h"
#include "engine/platform/screen.h"

namespace {

DisplayDevice* g_device = nullptr;

// Prints the result code as eight hex digits, then releases everything, so g_device is null
// afterwards and later mode switches return at once.
void SetupFailed(const char* format, DisplayResult result) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<unsigned long>(result));
  SetupErrorBox(text);
  ReleaseDirectDraw();
}

// The palette goes first, while the device can still tell whether it is attached. Then come the
// lock, the chain and every pointer into the old planes.
void DropChain() {
  TheGamePalette.Release();
  TheScreen.UnlockBackBuffer();
  if (g_device) g_device->ReleaseChain();
  TheScreen.primary = nullptr;
  TheScreen.back = nullptr;
  TheScreen.pixels = nullptr;
  TileBlitTarget = nullptr;
}

}  // namespace

DisplayDevice* GetDirectDraw() { return g_device; }

int InitDirectDraw() {
  if (const DisplayBackend* b = ActiveDisplayBackend()) return b->init();
  // A second init releases the earlier display instead of leaving it allocated.
  if (g_device) ReleaseDirectDraw();
  if (!host::DisplayOpen()) {
    SetupFailed("Direct Draw Init Failed (%08lx)\n", kDdErrGeneric);
    return 0;
  }
  g_device = new (std::nothrow) DisplayDevice;
  if (!g_device) {
    host::DisplayClose();
    SetupFailed("Direct Draw Init Failed (%08lx)\n", kDdErrOutOfMemory);
    return 0;
  }
  DisplayResult r = g_device->SetDisplayMode(640, 480, 8);
  if (r != kDdOk) {
    SetupFailed("Direct Draw Init Failed (%08lx)\n", r);
    return 0;
  }
  if (!TheScreen.CreateSurfaces()) {
    SetupFailed("Direct Draw Init Failed (%08lx)\n", 0);
    return 0;
  }
  TheGamePalette.Create();
  return 1;
}

void ReleaseDirectDraw() {
  if (const DisplayBackend* b = ActiveDisplayBackend()) {
    b->release();
    return;
  }
  // Returns at once without a device, so a second call does nothing.
  if (!g_device) return;
  DropChain();
  delete g_device;
  g_device = nullptr;
  TheScreen.locked = 0;
  host::DisplayClose();
}

void FlipToGdi() {
  // The host's boxes are windows of their own: nothing has to make room.
}

void InitVisual() {
  if (!g_device) return;
  DropChain();
  DisplayResult r = g_device->SetDisplayMode(320, 240, 16);
  if (r != kDdOk) {
    SetupFailed("InitVisual::Failed (%08lx)\n", r);
    return;
  }
  if (!TheScreen.CreateSurfaces()) {
    SetupFailed("InitVisual::Failed (%08lx)\n", 0);
    return;
  }
  TheGamePalette.Create();
}

void ExitVisual() {
  if (!g_device) return;
  // Here the mode is set before the old chain is dropped; on failure the release inside
  // SetupFailed drops it anyway.
  DisplayResult r = g_device->SetDisplayMode(640, 480, 8);
  if (r != kDdOk) {
    SetupFailed("ExitVisual::Failed (%08lx)\n", r);
    return;
  }
  DropChain();
  if (!TheScreen.CreateSurfaces()) {
    SetupFailed("ExitVisual::Failed (%08lx)\n", 0);
    return;
  }
  TheGamePalette.Create();
}

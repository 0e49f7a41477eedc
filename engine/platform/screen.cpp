/*
 * Holds the screen's surfaces: CreateSurfaces takes the primary and back buffer from the display
 * device's flipping chain and makes the back buffer the target of the tile blits. LockBackBuffer
 * marks the back surface locked and exposes its pixels and pitch for software drawing;
 * UnlockBackBuffer clears both flags. ClearAndFlip and Flip defer to an active display backend
 * when there is one, else act on the surfaces directly.
 */
#include "engine/platform/screen.h"

#include <cstring>

#include "engine/platform/app_window.h"
#include "engine/platform/display.h"
#include "engine/platform/display_backend.h"
#include "engine/platform/display_device.h"

Screen TheScreen;
DisplaySurface* TileBlitTarget = nullptr;

int Screen::CreateSurfaces() {
  DisplayDevice* device = GetDirectDraw();
  // Everything is cleared before the attempt, so a failed creation leaves pixels null and no tile
  // blit target, and drawers then draw nothing.
  primary = nullptr;
  back = nullptr;
  pixels = nullptr;
  locked = 0;
  TileBlitTarget = nullptr;
  if (!device || device->CreateFlippingChain() != kDdOk) return 0;
  primary = device->Primary();
  back = device->BackBuffer();
  TileBlitTarget = back;
  return 1;
}

DisplayResult Screen::ClearAndFlip(int colour) {
  if (const DisplayBackend* b = ActiveDisplayBackend()) return b->clearAndFlip(colour);
  // A colour fill is a blitter operation: it needs the buffer unlocked.
  if (back && !back->locked) {
    // rowBytes covers the visible pixels of a row only; one-byte pixels are set by memset,
    // two-byte pixels low byte first, so colour 0x1234 writes 0x34 then 0x12.
    const int rowBytes = back->width * back->bytesPerPixel;
    for (int y = 0; y < back->height; ++y) {
      uint8_t* row = back->Row(y);
      if (back->bytesPerPixel == 1) {
        std::memset(row, colour & 0xFF, static_cast<size_t>(rowBytes));
      } else {
        for (int x = 0; x < back->width; ++x) {
          row[x * 2] = static_cast<uint8_t>(colour & 0xFF);
          row[x * 2 + 1] = static_cast<uint8_t>((colour >> 8) & 0xFF);
        }
      }
    }
  }
  // The flip happens even when the buffer was locked and the clear was skipped.
  return Flip();
}

DisplayResult Screen::Flip() {
  if (const DisplayBackend* b = ActiveDisplayBackend()) return b->flip();
  DisplayDevice* device = GetDirectDraw();
  // No device or no primary surface counts as a lost surface.
  if (!device || !primary) return kDdErrSurfaceLost;
  return device->Flip();
}

void Screen::LockBackBuffer() {
  // A second lock returns at once, so locks are not counted.
  if (locked) return;
  if (!back) {
    pixels = nullptr;
    return;
  }
  if (back->locked) {
    // Someone else holds the surface: the lock fails as a busy surface does.
    pixels = nullptr;
    ErrorBox(DisplayErrorName(kDdErrSurfaceBusy));
    return;
  }
  // The surface's own flag is what BltFast checks, so tile blits are refused while this lock is
  // held.
  back->locked = true;
  pixels = back->pixels.get();
  pitch = back->pitch;
  locked = 1;
}

void Screen::UnlockBackBuffer() {
  if (!locked) return;
  locked = 0;
  if (back) back->locked = false;
}

const char* DisplayErrorName(DisplayResult result) {
  switch (result) {
    case kDdErrSurfaceBusy: return "DDERR_SURFACEBUSY";
    case kDdErrOutOfMemory: return "DDERR_OUTOFMEMORY";
    case kDdErrInvalidParams: return "DDERR_INVALIDPARAMS";
    case kDdErrInvalidObject: return "DDERR_INVALIDOBJECT";
    case kDdErrWasStillDrawing: return "DDERR_WASSTILLDRAWING";
    case kDdErrException: return "DDERR_EXCEPTION";
    case kDdErrGeneric: return "DDERR_GENERIC";
    case kDdErrNoBltHw: return "DDERR_NOBLTHW";
    case kDdErrUnsupported: return "DDERR_UNSUPPORTED";
    default: return "unknown error";
  }
}

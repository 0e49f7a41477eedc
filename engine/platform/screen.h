// The back buffer that every drawer writes into and the front plane that is
// shown; Flip swaps them. Software drawing happens between LockBackBuffer and
// UnlockBackBuffer; blitter copies and Flip need the buffer unlocked.
#pragma once

#include <cstdint>

#include "engine/platform/display_result.h"

struct DisplaySurface;

class Screen {
 public:
  // The flipping chain in the current display mode; 1 or 0.
  int CreateSurfaces();
  // Fills the back buffer with one palette index, then flips.
  DisplayResult ClearAndFlip(int colour);
  DisplayResult Flip();
  // Locking twice does nothing; one unlock ends it. While there is no display
  // or the lock failed, pixels stays null and every drawer draws nothing.
  void LockBackBuffer();
  void UnlockBackBuffer();

  DisplaySurface* primary = nullptr;
  DisplaySurface* back = nullptr;
  uint8_t* pixels = nullptr;  // the locked back buffer, or null
  int pitch = 0;
  int locked = 0;
};

extern Screen TheScreen;

// The surface the tile blits copy into: the back buffer of the last chain made.
extern DisplaySurface* TileBlitTarget;

// Shows the desktop surface so that a message box can be seen.
void FlipToGdi();
// The name of a display error for the error boxes, or "unknown error".
const char* DisplayErrorName(DisplayResult result);

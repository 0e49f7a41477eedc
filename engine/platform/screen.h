// The DirectDraw-style display: a front and a back plane that swap on Flip.
#pragma once

#include <cstdint>

class Screen {
 public:
  // Software drawing happens between these two; locking twice does nothing.
  void LockBackBuffer();
  void UnlockBackBuffer();
  void Flip();

  uint8_t* pixels = nullptr;  // the locked back buffer, or null
  int pitch = 0;
  int locked = 0;
};

extern Screen TheScreen;

// Shows the desktop surface so that a message box can be seen.
void FlipToGdi();

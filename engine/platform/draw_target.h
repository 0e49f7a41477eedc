// Where the software drawers write: 640x480 palette indices with a row step.
#pragma once

#include <cstdint>

struct DrawTarget {
  uint8_t* pixels = nullptr;  // null: nothing may be drawn
  int pitch = 0;              // bytes from one row to the next
};

constexpr int kTargetWidth = 640;
constexpr int kTargetHeight = 480;

// The target of this program: the window-mode frame buffer when one is set,
// else the locked back buffer (null pixels while it is not locked).
DrawTarget CurrentDrawTarget();

// The window-mode program draws into its own frame buffer without any lock;
// null pixels go back to the back buffer.
void SetFixedDrawTarget(uint8_t* pixels, int pitch);

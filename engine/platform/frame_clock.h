// The tick clock: a period in whole milliseconds and the start of the current tick.
#pragma once

#include <cstdint>

struct FrameClockState {
  uint32_t period = 16;
  uint32_t start = 0;
};
extern FrameClockState FrameClock;

// Restarts the clock now with a period of 1000 / rate milliseconds.
void SetFrameRate(uint32_t rate);
// Milliseconds since the tick began (wrap-around safe).
uint32_t FrameElapsed();
bool InFrameTime();
// Waits until the tick's period has passed: the host sleeps through all but
// the last millisecond and polls that one, so the tick ends when it did.
void WaitFrame();
// Moves the tick's start on by exactly one period, so a late loop catches up.
void AdvanceFrame();

/*
 * Paces loops in ticks of a fixed period measured in host milliseconds.
 */
#include "engine/platform/frame_clock.h"

#include "engine/host/host.h"

FrameClockState FrameClock;

void SetFrameRate(uint32_t rate) {
  if (rate == 0) rate = 1;
  FrameClock.start = host::NowMs();
  // Integer division: rate 60 gives 16 ms, about 62.5 ticks a second; rate 1 gives 1000 ms.
  FrameClock.period = 1000 / rate;
}

// Unsigned subtraction stays correct across a wrap of NowMs.
uint32_t FrameElapsed() { return host::NowMs() - FrameClock.start; }

bool InFrameTime() { return FrameElapsed() < FrameClock.period; }

void WaitFrame() {
  for (uint32_t elapsed = FrameElapsed(); elapsed < FrameClock.period; elapsed = FrameElapsed()) {
    const uint32_t left = FrameClock.period - elapsed;
    if (left > 1)
      host::SleepMs(left - 1);
    else
      host::BusyPause();
  }
}

void AdvanceFrame() { FrameClock.start += FrameClock.period; }

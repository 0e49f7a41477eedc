// Shared set-up for tests that run the engine on the fake host.
#pragma once

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/frame_manager.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/program.h"

// Puts the engine's running state back to its start: no frames, no current
// frame, no quit request, the frame clock, no active pad and the random
// numbers from their seed. The host, with the sounds loaded into it, and the
// program's kind stay.
inline void ResetEngineState() {
  TheFrameManager.Reset();
  CurrentFrame = nullptr;
  QuitRequested = 0;
  FrameClock = FrameClockState();
  ActivePad = nullptr;
  SeedRandom(1);
}

// Puts every global the engine keeps back to its start-of-program state.
inline void ResetEngineGlobals() {
  fakehost::Reset();
  ResetEngineState();
  TheProgram = ProgramKind::DDraw;
}

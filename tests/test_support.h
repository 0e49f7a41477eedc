// Shared set-up for tests that run the engine on the fake host.
#pragma once

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/frame_manager.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/program.h"

// Puts every global the engine keeps back to its start-of-program state.
inline void ResetEngineGlobals() {
  fakehost::Reset();
  TheFrameManager.Reset();
  CurrentFrame = nullptr;
  QuitRequested = 0;
  TheProgram = ProgramKind::DDraw;
  FrameClock = FrameClockState();
  ActivePad = nullptr;
  SeedRandom(1);
}

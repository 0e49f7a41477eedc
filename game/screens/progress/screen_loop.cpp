/*
 * Per-tick helpers for the logo, title and credits loops: apply a frame's palette, read Escape,
 * and end a tick.
 */
#include "game/screens/progress/screen_loop.h"

#include "engine/core/frame.h"
#include "engine/host/host.h"
#include "engine/platform/app_window.h"
#include "engine/platform/frame_clock.h"
#include "engine/res/pal.h"

void ApplyFramePalette(const CFrame* frame) {
  if (const CPal* pal = dynamic_cast<const CPal*>(frame->GetResOfType("pal"))) pal->Apply();
}

bool EscapeDown() { return host::KeyDown(host::kVkEscape); }

void EndScreenTick() {
  WaitFrame();
  AdvanceFrame();
  PumpMessage();
}

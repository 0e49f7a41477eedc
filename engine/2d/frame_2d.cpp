/*
 * Runs a 2D frame's main loop at 60 ticks a second. Each pass polls the pad, updates the camera
 * and actors unless paused, and draws and flips only within frame time. It then waits, pumps
 * messages and toggles pause on each new F1 press.
 */
#include "engine/2d/frame_2d.h"

#include <new>

#include "engine/host/host.h"
#include "engine/platform/app_window.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/screen.h"
#include "engine/platform/text.h"

static const RegisterClass<C2dFrame> kRegister2dFrame;

CObject* C2dFrame::CreateObject() const { return new (std::nothrow) C2dFrame; }

void C2dFrame::Init() {
  CFrame::Init();
  tickCount = 0;
  paused = 0;
  f1Previous = 0;
  f1Current = 0;
}

void C2dFrame::Run() {
  SetFrameRate(60);
  if (!running) return;
  for (;;) {
    if (ActivePad) ActivePad->Poll();
    // Paused, the loop still draws, so the scene stays on screen under the paused text.
    if (!paused) Update();
    if (InFrameTime()) {
      Draw();
      TheScreen.Flip();
    }
    WaitFrame();
    AdvanceFrame();
    PumpMessage();
    f1Current = host::KeyDown(host::kVkF1) ? 1 : 0;
    // Only the press edge toggles: holding F1 down flips the pause once.
    if (f1Current && !f1Previous) paused = 1 - paused;
    f1Previous = f1Current;
    PostUpdate();
    if (QuitRequested || !running) break;
  }
}

void C2dFrame::Exit() {
  if (!QuitRequested) CFrame::Exit();
}

void C2dFrame::Update() {
  ++tickCount;
  if (view) view->UpdateCamera();
  if (context) context->UpdateActors();
}

void C2dFrame::Draw() {
  if (view) view->Draw();
  if (paused) {
    // "Pausing" in EUC-KR.
    static const char kPaused[] = "\xC0\xE1\xBD\xC3 \xC1\xA4\xC1\xF6\xC1\xDF";
    TheScreen.LockBackBuffer();
    DrawString(100, 100, 104, kPaused);
    TheScreen.UnlockBackBuffer();
  }
}

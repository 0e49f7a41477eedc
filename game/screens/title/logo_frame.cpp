/*
 * Shows the logo until A, B or Escape is pressed or kLogoTicks ticks pass. It then drops the frame
 * rate to 10 and changes to the frame named by the "nextframe" setting.
 */
#include "game/screens/title/logo_frame.h"

#include <new>

#include "engine/core/frame_manager.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/screen.h"
#include "game/screens/progress/screen_loop.h"

static const RegisterClass<CLogoFrame> kRegLogoFrame;

CObject* CLogoFrame::CreateObject() const { return new (std::nothrow) CLogoFrame; }

void CLogoFrame::Init() {
  CFrame::Init();
  tickCount = 0;
  SetFrameRate(60);
}

void CLogoFrame::Run() {
  ApplyFramePalette(this);
  while (running && !QuitRequested) {
    if (ActivePad) ActivePad->Poll();
    // Every tick counts, drawn or not, so at 60 ticks a second the 250-tick limit is about four
    // seconds.
    ++tickCount;
    if (InFrameTime()) {
      if (view) view->Draw();
      TheScreen.Flip();
    }
    EndScreenTick();

    bool leave = EscapeDown();
    if (ActivePad && (ActivePad->state[PB_A] == BS_PRESSED || ActivePad->state[PB_B] == BS_PRESSED)) leave = true;
    if (tickCount >= kLogoTicks) leave = true;
    if (leave) {
      SetFrameRate(10);
      TheFrameManager.ChangeFrame(GetSetting("nextframe"));
    }
  }
}

void CLogoFrame::Exit() {
  if (!QuitRequested) CFrame::Exit();
}

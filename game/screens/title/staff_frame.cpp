/*
 * Plays the credits over the frame's CD track, moving and drawing the view on each drawn picture,
 * and returns to "title" on Escape or after kStaffTicks ticks.
 */
#include "game/screens/title/staff_frame.h"

#include <new>

#include "engine/core/frame_manager.h"
#include "engine/platform/cd_audio.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/screen.h"
#include "game/screens/progress/screen_loop.h"

static const RegisterClass<CStaffFrame> kRegStaffFrame;

CObject* CStaffFrame::CreateObject() const { return new (std::nothrow) CStaffFrame; }

void CStaffFrame::Init() {
  CFrame::Init();
  StopCdAudio();
  PlayCdTrack(GetSettingInt("track"));
  tickCount = 0;
}

void CStaffFrame::Run() {
  ApplyFramePalette(this);
  SetFrameRate(60);
  while (running && !QuitRequested) {
    if (ActivePad) ActivePad->Poll();
    // Ticks, not pictures, time the return. At the rate of 60 set above, 3000 ticks are about 50
    // seconds on any machine.
    ++tickCount;
    // The camera moves only with a drawn picture, so a slow machine sees
    // fewer pages in the same time.
    if (InFrameTime()) {
      if (view) {
        view->UpdateCamera();
        view->Draw();
      }
      TheScreen.Flip();
    }
    EndScreenTick();
    if (EscapeDown() || tickCount >= kStaffTicks) TheFrameManager.ChangeFrame("title");
  }
}

void CStaffFrame::Exit() {
  if (!QuitRequested) CFrame::Exit();
}

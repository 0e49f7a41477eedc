/*
 * Starts the program and shuts it down. GameMain opens the window, sets up COM, the 60-per-second
 * clock, graphics, sound, the controllers, both fonts and the global settings. It then registers
 * the game's frames and blocks in the frame manager from "vuqlogo". Afterwards it releases
 * everything in near-reverse order, with frames and resources cleared before sound and graphics.
 */
#include "game/screens/startup.h"

#include "engine/core/frame_manager.h"
#include "engine/core/resource_table.h"
#include "engine/host/host.h"
#include "engine/platform/app_window.h"
#include "engine/platform/controller.h"
#include "engine/platform/display.h"
#include "engine/platform/font.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/sound.h"

// Both pads are made up front so the title can swap between them. The joystick is bound to device
// 0, and Ctrl and Alt serve as A and B.
void CreateControllers() {
  MainKeyPad = TheControllerManager.CreateKeyPad();
  MainKeyPad->SetKey(PB_UP, host::kVkUp);
  MainKeyPad->SetKey(PB_DOWN, host::kVkDown);
  MainKeyPad->SetKey(PB_LEFT, host::kVkLeft);
  MainKeyPad->SetKey(PB_RIGHT, host::kVkRight);
  MainKeyPad->SetKey(PB_A, host::kVkControl);
  MainKeyPad->SetKey(PB_B, host::kVkAlt);
  MainJoyPad = TheControllerManager.CreateJoyPad();
  MainJoyPad->SetJoystickId(0);
  ActivePad = MainKeyPad;
}

int GameMain() {
  // Without a window nothing else is set up, and the exit code is still 0.
  if (!CreateAppWindow()) return 0;
  host::ComInitialize();
  SetFrameRate(60);
  InitDirectDraw();
  InitSound();

  CreateControllers();

  LoadHangulFont("han.fnt");
  LoadLatinFont("eng.fnt");
  GetGlobalResourceTable().LoadGlobalIni("global.ini");

  RegisterGameFrames();
  TheFrameManager.RunFrames("vuqlogo");

  TheFrameManager.ClearFrames();
  StopCdAudio();
  GetGlobalResourceTable().ClearResources();
  ReleaseSound();
  ReleaseDirectDraw();
  host::ComUninitialize();
  DestroyAppWindow();
  return 0;
}

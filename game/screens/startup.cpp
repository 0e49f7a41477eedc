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

void CreateControllers() {
  MainKeyPad = TheControllerManager.CreateKeyPad();
  MainKeyPad->SetKey(PB_UP, 0x26);
  MainKeyPad->SetKey(PB_DOWN, 0x28);
  MainKeyPad->SetKey(PB_LEFT, 0x25);
  MainKeyPad->SetKey(PB_RIGHT, 0x27);
  MainKeyPad->SetKey(PB_A, 0x11);
  MainKeyPad->SetKey(PB_B, 0x12);
  MainJoyPad = TheControllerManager.CreateJoyPad();
  MainJoyPad->SetJoystickId(0);
  ActivePad = MainKeyPad;
}

int GameMain() {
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

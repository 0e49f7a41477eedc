#include "game/screens/progress/startup.h"

#include <cstdlib>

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

namespace {

bool g_started = false;  // from a start-up until its shut-down

void ShutDownAtExit() { ShutDownGame(); }

}  // namespace

bool StartUpGame() {
  if (!CreateAppWindow()) return false;
  host::ComInitialize();
  SetFrameRate(60);
  InitDirectDraw();
  InitSound();

  CreateControllers();

  LoadHangulFont("han.fnt");
  LoadLatinFont("eng.fnt");
  GetGlobalResourceTable().LoadGlobalIni("global.ini");
  g_started = true;
  // The program may also end inside a library (Xlib calls exit() when the
  // display is lost): the shut-down then runs from exit(), before the static
  // objects of any file are destroyed, so it never depends on their order.
  // Registered after the last static that the shut-down uses was made.
  static const bool armed = std::atexit(&ShutDownAtExit) == 0;
  (void)armed;
  return true;
}

void ShutDownGame() {
  if (!g_started) return;
  g_started = false;
  CurrentFrame = nullptr;
  TheFrameManager.ClearFrames();
  StopCdAudio();
  GetGlobalResourceTable().ClearResources();
  ReleaseSound();
  ReleaseDirectDraw();
  host::ComUninitialize();
  DestroyAppWindow();
}

int GameMain() {
  if (!StartUpGame()) return 0;
  RegisterGameFrames();
  TheFrameManager.RunFrames("vuqlogo");
  ShutDownGame();
  return 0;
}

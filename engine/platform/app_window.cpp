/*
 * Builds the game's window through the host layer and shows its error boxes. Creation registers a
 * handler that sets QuitRequested when the window goes, and chooses windowed mode for the GDI
 * program or full screen otherwise. Error boxes flip to GDI first, except in the windowed program.
 */
#include "engine/platform/app_window.h"

#include <cstdio>

#include "engine/core/frame.h"
#include "engine/host/host.h"
#include "engine/platform/program.h"
#include "engine/platform/screen.h"

// The host calls this at most once per window it creates, on a quit or close event.
static void OnWindowDestroyed() { QuitRequested = 1; }

int CreateAppWindow() {
  host::SetDestroyHandler(&OnWindowDestroyed);
  host::WindowMode mode = TheProgram == ProgramKind::Gdi ? host::WindowMode::Windowed
                                                         : host::WindowMode::FullScreen;
  if (!host::CreateMainWindow(mode, "Qor", host::kScreenWidth, host::kScreenHeight)) {
    host::ShowMessageBox("ERROR", "Window Creation Failed");
    return 0;
  }
  host::ComInitialize();
  return 1;
}

void DestroyAppWindow() {
  host::ComUninitialize();
  host::DestroyMainWindow();
}

void PumpMessage() { host::PumpOneMessage(); }

void ErrorBox(const char* text) {
  // The windowed program has no exclusive display to leave first.
  if (TheProgram != ProgramKind::Gdi) FlipToGdi();
  host::ShowMessageBox("Error", text);
}

void ErrorNumber(int number) {
  char text[32];
  // For number 42 the box reads "42" and a line break; 32 bytes hold any int.
  std::snprintf(text, sizeof text, "%d\n", number);
  ErrorBox(text);
}

void SetupErrorBox(const char* text) { host::ShowMessageBox("ERROR", text); }

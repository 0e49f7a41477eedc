#include "builds/gdi/gdi_display.h"
#include "engine/platform/program.h"
#include "game/screens/progress/startup.h"

int main() {
  // The kind and display back end are set before GameMain, so the game starts on them.
  TheProgram = ProgramKind::Gdi;
  InstallGdiDisplay();
  return GameMain();
}

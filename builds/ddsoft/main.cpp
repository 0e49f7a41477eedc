/*
 * Marks the program DDSoft, installs software tiles, then runs the game.
 */
#include "builds/ddsoft/tile_frames.h"
#include "engine/platform/program.h"
#include "game/screens/progress/startup.h"

int main() {
  TheProgram = ProgramKind::DDSoft;
  InstallSoftwareTiles();
  return GameMain();
}

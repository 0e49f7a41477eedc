/*
 * Marks the program as the DDraw kind, then runs the game.
 */
#include "engine/platform/program.h"
#include "game/screens/progress/startup.h"

int main() {
  TheProgram = ProgramKind::DDraw;
  return GameMain();
}

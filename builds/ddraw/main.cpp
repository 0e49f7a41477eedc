#include "engine/platform/program.h"
#include "game/screens/startup.h"

int main() {
  TheProgram = ProgramKind::DDraw;
  return GameMain();
}

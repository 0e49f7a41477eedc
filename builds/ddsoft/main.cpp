#include "engine/platform/program.h"
#include "game/screens/startup.h"

int main() {
  TheProgram = ProgramKind::DDSoft;
  return GameMain();
}

/*
 * The full-screen DDraw program runs unless a main sets another.
 */
#include "engine/platform/program.h"

ProgramKind TheProgram = ProgramKind::DDraw;

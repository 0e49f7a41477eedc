// Which of the three programs is running; each program's main sets it first.
#pragma once

enum class ProgramKind {
  DDraw,   // full screen, tiles in an off-screen surface
  DDSoft,  // full screen, tiles as run-length frames drawn by software
  Gdi,     // a window, an 8-bit frame buffer copied into it
};

extern ProgramKind TheProgram;

// The display calls that a program may answer with a back end of its own
// instead of the full-screen display (the windowed program's frame buffer).
// Each program's main installs its back end before the game starts; with none
// installed the full-screen display answers.
#pragma once

#include "engine/platform/display_result.h"
#include "engine/res/pal_entry.h"

class GamePalette;

struct DisplayBackend {
  int (*init)();                            // in the place of InitDirectDraw
  void (*release)();                        // ReleaseDirectDraw
  DisplayResult (*flip)();                  // Screen::Flip
  DisplayResult (*clearAndFlip)(int colour);  // Screen::ClearAndFlip
  // GamePalette::SetPaletteEntries and GamePalette::SetBrightness.
  void (*setPaletteEntries)(GamePalette& palette, const PalEntry* entries, int first, int last);
  void (*setBrightness)(GamePalette& palette, int percent);
};

// Null goes back to the full-screen display.
void SetDisplayBackend(const DisplayBackend* backend);
const DisplayBackend* ActiveDisplayBackend();

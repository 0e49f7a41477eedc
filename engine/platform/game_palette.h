// The display palette with its brightness, used for fades.
#pragma once

#include <cstdint>

#include "engine/res/pal_entry.h"

struct DisplayPalette;

class GamePalette {
 public:
  // A black palette attached to the front plane (after every display start
  // and every mode switch).
  void Create();
  void Release();
  // Takes entries[first..last] (both included) into the master colours and
  // puts them on the display at full strength, whatever the brightness.
  void SetPaletteEntries(const PalEntry* entries, int first, int last);
  // Percent of the master colours for entries 0..253; 254 and 255 never change.
  void SetBrightness(int percent);

  PalEntry master[256];
  PalEntry scaled[256];
  DisplayPalette* ddPalette = nullptr;
  int32_t brightness = 100;
};

extern GamePalette TheGamePalette;

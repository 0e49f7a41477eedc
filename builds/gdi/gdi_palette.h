// The palette of the windowed program: the master colours stay in the
// GamePalette, the colours shown are the frame buffer's colour table, which
// the next flip takes. The host shows the colour table as it is, so no
// system palette has to be realised.
#pragma once

#include "engine/res/pal_entry.h"

class GamePalette;

// entries[first..last] (both included) into the master colours and the
// colour table, at full strength whatever the brightness.
void GdiSetPaletteEntries(GamePalette& palette, const PalEntry* entries, int first, int last);
// Colour-table entries 0..253 = master x percent / 100 (at most 255);
// 254 and 255 = master unscaled.
void GdiSetBrightness(GamePalette& palette, int percent);

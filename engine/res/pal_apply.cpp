// The display side of the palette resources.
#include "engine/platform/game_palette.h"
#include "engine/platform/screen.h"
#include "engine/res/pal.h"
#include "engine/res/pic.h"

void CPal::Apply() const {
  TheGamePalette.SetBrightness(0);
  TheScreen.ClearAndFlip(0);
  TheGamePalette.SetPaletteEntries(entries, 0, 255);
}

// Only entries 0x90 through 0xFF of the table reach the display; the lower ones are ignored.
void CCharPal::ApplyCharColours() const { TheGamePalette.SetPaletteEntries(entries, 0x90, 0xFF); }

// The same call as in CPal::Apply, but with no brightness or screen step before it.
void CPic::ApplyPalette() const { TheGamePalette.SetPaletteEntries(palette, 0, 255); }

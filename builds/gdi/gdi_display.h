// The display of the windowed program: the frame buffer in the place of the
// full-screen display, its palette, and its 8-bit movies at double size.
#pragma once

// The frame buffer becomes the target of every drawer; 1 (start-up does not
// look at it).
int InitGdiDisplay();
void ReleaseGdiDisplay();

// Makes the display calls, the tile store and the movie frame use this back
// end; the program's main calls it before the game starts.
void InstallGdiDisplay();
// Back to the full-screen display (for tests that switch programs).
void RemoveGdiDisplay();

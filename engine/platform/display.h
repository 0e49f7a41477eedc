// Bringing the display up and down, and the movie mode.
#pragma once

class DisplayDevice;

// A display back end installed by the program (display_backend.h) answers
// InitDirectDraw and ReleaseDirectDraw in their place.
// 640x480 with 8 bits per pixel, the flipping chain and a black palette. 1 when
// ready; on failure shows "Direct Draw Init Failed (...)", releases what was
// made and returns 0 (the game then runs without a picture).
int InitDirectDraw();
void ReleaseDirectDraw();
// The display, or null before InitDirectDraw and after ReleaseDirectDraw.
DisplayDevice* GetDirectDraw();
// 320x240 with 16 bits per pixel while a movie plays, and back.
void InitVisual();
void ExitVisual();

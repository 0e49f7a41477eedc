// Decimal numbers drawn as sprite frames, one frame per character with its
// top-left corner at the pen: the normal, small and large sets of the stage's
// status display, which the world map and the mini games use too. The back
// buffer must be locked.
#pragma once

#include <cstdint>

class CSpr;

// The normal set, left-aligned: the first character's top-left at (x, y).
void DrawNumber(int x, int y, int32_t value, const CSpr* sprite);
int NumberWidth(int32_t value);
// The small set, centred on x (half the width, truncated toward zero).
void DrawSmallNumberCentred(int x, int y, int32_t value, const CSpr* sprite);
int SmallNumberWidth(int32_t value);
// The large set, right-aligned: the number ends at x.
void DrawLargeNumberRight(int x, int y, int32_t value, const CSpr* sprite);
int LargeNumberWidth(int32_t value);

// The sprite frame of one character in each set ('0' is 5, 15 and 18).
int NumberFrame(char c);
int SmallNumberFrame(char c);
int LargeNumberFrame(char c);

#include "engine/platform/screen.h"

Screen TheScreen;

void Screen::LockBackBuffer() { locked = 1; }
void Screen::UnlockBackBuffer() { locked = 0; }
void Screen::Flip() {}
void FlipToGdi() {}

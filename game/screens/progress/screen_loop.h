// Small steps shared by the loops of the logo, title and credits frames.
#pragma once

class CFrame;

// Puts the frame's "pal" palette on the display, when it has one.
void ApplyFramePalette(const CFrame* frame);
// True while the Escape key is down, whichever controller is active.
bool EscapeDown();
// The end of one pass: wait for the tick to end, start the next one, and
// dispatch one window message.
void EndScreenTick();

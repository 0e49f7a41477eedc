// Bringing the display up and down.
#pragma once

// 1 when the display is ready; on failure shows its box and returns 0.
int InitDirectDraw();
void ReleaseDirectDraw();

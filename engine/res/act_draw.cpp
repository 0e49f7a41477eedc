// Drawing one animation frame for menus and status displays.
// Placeholder until the RLE drawing lands; its owner replaces this body.
#include "engine/res/act.h"

void DrawActionFrame(int x, int y, const CAct* act, const CSpr* spr, int action, int frame) {}

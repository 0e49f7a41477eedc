#include "engine/platform/display.h"

#include "engine/host/host.h"

int InitDirectDraw() { return host::DisplayOpen() ? 1 : 0; }
void ReleaseDirectDraw() { host::DisplayClose(); }

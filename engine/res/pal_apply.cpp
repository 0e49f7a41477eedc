// The display side of the palette resources.
// Placeholder until the game palette lands; its owner replaces these bodies.
#include "engine/res/pal.h"
#include "engine/res/pic.h"

void CPal::Apply() const {}
void CCharPal::ApplyCharColours() const {}
void CPic::ApplyPalette() const {}

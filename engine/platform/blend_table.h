// The 256x256 table of palette indices used for translucent drawing.
#pragma once

#include <cstdint>

// Entry [dst * 256 + src]: what a translucent pixel src over the pixel dst becomes.
extern uint8_t TheBlendTable[256 * 256];

// Rebuilds the table from the master palette for the blend factor t (0.7: the
// sprite keeps 70 percent of its colour).
void BuildBlendTable(float t);
// The palette index nearest to the mix of src and dst; ties take the first index.
uint8_t NearestBlendColour(int src, int dst, float t);
// dst[i] = TheBlendTable[dst[i] * 256 + src[i]].
void BlendSpan(uint8_t* dst, const uint8_t* src, int n);

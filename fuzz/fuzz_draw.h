// The drawing fuzz target's body, so that the tests can run it too.
#pragma once

#include <cstddef>
#include <cstdint>

// Input: int16 x, int16 y (little-endian), then a sprite file. Every frame of
// the sprite is drawn at (x, y) in every mode, normal and mirrored, into a
// guarded target and checked against a pixel-by-pixel reference; then the
// input's bytes are drawn as text at (x, y). Traps on any difference.
int FuzzDraw(const uint8_t* data, size_t size);

// The game's one random generator. The sequence after a seed is part of the
// game's behaviour, so it is written out rather than taken from the C library.
#pragma once

#include <cstdint>

// The state is 1 at program start; the stage frame seeds 0 when a stage starts.
void SeedRandom(uint32_t seed);
// state = state * 214013 + 2531011 (mod 2^32); returns (state >> 16) & 0x7FFF.
int Random();
uint32_t RandomState();

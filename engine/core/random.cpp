/*
 * Holds the generator's one state word; from state 1 the first Random() returns 41.
 */
#include "engine/core/random.h"

static uint32_t randomState = 1;

void SeedRandom(uint32_t seed) { randomState = seed; }

int Random() {
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & 0x7FFFu);
}

uint32_t RandomState() { return randomState; }

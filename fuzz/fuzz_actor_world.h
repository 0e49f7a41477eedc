// A fuzz target over the moving world rather than a file format: a collision
// map, actors with any float fields (NaN, infinities, huge values), hit boxes,
// side lists and event areas, all taken from the input, run through the probes,
// the physics steps, the box queries and a few update passes.
#pragma once

#include <cstddef>
#include <cstdint>

int FuzzActorWorld(const uint8_t* data, size_t size);

// Seeds the game's random generator so that the draws that follow pass the
// given tests in order: the draws a timeline takes can then be chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/random.h"

// The first seed from 0 whose next draws pass `draws` in order; the generator
// is left seeded with it.
inline void SeedSoThat(const std::vector<std::function<bool(int)>>& draws) {
  for (uint32_t seed = 0;; ++seed) {
    SeedRandom(seed);
    bool ok = true;
    for (size_t i = 0; i < draws.size() && ok; ++i) ok = draws[i](Random());
    if (ok) {
      SeedRandom(seed);
      return;
    }
  }
}

// The first `at` draws fail `hit`, draw `at` passes it.
inline void SeedSoThatNth(int at, bool (*hit)(int)) {
  std::vector<std::function<bool(int)>> draws(static_cast<size_t>(at), [hit](int r) { return !hit(r); });
  draws.push_back(hit);
  SeedSoThat(draws);
}

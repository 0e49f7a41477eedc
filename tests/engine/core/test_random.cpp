/*
 * Checks the global pseudo-random generator: the exact draws that follow several seeds, how
 * seeding replaces the state, and that every draw fits in fifteen bits. Both tests reseed with 1
 * before they end so later tests see the same starting state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

TEST(RandomTest, SequencesAfterASeed) {
  struct Row {
    uint32_t seed;
    std::vector<int> draws;
  } rows[] = {
      {0, {38, 7719, 21238, 2437, 8855, 11797, 8365, 32285}},
      {1, {41, 18467, 6334, 26500, 19169}},
      {0xFFFFFFFFu, {35, 29739}},
  };
  for (const Row& row : rows) {
    SeedRandom(row.seed);
    for (size_t i = 0; i < row.draws.size(); ++i) EXPECT_EQ(Random(), row.draws[i]) << row.seed << " #" << i;
  }
  // Seeding 1 and then 0 shows that a seed replaces the whole state. One draw from 0 then always
  // lands on the same state.
  SeedRandom(1);
  SeedRandom(0);
  Random();
  EXPECT_EQ(RandomState(), 2531011u);
  SeedRandom(1);
  EXPECT_EQ(RandomState(), 1u);
}

TEST(RandomTest, DrawsStayInFifteenBits) {
  SeedRandom(12345);
  int lowest = 1 << 20, highest = -1;
  for (int i = 0; i < 100000; ++i) {
    const int r = Random();
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 0x7FFF);
  EXPECT_GT(highest, 0x7F00);  // all fifteen bits are used
  // Puts back the default seed this test moved away from.
  SeedRandom(1);
}

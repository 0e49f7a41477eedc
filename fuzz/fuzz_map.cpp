/*
 * Loads the input as a map and, on success, reads the first and last columns on rows -1 through
 * height, then traps unless cells holds exactly width × height entries.
 */
#include "engine/host/fake/fake_host.h"
#include "engine/res/map.h"
#include "fuzz/targets.h"

int FuzzMap(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CMap map;
  if (map.LoadBytes(data, size, "fuzz.map")) {
    unsigned sum = 0;
    for (int y = -1; y <= map.height; ++y) sum += map.Cell(0, y) + map.Cell(map.width - 1, y);
    if (map.cells.size() != static_cast<size_t>(map.width) * static_cast<size_t>(map.height)) __builtin_trap();
    (void)sum;
  }
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzMap(data, size); }
#endif

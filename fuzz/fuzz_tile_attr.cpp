/*
 * Loads the input as tile masks and reads bytes of tiles -1, 0, count-1 and count, including x =
 * 32, one past a 32-byte row, so the range reporting runs.
 */
#include "engine/host/fake/fake_host.h"
#include "engine/res/tile_attr.h"
#include "fuzz/targets.h"

int FuzzTileAttr(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CTileAttr attr;
  attr.LoadBytes(data, size, "fuzz.ta");
  for (int t : {-1, 0, attr.count - 1, attr.count}) {
    attr.GetAttr(0, 0, t);
    attr.GetAttr(31, 31, t);
    attr.GetAttr(32, 0, t);
  }
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzTileAttr(data, size); }
#endif

/*
 * Loads the input as a tile set and uploads it to a tile store, then queries opacity and pixels
 * for every index from -1 to count.
 */
#include "engine/host/fake/fake_host.h"
#include "engine/res/tile.h"
#include "fuzz/targets.h"

int FuzzTile(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CTile tiles;
  tiles.LoadBytes(data, size, "fuzz.til");
  tiles.UploadTiles();
  for (int i = -1; i <= tiles.count; ++i) {
    tiles.IsOpaque(i);
    tiles.TilePixels(i);
  }
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzTile(data, size); }
#endif

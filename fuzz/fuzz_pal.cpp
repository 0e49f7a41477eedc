/*
 * Feeds the same bytes to both palette loaders; character colours are applied only when the
 * character palette loads.
 */
#include "engine/host/fake/fake_host.h"
#include "engine/res/pal.h"
#include "fuzz/targets.h"

int FuzzPal(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CPal pal;
  pal.LoadBytes(data, size);
  CCharPal charPal;
  if (charPal.LoadBytes(data, size)) charPal.ApplyCharColours();
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzPal(data, size); }
#endif

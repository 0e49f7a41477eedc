/*
 * Loads the input as a PCX picture and, on success, applies its palette and traps unless the pixel
 * buffer holds exactly width × height bytes.
 */
#include "engine/host/fake/fake_host.h"
#include "engine/res/pic.h"
#include "fuzz/targets.h"

int FuzzPic(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CPic pic;
  if (pic.LoadBytes(data, size, "fuzz.pcx")) {
    pic.ApplyPalette();
    if (pic.pixels.size() != static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height)) __builtin_trap();
  }
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzPic(data, size); }
#endif

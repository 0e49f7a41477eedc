/*
 * Loads the input as a sprite file and encodes its frames, then traps if any index below
 * frameCount gives a null frame or a pixel buffer other than width × height bytes.
 */
#include "engine/host/fake/fake_host.h"
#include "engine/res/spr.h"
#include "fuzz/targets.h"

// Also runs the encoder over whatever frames the file held.
int FuzzSpr(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CSpr spr;
  spr.LoadBytes(data, size, "fuzz.spr");
  spr.EncodeFrames();
  for (int i = 0; i < spr.frameCount; ++i) {
    const SprFrame* f = spr.Frame(i);
    if (!f || f->pixels.size() != static_cast<size_t>(f->width) * static_cast<size_t>(f->height)) __builtin_trap();
  }
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzSpr(data, size); }
#endif

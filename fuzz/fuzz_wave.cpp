#include <vector>

#include "engine/host/fake/fake_host.h"
#include "engine/platform/sound.h"
#include "engine/res/wave.h"
#include "fuzz/targets.h"

int FuzzWave(const uint8_t* data, size_t size) {
  fakehost::Reset();
  // With a device open, whatever the chunk walk finds also reaches the buffer.
  InitSound();
  {
    CWave wave;
    wave.LoadBytes(std::vector<uint8_t>(data, data + size));
    wave.buffer.PlayFromStart();
  }
  ReleaseSound();
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzWave(data, size); }
#endif

#include <vector>

#include "engine/host/fake/fake_host.h"
#include "engine/res/wave.h"
#include "fuzz/targets.h"

int FuzzWave(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CWave wave;
  wave.LoadBytes(std::vector<uint8_t>(data, data + size));
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzWave(data, size); }
#endif

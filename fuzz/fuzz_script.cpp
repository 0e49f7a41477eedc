/*
 * Parses the input as script text, zero bytes included; the parse result is ignored, so only
 * crashes count.
 */
#include <string>

#include "engine/host/fake/fake_host.h"
#include "engine/res/script.h"
#include "fuzz/targets.h"

int FuzzScript(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CScript script;
  script.Parse(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzScript(data, size); }
#endif

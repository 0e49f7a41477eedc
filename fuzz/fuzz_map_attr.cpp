#include "engine/host/fake/fake_host.h"
#include "engine/res/map_attr.h"
#include "fuzz/targets.h"

int FuzzMapAttr(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CMapAttr attr;
  attr.LoadBytes(data, size, "fuzz.ma");
  // Corners and one step outside each: the queries must stay inside the planes.
  for (int y : {-1, 0, attr.height - 1, attr.height}) {
    for (int x : {-1, 0, attr.width - 1, attr.width}) {
      attr.GetAttr(x, y);
      attr.GetType(x, y);
    }
  }
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzMapAttr(data, size); }
#endif

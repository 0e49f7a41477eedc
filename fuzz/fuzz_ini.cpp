#include <string>

#include "engine/core/resource_table.h"
#include "engine/host/fake/fake_host.h"
#include "fuzz/targets.h"

// "load" lines make resources by key and load them from the working directory;
// names that are not there are reported and leave their resources empty.
int FuzzIni(const uint8_t* data, size_t size) {
  fakehost::Reset();
  ResourceTable table;
  table.LoadIniText(std::string(reinterpret_cast<const char*>(data), size));
  table.FindSetting("a");
  table.FindResOfType("map");
  table.ClearResources();
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzIni(data, size); }
#endif

/*
 * Writes the input to a temporary file in the working directory, lets both the Hangul and the
 * Latin font loaders read it, then deletes it. An input whose file cannot be created is skipped.
 */
#include <cstdio>
#include <string>

#include "engine/host/fake/fake_host.h"
#include "engine/platform/font.h"
#include "fuzz/targets.h"

// The font loaders read files, so the input goes through one.
int FuzzFont(const uint8_t* data, size_t size) {
  fakehost::Reset();
  const std::string path = "qor_fuzz_font.fnt";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  LoadHangulFont(path);
  LoadLatinFont(path);
  std::remove(path.c_str());
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzFont(data, size); }
#endif

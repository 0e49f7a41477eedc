// The seeds and past crashes of the fuzz targets that drive the real host's
// code run clean here, under the sanitizers of the test build.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/targets.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

TEST(SdlFuzzReplay, SoundConversionCorpusAndPastCrashesRunClean) {
  const fs::path fuzzDir = fs::path(QOR_SOURCE_DIR) / "fuzz";
  int seeds = 0;
  for (const char* kind : {"corpus", "crashes"}) {
    const fs::path dir = fuzzDir / kind / "fuzz_sound_convert";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      SCOPED_TRACE(entry.path().string());
      const std::vector<uint8_t> bytes = ScratchDir::Read(entry.path());
      FuzzSoundConvert(bytes.data(), bytes.size());
      seeds += std::string(kind) == "corpus";
    }
  }
  EXPECT_GT(seeds, 0) << "no seed corpus for fuzz_sound_convert";
  const uint8_t tiny[] = {1, 0, 1, 0};
  for (size_t n = 0; n <= sizeof tiny; ++n) FuzzSoundConvert(n ? tiny : nullptr, n);
}

// The data-name lookup of one stage's loads: the stage's ini, the files its
// "load" lines name and the four names its music track is tried under, in the
// demo data as written (lower case) and in a copy whose every name is in
// capitals, as a folder copied from a Windows disc is.
#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/disk_file.h"
#include "tools/mkdata/demo_data.h"

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The demo data, and beside it the same names in capitals (empty files: only
// the names matter here). Made once per run.
const fs::path& Folders() {
  static const fs::path root = [] {
    const fs::path dir = fs::temp_directory_path() / ("qor_bench_names_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    if (!mkdata::WriteDemoData((dir / "demo").string())) return fs::path();
    for (const auto& entry : fs::recursive_directory_iterator(dir / "demo")) {
      const fs::path to = dir / "DISC" / Upper(fs::relative(entry.path(), dir / "demo").string());
      if (entry.is_directory())
        fs::create_directories(to);
      else {
        fs::create_directories(to.parent_path());
        std::ofstream(to).put('x');
      }
    }
    // Written long before the game starts, as a player's data is.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_directory()) fs::last_write_time(entry.path(), past);
    return dir;
  }();
  return root;
}

// What a stage frame's start resolves.
std::vector<std::string> StageNames(const fs::path& demo, const std::string& stage) {
  std::vector<std::string> names = {stage + ".ini"};
  std::ifstream ini(demo / (stage + ".ini"));
  std::string line;
  while (std::getline(ini, line)) {
    std::istringstream words(line);
    std::string command, key, file;
    if (words >> command >> key >> file && command == "load") names.push_back(file);
  }
  for (const char* ending : {"ogg", "flac", "wav", "mp3"}) names.push_back(std::string("music/track04.") + ending);
  return names;
}

void BM_StageNameLookups(benchmark::State& state) {
  const fs::path& root = Folders();
  if (root.empty()) {
    state.SkipWithError("no demo data");
    return;
  }
  const std::vector<std::string> names = StageNames(root / "demo", "010101");
  const fs::path old = fs::current_path();
  fs::current_path(root / (state.range(0) ? "DISC" : "demo"));
  for (auto _ : state)
    for (const std::string& name : names) benchmark::DoNotOptimize(ResolveDataPath(name));
  fs::current_path(old);
  state.SetLabel(state.range(0) ? "capitals" : "as written");
  state.counters["names"] = static_cast<double>(names.size());
}
BENCHMARK(BM_StageNameLookups)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

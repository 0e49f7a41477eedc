// The demo data set, made once per test run by the generator into a temporary
// folder; a DemoDataDir makes it the working directory for one test.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/resource_table.h"
#include "engine/res/act.h"

#include "tests/support/scratch_dir.h"
#include "tools/mkdata/demo_data.h"

class DemoDataDir {
 public:
  DemoDataDir() : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(Folder());
    std::error_code ec;
    std::filesystem::remove("savegame.dat", ec);
  }
  ~DemoDataDir() {
    std::error_code ec;
    std::filesystem::remove(Folder() / "savegame.dat", ec);
    std::filesystem::current_path(old_, ec);
  }
  DemoDataDir(const DemoDataDir&) = delete;
  DemoDataDir& operator=(const DemoDataDir&) = delete;

  // True when the data could be made.
  static bool Ready() { return !Folder().empty(); }

  // The samples of a sound file of the set, as the game hands them to the host.
  static std::vector<uint8_t> SoundSamples(const std::string& name) {
    const std::vector<uint8_t> bytes = ScratchDir::Read(Folder() / name);
    for (size_t at = 12; at + 8 <= bytes.size();) {
      uint32_t size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | uint32_t(bytes[at + 7]) << 24;
      if (std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4) == "data") {
        size_t end = std::min(bytes.size(), at + 8 + size);
        return std::vector<uint8_t>(bytes.begin() + static_cast<long>(at) + 8, bytes.begin() + static_cast<long>(end));
      }
      at += 8 + size + (size & 1);
    }
    return {};
  }

  // An animation table of the set, loaded as the game loads it (empty when
  // the file does not load).
  static CAct LoadAct(const std::string& name) {
    CAct act;
    const std::vector<uint8_t> bytes = ScratchDir::Read(Folder() / name);
    if (!act.LoadBytes(bytes.data(), bytes.size(), name)) return CAct();
    return act;
  }

  // The "load" lines of global.ini, as type key and file name, in order.
  static std::vector<std::pair<std::string, std::string>> GlobalLoads() {
    std::vector<std::pair<std::string, std::string>> loads;
    std::ifstream in(Folder() / "global.ini");
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> words;
      Tokenize(line, &words);
      if (words.size() >= 3 && words[0] == "load") loads.emplace_back(words[1], words[2]);
    }
    return loads;
  }

  static const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
      std::filesystem::path dir =
          std::filesystem::temp_directory_path() / ("qor_demo_" + std::to_string(::getpid()));
      std::filesystem::remove_all(dir);
      if (!mkdata::WriteDemoData(dir.string())) return std::filesystem::path();
      static Cleanup cleanup{dir};
      return dir;
    }();
    return folder;
  }

 private:
  struct Cleanup {
    std::filesystem::path dir;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  };
  std::filesystem::path old_;
};

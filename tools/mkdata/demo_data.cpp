/*
 * Creates the output directory and loads Unifont into a shared context. It then runs each part
 * writer in table order and stops at the first failure, printing a message that names the part.
 */
#include "tools/mkdata/demo_data.h"

#include <cstdio>
#include <filesystem>

#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

bool WriteDemoData(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Errors from create_directories land in ec and are not checked. Only whether the directory
  // exists afterwards decides the outcome, so an existing directory passes.
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "mkdata: cannot make %s\n", dir.c_str());
    return false;
  }
  DemoContext demo;
  demo.dir = dir;
  if (!demo.font.Load(kUnifontPath)) {
    std::fprintf(stderr, "mkdata: cannot read %s (Debian package unifont)\n", kUnifontPath);
    return false;
  }
  struct Part {
    const char* name;
    bool (*write)(const DemoContext&);
  } parts[] = {
      {"fonts", WriteFonts}, {"global", WriteGlobalIni}, {"logo", WriteLogo},     {"title", WriteTitle},
      {"staff", WriteStaff}, {"movies", WriteMovies},    {"music", WriteMusic}, {"stages", WriteStages},
      {"world maps", WriteWorldMaps}, {"mini games", WriteMiniGames},
  };
  // After a failure the later parts are not attempted, and the files written by earlier parts stay
  // on disk.
  for (const Part& part : parts) {
    if (!part.write(demo)) {
      std::fprintf(stderr, "mkdata: writing the %s files failed\n", part.name);
      return false;
    }
  }
  return true;
}

}  // namespace mkdata

// The host's movie calls, answered by the movie module (engine/host/ffmpeg):
// it is loaded from the program's own folder at the first movie and kept to
// the end. Without the module no movie opens, and stderr says why once.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/host/ffmpeg/movie_module.h"
#include "engine/host/host.h"

namespace {

const MovieModuleCalls* g_module = nullptr;  // set by the first movie that opens it

// The folder of the running program, ending in '/', or "" when unknown.
std::string ProgramFolder() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  const std::string exe(path, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "" : exe.substr(0, slash + 1);
}

const MovieModuleCalls* LoadModule() {
  static bool tried = false;
  if (tried) return g_module;
  tried = true;
  const std::string file = ProgramFolder() + kMovieModuleFile;
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "movie: the movie module could not be loaded: %s\n", dlerror());
    return nullptr;
  }
  using Entry = const MovieModuleCalls* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(handle, kMovieModuleEntry));
  if (!entry) {
    std::fprintf(stderr, "movie: %s has no %s\n", file.c_str(), kMovieModuleEntry);
    return nullptr;
  }
  g_module = entry();
  return g_module;
}

}  // namespace

namespace host {

int MovieOpen(const char* path, MovieInfo* info) {
  const MovieModuleCalls* module = LoadModule();
  return module ? module->open(path, info) : 0;
}

// Movie numbers come only from an open module; without it there is no movie.
bool MovieDecodeRgb565(int id, int sample, uint16_t* dst, int pitchPixels) {
  return g_module && g_module->decodeRgb565(id, sample, dst, pitchPixels);
}

bool MovieDecodeIndexed(int id, int sample, uint8_t* dst, int pitch, Rgb* palette256) {
  return g_module && g_module->decodeIndexed(id, sample, dst, pitch, palette256);
}

bool MoviePalette(int id, Rgb* palette256) { return g_module && g_module->palette(id, palette256); }

void MovieClose(int id) {
  if (g_module) g_module->close(id);
}

}  // namespace host

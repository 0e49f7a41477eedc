// The movie decoder is a module of its own (libqor_movie.so, beside the
// programs), loaded at the first movie: FFmpeg brings a hundred-odd shared
// libraries whose loading would otherwise delay every start of the programs.
// The module hands over its calls in one table; they behave as the host's
// Movie* calls in engine/host/host.h.
#pragma once

#include <cstdint>

#include "engine/host/host.h"

struct MovieModuleCalls {
  int (*open)(const char* path, host::MovieInfo* info);
  bool (*decodeRgb565)(int id, int sample, uint16_t* dst, int pitchPixels);
  bool (*decodeIndexed)(int id, int sample, uint8_t* dst, int pitch, host::Rgb* palette256);
  bool (*palette)(int id, host::Rgb* palette256);
  void (*close)(int id);
};

// The module's file name, looked for in the folder of the running program.
constexpr const char* kMovieModuleFile = "libqor_movie.so";
// The one symbol the module exports.
constexpr const char* kMovieModuleEntry = "QorMovieModuleCalls";

extern "C" const MovieModuleCalls* QorMovieModuleCalls();

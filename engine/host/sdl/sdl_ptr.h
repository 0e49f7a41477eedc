// Owners for SDL handles: a unique_ptr that frees its handle with the SDL
// function named in its type, so that what frees what, and when, shows in code.
#pragma once

#include <memory>

namespace sdlhost {

template <class T, void (*kFree)(T*)>
struct FreeWith {
  void operator()(T* handle) const { kFree(handle); }
};

template <class T, void (*kFree)(T*)>
using SdlPtr = std::unique_ptr<T, FreeWith<T, kFree>>;

}  // namespace sdlhost

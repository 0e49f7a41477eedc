// Noticing that the X display went away. Xlib then ends the program with
// exit() from inside whatever call met the broken connection; the game's
// shut-down runs from there, and must not touch the display again: a second
// fatal error inside exit() would cut the shut-down short.
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <string_view>

#include "engine/host/sdl/sdl_state.h"

namespace {

std::atomic<bool> g_displayLost{false};

int OnDisplayLost(Display* display) {
  if (!g_displayLost.exchange(true))
    std::fprintf(stderr, "Qor: the connection to the display %s is lost; the game ends.\n",
                 display ? DisplayString(display) : "");
  return 0;  // Xlib goes on to exit()
}

}  // namespace

namespace sdlhost {

void WatchForDisplayLoss() {
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11")
    XSetIOErrorHandler(&OnDisplayLost);
}

bool DisplayLost() { return g_displayLost; }

}  // namespace sdlhost

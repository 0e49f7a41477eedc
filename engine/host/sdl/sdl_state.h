// State shared by the SDL host's files.
#pragma once

#include <SDL.h>

namespace sdlhost {
SDL_Window* Window();
SDL_Renderer* Renderer();
}  // namespace sdlhost

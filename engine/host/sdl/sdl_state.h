// State shared by the SDL host's files.
#pragma once

#include <SDL.h>

namespace sdlhost {
// Null while there is no window, and once the display is lost.
SDL_Window* Window();
SDL_Renderer* Renderer();
// Frees the display's textures; the window calls it before its renderer goes.
void DropTextures();

// From the video start on, a lost connection to the display is noted; from
// then on nothing may call the display's libraries (display_loss.cpp).
void WatchForDisplayLoss();
bool DisplayLost();
}  // namespace sdlhost

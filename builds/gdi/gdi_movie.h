// The movie picture of the windowed program: an 8-bit 320x240 sample decoded
// straight into the first 76,800 bytes of the frame buffer, the movie's 256
// colours put on the palette, and the picture shown at double size.
#pragma once

#include "engine/host/host.h"

// Puts the movie's 256 colours on the palette as it starts, before any sample.
void StartGdiMovie(int movie);
// Anything but a 320x240 movie, or no frame buffer, shows nothing: the frame
// buffer never takes more than it holds.
void ShowGdiMovieSample(int movie, const host::MovieInfo& info, int sample);

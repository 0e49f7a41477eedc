/*
 * Feeds movie frames into the frame buffer. StartGdiMovie loads the movie's palette once. Each
 * ShowGdiMovieSample decodes one indexed sample into the buffer, reloads the palette from that
 * sample and flips at double size. Both go through SetMovieColours, which copies all 256 colours
 * into the game palette.
 */
#include "builds/gdi/gdi_movie.h"

#include "builds/gdi/frame_buffer.h"
#include "engine/platform/game_palette.h"
#include "engine/res/pal_entry.h"

namespace {
void SetMovieColours(const host::Rgb* colours) {
  PalEntry entries[256];
  for (int i = 0; i < 256; ++i) entries[i] = PalEntry{colours[i].r, colours[i].g, colours[i].b, 0};
  TheGamePalette.SetPaletteEntries(entries, 0, 255);
}
}  // namespace

void StartGdiMovie(int movie) {
  host::Rgb colours[256];
  if (host::MoviePalette(movie, colours)) SetMovieColours(colours);
}

void ShowGdiMovieSample(int movie, const host::MovieInfo& info, int sample) {
  if (!TheFrameBuffer.pixels) return;
  // A size mismatch returns before decoding, so the buffer keeps its last picture.
  if (info.width != FrameBuffer::kHalfWidth || info.height != FrameBuffer::kHalfHeight) return;
  host::Rgb colours[256];
  if (!host::MovieDecodeIndexed(movie, sample, TheFrameBuffer.pixels, FrameBuffer::kHalfWidth, colours)) return;
  // One palette for the whole movie: the host hands it with every sample.
  SetMovieColours(colours);
  TheFrameBuffer.FlipStretched();
}

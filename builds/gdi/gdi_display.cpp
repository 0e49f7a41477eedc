/*
 * Plugs the windowed display into the engine. InstallGdiDisplay installs software tiles, this
 * backend table and the movie screen, and RemoveGdiDisplay undoes them in reverse order. The
 * backend's init opens the host display, creates TheFrameBuffer and makes its pixels the fixed
 * draw target with row step 640; release clears the target before freeing the buffer. Flips go
 * straight to TheFrameBuffer and always return kDdOk.
 */
#include "builds/gdi/gdi_display.h"

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/frame_buffer.h"
#include "builds/gdi/gdi_movie.h"
#include "builds/gdi/gdi_palette.h"
#include "engine/host/host.h"
#include "engine/platform/avi_frame.h"
#include "engine/platform/display_backend.h"
#include "engine/platform/draw_target.h"

namespace {

DisplayResult Flip() {
  TheFrameBuffer.Flip();
  return kDdOk;
}

DisplayResult ClearAndFlip(int colour) {
  TheFrameBuffer.ClearAndFlip(colour);
  return kDdOk;
}

const DisplayBackend kGdiBackend = {
    &InitGdiDisplay, &ReleaseGdiDisplay, &Flip, &ClearAndFlip, &GdiSetPaletteEntries, &GdiSetBrightness,
};

const MovieScreen kGdiMovieScreen = {&StartGdiMovie, &ShowGdiMovieSample};

}  // namespace

int InitGdiDisplay() {
  // The host presents what the flips hand it; without a picture the game
  // still runs.
  host::DisplayOpen();
  TheFrameBuffer.Create();
  SetFixedDrawTarget(TheFrameBuffer.pixels, FrameBuffer::kWidth);
  return 1;
}

void ReleaseGdiDisplay() {
  // The draw target is cleared before the buffer it points at is freed.
  SetFixedDrawTarget(nullptr, 0);
  TheFrameBuffer.Release();
  host::DisplayClose();
}

void InstallGdiDisplay() {
  InstallSoftwareTiles();
  SetDisplayBackend(&kGdiBackend);
  SetMovieScreen(&kGdiMovieScreen);
}

void RemoveGdiDisplay() {
  SetMovieScreen(nullptr);
  SetDisplayBackend(nullptr);
  RemoveSoftwareTiles();
}

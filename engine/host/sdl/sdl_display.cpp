// The shown plane, converted through the palette straight into a locked
// streaming texture and scaled to the window with the 4:3 shape kept.
#include "engine/host/host.h"
#include "engine/host/sdl/palette_convert.h"
#include "engine/host/sdl/sdl_ptr.h"
#include "engine/host/sdl/sdl_state.h"

namespace {

using TexturePtr = sdlhost::SdlPtr<SDL_Texture, SDL_DestroyTexture>;

// Held through a pointer that is never deleted: the texture is freed by
// DropTextures before its renderer, never by a static destructor.
struct Display {
  TexturePtr texture;
  int width = 0, height = 0;
};
Display& D() {
  static Display* display = new Display;
  return *display;
}

SDL_Texture* EnsureTexture(int w, int h) {
  SDL_Renderer* r = sdlhost::Renderer();
  if (!r) return nullptr;
  Display& d = D();
  if (d.texture && d.width == w && d.height == h) return d.texture.get();
  d.texture.reset();
  d.texture.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
  d.width = w;
  d.height = h;
  SDL_RenderSetLogicalSize(r, 640, 480);
  return d.texture.get();
}

// Lets `fill` write the w x h picture into the texture (32-bit pixels, the
// row step in bytes), then shows it.
template <class Fill>
void Present(int w, int h, Fill fill) {
  SDL_Texture* texture = EnsureTexture(w, h);
  if (!texture) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  fill(static_cast<uint32_t*>(pixels), pitch);
  SDL_UnlockTexture(texture);
  SDL_Renderer* r = sdlhost::Renderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, texture, nullptr, nullptr);
  SDL_RenderPresent(r);
}

}  // namespace

namespace sdlhost {
void DropTextures() {
  // Without a display the texture cannot be freed any more, only forgotten.
  if (DisplayLost())
    (void)D().texture.release();
  else
    D().texture.reset();
}
}  // namespace sdlhost

namespace host {

bool DisplayOpen() { return sdlhost::Renderer() != nullptr; }

void DisplayClose() { sdlhost::DropTextures(); }

void PresentIndexed(const uint8_t* pixels, int pitch, const Rgb* palette) {
  if (!pixels) return;
  Present(kScreenWidth, kScreenHeight, [&](uint32_t* out, int outPitch) {
    sdlhost::ConvertIndexedToArgb(pixels, pitch, palette, kScreenWidth, kScreenHeight, out, outPitch);
  });
}

void PresentRgb565(const uint16_t* pixels, int pitchPixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  Present(width, height, [&](uint32_t* out, int outPitch) {
    for (int y = 0; y < height; ++y) {
      const uint16_t* src = pixels + static_cast<size_t>(y) * pitchPixels;
      uint32_t* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<size_t>(y) * outPitch);
      for (int x = 0; x < width; ++x) {
        uint32_t p = src[x];
        uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
        dst[x] = 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
      }
    }
  });
}

}  // namespace host

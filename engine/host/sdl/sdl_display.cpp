// The shown plane, converted through the palette into a streaming texture and
// scaled to the window with the 4:3 shape kept.
#include <vector>

#include "engine/host/host.h"
#include "engine/host/sdl/palette_convert.h"
#include "engine/host/sdl/sdl_state.h"

namespace {
SDL_Texture* g_texture = nullptr;
int g_textureW = 0, g_textureH = 0;
std::vector<uint32_t> g_rgb;

bool EnsureTexture(int w, int h) {
  SDL_Renderer* r = sdlhost::Renderer();
  if (!r) return false;
  if (g_texture && g_textureW == w && g_textureH == h) return true;
  if (g_texture) SDL_DestroyTexture(g_texture);
  g_texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  g_textureW = w;
  g_textureH = h;
  SDL_RenderSetLogicalSize(r, 640, 480);
  return g_texture != nullptr;
}

void Show(int w, int h) {
  SDL_Renderer* r = sdlhost::Renderer();
  SDL_UpdateTexture(g_texture, nullptr, g_rgb.data(), w * 4);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, g_texture, nullptr, nullptr);
  SDL_RenderPresent(r);
}
}  // namespace

namespace host {

bool DisplayOpen() { return sdlhost::Renderer() != nullptr; }

void DisplayClose() {
  if (g_texture && !sdlhost::DisplayLost()) SDL_DestroyTexture(g_texture);
  g_texture = nullptr;
}

void PresentIndexed(const uint8_t* pixels, int pitch, const Rgb* palette) {
  if (!pixels || !EnsureTexture(kScreenWidth, kScreenHeight)) return;
  g_rgb.resize(kScreenWidth * kScreenHeight);
  sdlhost::ConvertIndexedToArgb(pixels, pitch, palette, kScreenWidth, kScreenHeight, g_rgb.data());
  Show(kScreenWidth, kScreenHeight);
}

void PresentRgb565(const uint16_t* pixels, int pitchPixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0 || !EnsureTexture(width, height)) return;
  g_rgb.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const uint16_t* src = pixels + static_cast<size_t>(y) * pitchPixels;
    uint32_t* dst = g_rgb.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      uint32_t p = src[x];
      uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      dst[x] = 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
    }
  }
  Show(width, height);
}

}  // namespace host

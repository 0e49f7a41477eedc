// The yardstick for the programs' CPU use: a bare SDL2 program that presents a
// 640x480 8-bit picture through a palette every 16 ms, as the game does, and
// sleeps between frames. Usage: bare_present SECONDS
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  // A missing argument means 10 seconds; a non-numeric one gives 0, and the loop then exits at
  // once.
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480)
               : nullptr;
  if (!texture) return 1;
  std::vector<uint8_t> picture(640 * 480);
  // The pattern index i * 7 / 640 rises by 1 about every 91 pixels and by 7 per row, wrapping past
  // 255 through the uint8_t cast.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7 / 640);
  uint32_t palette[256];
  // Each entry is opaque ARGB with red i, green 255 - i and blue i / 2.
  for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u | (i << 16) | ((255 - i) << 8) | (i / 2);
  const uint32_t start = SDL_GetTicks();
  uint32_t tick = start;
  bool quit = false;
  // Unsigned subtraction keeps the elapsed time right even across a wrap of the tick counter.
  while (!quit && SDL_GetTicks() - start < static_cast<uint32_t>(seconds) * 1000) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) quit = true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
      for (int y = 0; y < 480; ++y) {
        // Rows are stepped by the texture's pitch, which can be wider than 640 × 4 bytes.
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < 640; ++x) row[x] = palette[picture[y * 640 + x]];
      }
      SDL_UnlockTexture(texture);
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Deadlines are spaced 16 ms apart from the start rather than from each frame's end, so a late
    // frame is followed by a shorter sleep or none. The signed difference makes the loop sleep
    // only while the deadline is still ahead.
    tick += 16;
    const uint32_t now = SDL_GetTicks();
    if (static_cast<int32_t>(tick - now) > 0) SDL_Delay(tick - now);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

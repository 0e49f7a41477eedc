// Running game_gdi on the demo data as a separate process under an X server:
// start it, look at its window, wait for its end.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/demo_data_dir.h"
#include "tools/mkdata/demo_palette.h"

namespace gdirun {

namespace fs = std::filesystem;

inline fs::path ProgramBesideTests(const std::string& name) {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path() / name;
}

inline uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The window's picture as 0xRRGGBB values, taken with xwd on `display` (the
// current one when empty); empty on failure.
inline std::vector<uint32_t> Screenshot(const std::string& windowName, const std::string& display, int* width,
                                        int* height) {
  const std::string command =
      "xwd -silent " + (display.empty() ? std::string() : "-display " + display + " ") + "-name " + windowName +
      " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  pclose(pipe);
  if (bytes.size() < 100) return {};
  const uint32_t headerSize = BigEndian(bytes, 0);
  *width = static_cast<int>(BigEndian(bytes, 16));
  *height = static_cast<int>(BigEndian(bytes, 20));
  const uint32_t byteOrder = BigEndian(bytes, 28);  // 0 little-endian pixels
  const uint32_t bitsPerPixel = BigEndian(bytes, 44);
  const uint32_t bytesPerLine = BigEndian(bytes, 48);
  const uint32_t colours = BigEndian(bytes, 76);
  const size_t start = headerSize + size_t{colours} * 12;
  if (bitsPerPixel != 32 || start + size_t{bytesPerLine} * static_cast<size_t>(*height) > bytes.size()) return {};
  std::vector<uint32_t> pixels;
  for (int y = 0; y < *height; ++y) {
    for (int x = 0; x < *width; ++x) {
      const size_t at = start + size_t(y) * bytesPerLine + size_t(x) * 4;
      uint32_t v = byteOrder == 0 ? uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16
                                  : BigEndian(bytes, at) & 0xFFFFFF;
      pixels.push_back(v & 0xFFFFFF);
    }
  }
  return pixels;
}

// Starts game_gdi in the demo data (or in `folder` when given) on `display`
// (the current one when empty), silent, with its stderr in `errors` when that
// is given; -1 on failure.
inline pid_t StartGameGdi(const std::string& display, const std::string& errors, const fs::path& folder = {}) {
  const fs::path program = ProgramBesideTests("game_gdi");
  if (!DemoDataDir::Ready() || !fs::exists(program)) return -1;
  const fs::path where = folder.empty() ? DemoDataDir::Folder() : folder;
  const pid_t child = fork();
  if (child != 0) return child;
  if (chdir(where.c_str()) != 0) _exit(90);
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(92);
  // A machine without a sound card still runs the game silently.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // In a sanitizer build the X libraries that SDL loads and unloads leave
  // allocations behind that would turn the exit code into 1; the game's own
  // memory is checked by the tests on the fake host.
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  if (!asan.empty()) asan += ":";
  asan += "detect_leaks=0";
  setenv("ASAN_OPTIONS", asan.c_str(), 1);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(91);
}

struct TitleView {
  int width = 0, height = 0;
  size_t colours = 0;
  size_t menuPixels = 0;
  bool ended = false;  // the game ended before its title showed
};

// Looks at the game's window every half second until the title's menu shows:
// the logo takes 4 s, the opening movie 3 s, the menu 2.6 s, and a busy
// machine may add much to the start, so it looks for two minutes at most.
inline TitleView WaitForTitle(pid_t game, const std::string& display) {
  const auto arrive = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  const auto earliest = std::chrono::steady_clock::now() + std::chrono::seconds(9);
  const auto palette = mkdata::DemoPalette();
  const size_t idle = size_t{mkdata::Grey(11)} * 4;
  const uint32_t menuGrey = uint32_t(palette[idle]) << 16 | uint32_t(palette[idle + 1]) << 8 | palette[idle + 2];
  TitleView view;
  while (std::chrono::steady_clock::now() < arrive) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    if (waitpid(game, &status, WNOHANG) != 0) {
      view.ended = true;
      return view;
    }
    if (std::chrono::steady_clock::now() < earliest) continue;
    std::vector<uint32_t> shot = Screenshot("Qor", display, &view.width, &view.height);
    view.colours = std::set<uint32_t>(shot.begin(), shot.end()).size();
    view.menuPixels = 0;
    for (uint32_t p : shot) view.menuPixels += p == menuGrey;
    // The idle entries are drawn in a grey that neither the logo nor the movie uses.
    if (view.menuPixels > 1000) break;
  }
  return view;
}

// Waits up to `seconds` for the game to end; false (and the game killed) when
// it did not.
inline bool WaitForEnd(pid_t game, int seconds, int* status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (waitpid(game, status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(game, SIGKILL);
      waitpid(game, status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace gdirun

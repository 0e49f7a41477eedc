// The real host's window, run under a virtual X server.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "engine/host/host.h"
#include "engine/host/sdl/sdl_state.h"

namespace {
int g_destroyed = 0;
void OnDestroyed() { ++g_destroyed; }

// Pumps until the window reports its destruction or no message is left: SDL
// queues the signal's quit request at the first pump, behind the window's
// own messages, so it has been handled once the queue is empty, however long
// that took. A minute at most, should the messages never end.
bool PumpUntilDestroyed() {
  const uint32_t start = host::NowMs();
  while (!g_destroyed && host::NowMs() - start < 60000 && host::PumpOneMessage()) {
  }
  return g_destroyed == 1;
}
}  // namespace

TEST(SdlWindow, WindowedProgramGetsACaptionedClientAreaOf640x480) {
  g_destroyed = 0;
  host::SetDestroyHandler(&OnDestroyed);
  ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::Windowed, "Qor", 640, 480));
  SDL_Window* window = sdlhost::Window();
  ASSERT_NE(window, nullptr);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Qor");
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  host::DestroyMainWindow();
}

TEST(SdlWindow, SigtermArrivesAsTheWindowBeingDestroyed) {
  for (int sig : {SIGTERM, SIGINT}) {
    g_destroyed = 0;
    host::SetDestroyHandler(&OnDestroyed);
    ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::FullScreen, "Qor", 640, 480));
    std::raise(sig);
    EXPECT_TRUE(PumpUntilDestroyed()) << "signal " << sig;
    host::DestroyMainWindow();
  }
}

TEST(SdlWindow, KeysOfAnotherWindowlessRunReadUp) {
  EXPECT_FALSE(host::KeyDown(host::kVkControl));
  host::JoystickState js;
  EXPECT_FALSE(host::ReadJoystick(0, &js));  // no joystick on the test machine
}

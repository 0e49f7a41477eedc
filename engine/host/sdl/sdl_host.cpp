// Window, events, keyboard, joystick, clock and message boxes over SDL2.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/host/host.h"
#include "engine/host/posix_file.h"
#include "engine/host/sdl/euc_kr_text.h"
#include "engine/host/sdl/sdl_ptr.h"
#include "engine/host/sdl/sdl_state.h"

namespace {

using sdlhost::SdlPtr;

// The window's SDL objects in the order they are made. DestroyMainWindow
// frees them in the reverse order; the holder itself is never deleted, so no
// static destructor touches SDL after it has shut down.
struct WindowObjects {
  SdlPtr<SDL_Window, SDL_DestroyWindow> window;
  SdlPtr<SDL_Renderer, SDL_DestroyRenderer> renderer;
  SdlPtr<SDL_Joystick, SDL_JoystickClose> joystick;
};
WindowObjects& W() {
  static WindowObjects* objects = new WindowObjects;
  return *objects;
}

host::DestroyHandler g_destroyHandler = nullptr;
bool g_destroyed = false;

// SDL events that no window message stands for. They are never queued, and
// any that arrive anyway (pushed by a program) are dropped before the one
// message of a tick is taken, so a moving stick or mouse can never keep a
// close request waiting. The joystick is read directly.
constexpr SDL_EventType kNoMessage[][2] = {
    {SDL_LOCALECHANGED, SDL_LOCALECHANGED},
    {SDL_DISPLAYEVENT, SDL_DISPLAYEVENT},
    {SDL_TEXTEDITING, SDL_TEXTEDITING_EXT},  // text, key map changes
    {SDL_MOUSEMOTION, SDL_MOUSEMOTION},
    {SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE},  // joysticks and game controllers
    {SDL_FINGERDOWN, SDL_MULTIGESTURE},
    {SDL_CLIPBOARDUPDATE, SDL_CLIPBOARDUPDATE},
    {SDL_DROPFILE, SDL_DROPCOMPLETE},
    {SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED},
    {SDL_SENSORUPDATE, SDL_SENSORUPDATE},
    {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET},
};

void IgnoreEventsWithoutMessage() {
  for (const auto& range : kNoMessage)
    for (Uint32 type = range[0]; type <= range[1]; ++type) SDL_EventState(type, SDL_IGNORE);
}

void DropEventsWithoutMessage() {
  for (const auto& range : kNoMessage) SDL_FlushEvents(range[0], range[1]);
}

// Scripted runs set QOR_NO_BOXES=1: every box goes to stderr only and counts
// as answered at once.
bool BoxesOff() {
  const char* value = std::getenv("QOR_NO_BOXES");
  return value && *value && std::strcmp(value, "0") != 0;
}

void WindowGone() {
  if (g_destroyed) return;
  g_destroyed = true;
  if (g_destroyHandler) g_destroyHandler();
}

// Windows virtual-key numbers to SDL scancodes; Ctrl and Alt take either side.
bool ScancodeDown(const Uint8* keys, int vk) {
  switch (vk) {
    case host::kVkControl: return keys[SDL_SCANCODE_LCTRL] || keys[SDL_SCANCODE_RCTRL];
    case host::kVkAlt: return keys[SDL_SCANCODE_LALT] || keys[SDL_SCANCODE_RALT];
    case host::kVkShift: return keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT];
    case host::kVkEscape: return keys[SDL_SCANCODE_ESCAPE];
    case host::kVkReturn: return keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_KP_ENTER];
    case host::kVkSpace: return keys[SDL_SCANCODE_SPACE];
    case host::kVkLeft: return keys[SDL_SCANCODE_LEFT];
    case host::kVkUp: return keys[SDL_SCANCODE_UP];
    case host::kVkRight: return keys[SDL_SCANCODE_RIGHT];
    case host::kVkDown: return keys[SDL_SCANCODE_DOWN];
    default: break;
  }
  if (vk >= host::kVkF1 && vk <= host::kVkF12) return keys[SDL_SCANCODE_F1 + (vk - host::kVkF1)];
  if (vk >= 'A' && vk <= 'Z') return keys[SDL_SCANCODE_A + (vk - 'A')];
  if (vk >= '1' && vk <= '9') return keys[SDL_SCANCODE_1 + (vk - '1')];
  if (vk == '0') return keys[SDL_SCANCODE_0];
  return false;
}

}  // namespace

namespace sdlhost {
SDL_Window* Window() { return DisplayLost() ? nullptr : W().window.get(); }
SDL_Renderer* Renderer() { return DisplayLost() ? nullptr : W().renderer.get(); }
}  // namespace sdlhost

namespace host {

uint32_t NowMs() {
  if (!SDL_WasInit(SDL_INIT_TIMER)) SDL_InitSubSystem(SDL_INIT_TIMER);
  return SDL_GetTicks();
}

// The game's waits end on a millisecond boundary: SDL_Delay sleeps through the
// whole milliseconds, and the last one is polled with pauses short enough not
// to overshoot it. Vsync stays off: the 16 ms tick, not the display's refresh,
// sets the game's speed.
void SleepMs(uint32_t ms) { SDL_Delay(ms); }

void BusyPause() {
  const timespec pause{0, 100 * 1000};
  nanosleep(&pause, nullptr);
}

bool SyncFile(std::FILE* file) { return file && std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

std::FILE* CreateFileAnew(const char* path) { return posix::CreateFileAnew(path); }

bool CreateMainWindow(WindowMode mode, const char* caption, int clientWidth, int clientHeight) {
  // SDL turns SIGINT and SIGTERM into a quit event: the window "is destroyed".
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
  sdlhost::WatchForDisplayLoss();
  SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (mode == WindowMode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALWAYS_ON_TOP;
  // Full screen starts at the desktop's size, so that the window covers it even
  // where no window manager acts on the full-screen request.
  SDL_DisplayMode desktop;
  if (mode == WindowMode::FullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    clientWidth = desktop.w;
    clientHeight = desktop.h;
  }
  WindowObjects& w = W();
  w.window.reset(SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, clientWidth,
                                  clientHeight, flags));
  if (!w.window) return false;
  if (mode == WindowMode::FullScreen) SDL_ShowCursor(SDL_DISABLE);
  w.renderer.reset(SDL_CreateRenderer(w.window.get(), -1, 0));
  if (!w.renderer) w.renderer.reset(SDL_CreateRenderer(w.window.get(), -1, SDL_RENDERER_SOFTWARE));
  IgnoreEventsWithoutMessage();
  if (SDL_NumJoysticks() > 0) w.joystick.reset(SDL_JoystickOpen(0));
  g_destroyed = false;
  return true;
}

void DestroyMainWindow() {
  WindowObjects& w = W();
  w.joystick.reset();
  sdlhost::DropTextures();  // a renderer takes its textures with it
  if (sdlhost::DisplayLost()) {
    // Without a display nothing of the window can be taken down any more.
    (void)w.renderer.release();
    (void)w.window.release();
    return;
  }
  w.renderer.reset();
  w.window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
}

void ComInitialize() {}
void ComUninitialize() {}

void SetDestroyHandler(DestroyHandler handler) { g_destroyHandler = handler; }

bool PumpOneMessage() {
  if (!sdlhost::Window()) return false;
  SDL_PumpEvents();
  DropEventsWithoutMessage();
  SDL_Event event;
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) return false;
  if (event.type == SDL_QUIT) {
    WindowGone();
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
    WindowGone();
  }
  return true;
}

bool KeyDown(int virtualKey) {
  if (!W().window) return false;
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  return keys && count >= SDL_NUM_SCANCODES && ScancodeDown(keys, virtualKey);
}

bool ReadJoystick(int id, JoystickState* out) {
  SDL_Joystick* joystick = W().joystick.get();
  if (id != 0 || !joystick) return false;
  // Joystick events are not queued, so the state is brought up to date here.
  SDL_JoystickUpdate();
  if (!SDL_JoystickGetAttached(joystick)) return false;
  // SDL axes run -32768..32767; the game expects 0..65535 with the centre at 32768.
  out->x = static_cast<uint32_t>(SDL_JoystickGetAxis(joystick, 0) + 32768);
  out->y = static_cast<uint32_t>(SDL_JoystickGetAxis(joystick, 1) + 32768);
  out->buttons = 0;
  int buttons = SDL_JoystickNumButtons(joystick);
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(joystick, b)) out->buttons |= 1u << b;
  return true;
}

void ShowMessageBox(const char* caption, const char* text) {
  // The game's texts are EUC-KR; the desktop wants UTF-8.
  const std::string c = sdlhost::EucKrToUtf8(caption), t = sdlhost::EucKrToUtf8(text);
  std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
  if (BoxesOff() || sdlhost::DisplayLost()) return;
  // Without a box (no X core fonts, no display) the text above is all the
  // player gets; say why, and go on as if it had been answered.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c.c_str(), t.c_str(), sdlhost::Window()) != 0)
    std::fprintf(stderr, "(the message box could not be shown: %s)\n", SDL_GetError());
}

}  // namespace host

// The real host's event queue under a virtual X server: a flood of events that
// no window message stands for never holds back a close request.
#include <gtest/gtest.h>

#include <new>

#include "engine/2d/frame_2d.h"
#include "engine/host/host.h"
#include "engine/host/sdl/sdl_state.h"
#include "engine/platform/app_window.h"

namespace {

// Counts its ticks and draws nothing.
class CCountingFrame : public C2dFrame {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CCountingFrame; }
  void Draw() override {}
  void PostUpdate() override {
    if (++passes >= 100) Stop();
  }
  int passes = 0;
};

struct FloodRow {
  const char* name;
  Uint32 type;
};

class SdlEventFlood : public ::testing::TestWithParam<FloodRow> {};

}  // namespace

TEST_P(SdlEventFlood, ACloseBehindTenThousandEventsEndsTheGameWithinTwoTicks) {
  QuitRequested = 0;
  ASSERT_EQ(CreateAppWindow(), 1);
  // The new window's own messages (shown, exposed, focused) come first.
  SDL_Delay(100);
  for (int i = 0; i < 1000 && host::PumpOneMessage(); ++i) {
  }
  for (int i = 0; i < 10000; ++i) {
    SDL_Event event{};
    event.type = GetParam().type;
    if (event.type == SDL_JOYAXISMOTION) event.jaxis.value = static_cast<Sint16>(i * 7);
    if (event.type == SDL_MOUSEMOTION) event.motion.x = i % 640;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << i;
  }
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(sdlhost::Window());
  ASSERT_EQ(SDL_PushEvent(&close), 1);

  CCountingFrame frame;
  frame.running = 1;
  frame.Run();
  EXPECT_EQ(QuitRequested, 1);
  EXPECT_LE(frame.passes, 2);
  DestroyAppWindow();
  QuitRequested = 0;
}

INSTANTIATE_TEST_SUITE_P(Events, SdlEventFlood,
                         ::testing::Values(FloodRow{"JoystickAxis", SDL_JOYAXISMOTION},
                                           FloodRow{"MouseMotion", SDL_MOUSEMOTION},
                                           FloodRow{"TextInput", SDL_TEXTINPUT}),
                         [](const auto& info) { return std::string(info.param.name); });

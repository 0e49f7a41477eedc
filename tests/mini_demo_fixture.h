// The mini games on the demo data: the game's frame set with the keyboard as
// the active pad, a mini frame started as the frame manager starts it and
// stepped one update at a time with the keys of a route, as the frame loop
// polls them.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/gdi_display.h"
#include "engine/core/frame_manager.h"
#include "engine/core/resource_table.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "game/screens/basket_frame.h"
#include "game/screens/mini_frame.h"
#include "game/screens/progress.h"
#include "game/screens/soccer_frame.h"
#include "game/screens/startup.h"
#include "tests/demo_data_dir.h"
#include "tests/test_support.h"
#include "tests/title_screens_support.h"
#include "tools/mkdata/mini_routes.h"

// Sets the keyboard's keys from a route's rows for one update tick, touching
// the host's key timeline only where a key changes.
class RouteKeys {
 public:
  explicit RouteKeys(const std::vector<mkdata::KeyHold>& keys) : keys_(keys) {}
  void For(int32_t tick) {
    std::map<int, bool> down;
    for (const mkdata::KeyHold& hold : keys_) down[hold.key] = down[hold.key] || (hold.from <= tick && tick < hold.to);
    for (const auto& [key, isDown] : down) {
      if (set_[key] == isDown) continue;
      set_[key] = isDown;
      fakehost::KeyAt(fakehost::Now(), key, isDown);
    }
  }

 private:
  std::vector<mkdata::KeyHold> keys_;
  std::map<int, bool> set_;
};

class MiniOnDemoData : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    ResetSoccerCounters();
    basketTicks = 0;
    TheProgram = Program();
    // What each program's main installs before the game starts.
    if (Program() == ProgramKind::DDSoft) InstallSoftwareTiles();
    if (Program() == ProgramKind::Gdi) InstallGdiDisplay();
    MakePads();
    StartDevices();
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
    RegisterGameFrames();
    ActivePad = MainKeyPad;
  }
  void TearDown() override {
    if (CurrentFrame) CurrentFrame->Exit();
    CurrentFrame = nullptr;
    fakehost::SetPumpHook(nullptr);
    TheFrameManager.Reset();
    GetGlobalResourceTable().ClearResources();
    StopDevices();
    RemoveGdiDisplay();  // also removes the software tiles
    TheControllerManager.DeleteAll();
    MainKeyPad = nullptr;
    MainJoyPad = nullptr;
    ResetEngineGlobals();
    ResetProgress();
    ResetSoccerCounters();
  }

  virtual ProgramKind Program() const { return ProgramKind::DDraw; }

  template <class T = CMiniFrame>
  T* Start(const std::string& name) {
    T* frame = dynamic_cast<T*>(TheFrameManager.FindFrame(name));
    CurrentFrame = frame;
    if (frame) frame->Init();
    tick_ = 0;
    return frame;
  }
  CMiniFrame* Frame() const { return dynamic_cast<CMiniFrame*>(CurrentFrame); }

  // One update with the keys of update tick `tick_`, polled as the loop polls.
  void Step(RouteKeys& keys) {
    fakehost::Advance(16);
    keys.For(tick_);
    ActivePad->Poll();
    Frame()->Update();
    ++tick_;
  }
  // Replays a route from the frame's start until it changes to the world map
  // or `limit` updates have run; the state changes seen, by update tick.
  std::vector<mkdata::StateChange> Replay(const mkdata::MiniRoute& route, int32_t limit = 4000) {
    if (route.seeded) SeedRandom(route.seed);
    Start(route.frame);
    RouteKeys keys(route.keys);
    std::vector<mkdata::StateChange> changes;
    int32_t last = Frame()->state;
    while (Frame()->running && tick_ < limit) {
      Step(keys);
      if (Frame()->state != last) {
        last = Frame()->state;
        changes.push_back({tick_ - 1, last});
      }
    }
    // A key the route still holds must not reach the next replay.
    keys.For(INT32_MAX);
    return changes;
  }

  DemoDataDir demo_;
  int32_t tick_ = 0;
};

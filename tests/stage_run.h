// A demo stage played by keys: the stage frame started directly on the demo
// data as the frame manager starts it, the keyboard pad polled once a tick on
// the fake host's key timeline, and the frame's update run tick by tick
// (without drawing, which the keys do not need).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/tview_2d.h"
#include "engine/core/frame_manager.h"
#include "engine/core/resource_table.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/actors/game_context.h"
#include "game/actors/player.h"
#include "game/screens/game_frame.h"
#include "game/screens/progress.h"
#include "game/screens/startup.h"
#include "tests/demo_data_dir.h"
#include "tests/test_support.h"

// A key down for the stage's update ticks [from, to), counted from 0.
struct StageKey {
  int virtualKey;
  int32_t from;
  int32_t to;
};

class StageRun {
 public:
  StageRun() {
    EXPECT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    EXPECT_EQ(InitSound(), 1);
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
    CreateControllers();
    ActivePad = MainKeyPad;
    GameState.lives = 3;
  }
  ~StageRun() {
    if (frame) frame->Exit();
    CurrentFrame = nullptr;
    delete frame;
    GetGlobalResourceTable().ClearResources();
    TheControllerManager.DeleteAll();
    MainKeyPad = nullptr;
    ActivePad = nullptr;
    ReleaseSound();
    ResetProgress();
    ResetEngineGlobals();
  }
  StageRun(const StageRun&) = delete;
  StageRun& operator=(const StageRun&) = delete;

  // Starts the stage frame of that stage index, as GotoStage and the frame
  // manager would.
  void Enter(int32_t stage) {
    GameState.curStage = stage;
    frame = new CGameFrame;
    frame->name = StageTable[stage].code;
    frame->view = new C2dTView;
    frame->context = context = new CGameContext;
    CurrentFrame = frame;
    frame->Init();
    hero = frame->player.Get();
    EXPECT_NE(hero, nullptr);
  }
  void Hold(const std::vector<StageKey>& keys) {
    for (const StageKey& k : keys) fakehost::HoldKey(k.virtualKey, Ms(k.from), Ms(k.to));
  }
  // One tick: the pad is polled at the tick's time, then the frame updates.
  void Tick() {
    fakehost::SetTime(Ms(ticks));
    ActivePad->Poll();
    frame->Update();
    ++ticks;
  }
  // Ticks until `done` holds after a tick, at most until tick `limit`; the
  // number of ticks run when it held, or 0.
  template <class Done>
  int32_t RunUntil(Done done, int32_t limit) {
    while (ticks < limit) {
      Tick();
      if (done()) return ticks;
    }
    return 0;
  }
  // The frame change that a stage exit, a death or the stage end asked for.
  static const std::string& NextFrame() { return TheFrameManager.Next(); }

  DemoDataDir demo;  // the working directory, for every file the stage reads
  CGameFrame* frame = nullptr;
  CGameContext* context = nullptr;
  CPlayer* hero = nullptr;
  int32_t ticks = 0;

 private:
  static uint32_t Ms(int32_t tick) { return static_cast<uint32_t>(tick) * 16u + 1u; }
};

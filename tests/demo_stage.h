// A demo stage in its real stage frame: the demo data as the working
// directory, the global table loaded, and the frame started as the frame
// manager starts it, with its hero made by script name. The test steers the
// hero one tick at a time, either on a pad of its own whose buttons each tick
// names, or with keys held on the fake host's timeline that the program's
// keyboard pad reads at each tick's time, as the frame loop polls it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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
#include "tests/stage_actor_world.h"
#include "tests/test_support.h"
#include "tools/mkdata/routes.h"

class DemoStage {
 public:
  // What steers the hero: the test's own pad (Play names its buttons), or
  // the program's pads with the keyboard active, read from the keys held on
  // the host's timeline (Hold), in a game with the three lives a new one has.
  enum class Input { kPad, kKeys };

  DemoStage() = default;
  ~DemoStage() { Close(); }
  DemoStage(const DemoStage&) = delete;
  DemoStage& operator=(const DemoStage&) = delete;

  // The engine and the game back at their start, the sound on and the demo
  // data's global table loaded, as the program starts.
  void Open(Input input = Input::kPad) {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    open_ = true;
    input_ = input;
    ticks = 0;
    ASSERT_EQ(InitSound(), 1);
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
    if (input_ == Input::kKeys) {
      CreateControllers();
      GameState.lives = 3;
    }
  }
  // The frame left and every global put back (also when the stage goes).
  void Close() {
    if (!open_) return;
    open_ = false;
    if (frame_) frame_->Exit();
    frame_.reset();
    context = nullptr;
    player = nullptr;
    CurrentFrame = nullptr;
    ActivePad = nullptr;
    GetGlobalResourceTable().ClearResources();
    if (input_ == Input::kKeys) {
      TheControllerManager.DeleteAll();
      MainKeyPad = nullptr;
    }
    ReleaseSound();
    ResetProgress();
    ResetEngineGlobals();
  }

  // Starts the stage frame of that name as the frame manager would.
  void EnterStage(const std::string& stage) {
    if (frame_) frame_->Exit();
    frame_ = std::make_unique<CGameFrame>();
    frame_->name = stage;
    frame_->view = new C2dTView;
    frame_->context = context = new CGameContext;
    CurrentFrame = frame_.get();
    if (input_ == Input::kPad) ActivePad = &pad_;
    frame_->Init();
    player = frame_->player.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(fakehost::Boxes().empty());
  }
  // The stage of that stage-table index, made the current one first as
  // GotoStage does.
  void EnterStage(int32_t index) {
    GameState.curStage = index;
    EnterStage(std::string(StageTable[index].code));
  }
  // The stage table's index of a stage code, or -1.
  static int32_t StageIndex(const std::string& code) {
    for (int32_t i = 0; i < kStageCount; ++i)
      if (code == StageTable[i].code) return i;
    return -1;
  }

  // Keys down on the host's timeline, each for the ticks [from, to) counted
  // from 0 (Input::kKeys).
  void Hold(const std::vector<mkdata::KeyHold>& keys) {
    for (const mkdata::KeyHold& k : keys) fakehost::HoldKey(k.key, Ms(k.from), Ms(k.to));
  }
  // One tick: the pad is read (the test's with these buttons (PadButton)
  // down, or the keyboard at the tick's time), then the frame updates.
  // `player` is the frame's hero after it, null once it is gone.
  void Play(const std::vector<int>& buttons = {}) {
    if (input_ == Input::kKeys) {
      fakehost::SetTime(Ms(ticks));
      ActivePad->Poll();
    } else {
      for (int b = 0; b < kPadButtons; ++b) pad_.raw[b] = 0;
      for (int b : buttons) pad_.raw[b] = 1;
      pad_.UpdateButtons();
    }
    frame_->Update();
    player = frame_->player.Get();
    ++ticks;
  }
  // Plays until `done` holds after a tick, at most until tick `limit`; the
  // number of ticks played when it held, or 0.
  template <class Done>
  int32_t RunUntil(Done done, int32_t limit) {
    while (ticks < limit) {
      Play();
      if (done()) return ticks;
    }
    return 0;
  }

  template <class T>
  std::vector<T*> All() const {
    return ActorsOf<T>(*context);
  }
  // How often the sound of that file was played, told by its samples.
  static int Played(const std::string& name) {
    const std::vector<uint8_t> samples = DemoDataDir::SoundSamples(name);
    int n = 0;
    for (int id : fakehost::SoundsPlayed()) n += fakehost::SoundBytes(id) == samples ? 1 : 0;
    return n;
  }
  // The frame change that a stage exit, a death or the stage end asked for.
  static const std::string& NextFrame() { return TheFrameManager.Next(); }

  std::unique_ptr<CGameFrame> frame_;
  CGameContext* context = nullptr;
  CPlayer* player = nullptr;
  CController pad_;
  DemoDataDir demo_;
  int32_t ticks = 0;  // the ticks played since Open

 private:
  static uint32_t Ms(int32_t tick) { return static_cast<uint32_t>(tick) * 16u + 1u; }

  Input input_ = Input::kPad;
  bool open_ = false;
};

// The stage as a test fixture: open for each test, on the test's own pad.
class DemoStageTest : public ::testing::Test, public DemoStage {
 protected:
  void SetUp() override { Open(); }
  void TearDown() override { Close(); }
};

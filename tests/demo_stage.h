// A demo stage in its real stage frame: the demo data as the working
// directory, the global table loaded, and the frame started as the frame
// manager starts it, with its hero made by script name on a pad the test
// steers one tick at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/tview_2d.h"
#include "engine/core/resource_table.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/actors/game_context.h"
#include "game/actors/player.h"
#include "game/screens/game_frame.h"
#include "game/screens/progress.h"
#include "tests/demo_data_dir.h"
#include "tests/stage_actor_world.h"
#include "tests/test_support.h"

class DemoStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    ASSERT_EQ(InitSound(), 1);
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
  }
  void TearDown() override {
    if (frame_) frame_->Exit();
    frame_.reset();
    CurrentFrame = nullptr;
    ActivePad = nullptr;
    GetGlobalResourceTable().ClearResources();
    ReleaseSound();
    ResetProgress();
    ResetEngineGlobals();
  }

  void EnterStage(const std::string& stage) {
    if (frame_) frame_->Exit();
    frame_ = std::make_unique<CGameFrame>();
    frame_->name = stage;
    frame_->view = new C2dTView;
    frame_->context = context = new CGameContext;
    CurrentFrame = frame_.get();
    ActivePad = &pad_;
    frame_->Init();
    player = frame_->player.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(fakehost::Boxes().empty());
  }
  // One tick of the stage with these buttons (PadButton) down.
  void Play(std::initializer_list<int> buttons = {}) {
    for (int b = 0; b < kPadButtons; ++b) pad_.raw[b] = 0;
    for (int b : buttons) pad_.raw[b] = 1;
    pad_.UpdateButtons();
    frame_->Update();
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

  std::unique_ptr<CGameFrame> frame_;
  CGameContext* context = nullptr;
  CPlayer* player = nullptr;
  CController pad_;
  DemoDataDir demo_;
};

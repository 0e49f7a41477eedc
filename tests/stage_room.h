// A demo stage in its real stage frame, met by a scripted stand-in hero that
// moves as the hero does on the path, and stand-in thrown monsters: for the
// monster tests that watch events a real hero would answer (demo_stage.h
// steers the real hero).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/tview_2d.h"
#include "engine/core/resource_table.h"
#include "engine/platform/sound.h"
#include "game/actors/game_context.h"
#include "game/screens/game_frame.h"
#include "game/screens/progress.h"
#include "tests/demo_data_dir.h"
#include "tests/stage_actor_world.h"
#include "tools/mkdata/routes.h"

class StageRoom : public ::testing::Test {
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
    CurrentFrame = nullptr;
    delete frame_;
    GetGlobalResourceTable().ClearResources();
    ReleaseSound();
    ResetProgress();
    ResetEngineGlobals();
  }

  // Starts a stage frame as the frame manager does, with the stand-in hero
  // standing on the path at the start.
  void Enter(const std::string& stage) {
    frame_ = new CGameFrame;
    frame_->name = stage;
    frame_->view = new C2dTView;
    frame_->context = context = new CGameContext;
    CurrentFrame = frame_;
    frame_->Init();
    hero = new TestHero;
    hero->Init();
    hero->width = 25.0f;
    hero->height = 40.0f;
    hero->x = mkdata::kStartX;
    hero->y = mkdata::kGroundY - 1;
    context->AddActor(hero);
    context->players.push_back(hero);
    ASSERT_TRUE(fakehost::Boxes().empty());
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) frame_->Update();
  }
  template <class T>
  std::vector<T*> All() const {
    return ActorsOf<T>(*context);
  }
  // The hero's head and its two wall probes ahead (x + 10 at y - 16, x + 12 at
  // y - 32) meet no block.
  bool WayAheadClear() const {
    const int32_t x = static_cast<int32_t>(hero->x), y = static_cast<int32_t>(hero->y);
    return context->IsSolidAt(x + 10, y - 16) == 0 && context->IsSolidAt(x + 12, y - 32) == 0 &&
           context->IsSolidAt(x, y - 40) == 0;
  }
  // One tick of walking right at the hero's top speed, with its ground rule:
  // up out of anything solid under its feet, down to the ground below.
  void WalkRight() {
    hero->x += 4.0f;
    const int32_t x = static_cast<int32_t>(hero->x);
    auto solid = [&](int32_t y) { return context->IsSolidAt(x, y) == 2 || context->AttrAt(x, y) == 2; };
    while (solid(static_cast<int32_t>(hero->y))) hero->y -= 1.0f;
    for (int i = 0; i < 15 && !solid(static_cast<int32_t>(hero->y) + 1); ++i) hero->y += 1.0f;
    Tick();
  }
  // Moves a stand-in thrown monster into an actor for one tick.
  TestHero* ThrowAt(const C2dActor* target) {
    TestHero* thrown = new TestHero;
    thrown->Init();
    thrown->width = 32.0f;
    thrown->height = 50.0f;
    thrown->x = target->x;
    thrown->y = target->y;
    thrown->contactAnswer = EV_DAMAGE;
    thrown->contactA = 1;
    context->AddActor(thrown);
    context->AddThrow(thrown);
    Tick();
    context->RemoveThrow(thrown);
    thrown->x = -1000.0f;
    return thrown;
  }

  // How often the sound of that file was played, told by its samples.
  static int Played(const std::string& name) {
    const std::vector<uint8_t> samples = DemoDataDir::SoundSamples(name);
    int n = 0;
    for (int id : fakehost::SoundsPlayed()) n += fakehost::SoundBytes(id) == samples ? 1 : 0;
    return n;
  }

  CGameFrame* frame_ = nullptr;
  CGameContext* context = nullptr;
  TestHero* hero = nullptr;
  DemoDataDir demo_;
};

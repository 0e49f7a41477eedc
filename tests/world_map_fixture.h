// The world maps on the fake host with the demo data: the five map frames
// registered alone, a map started without its loop and stepped one actor
// update at a time by a pad the test sets, or run in its own loop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/dview_2d.h"
#include "engine/core/frame_manager.h"
#include "engine/platform/controller.h"
#include "game/screens/progress.h"
#include "game/screens/theme_context.h"
#include "game/screens/theme_frame.h"
#include "game/screens/theme_player.h"
#include "game/screens/theme_point.h"
#include "tests/demo_data_dir.h"
#include "tests/test_support.h"
#include "tests/title_screens_support.h"

class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    StartScreenTest();
    FrameManager& fm = TheFrameManager;
    fm.AddFrameType("themeframe", typeid(CThemeFrame), typeid(C2dDView), typeid(CThemeContext));
    for (const char* map : {"theme1", "theme2", "theme3", "theme4", "theme5"}) fm.CreateFrame("themeframe", map);
  }
  void TearDown() override {
    if (CurrentFrame) CurrentFrame->Exit();
    CurrentFrame = nullptr;
    StopDevices();
    fakehost::SetPumpHook(nullptr);
    ResetEngineGlobals();
    ResetProgress();
  }

  // A fresh start for the next row of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  static std::string MapName(int world) { return "theme" + std::to_string(world); }
  CThemeFrame* MapFrame(int world) const {
    return dynamic_cast<CThemeFrame*>(TheFrameManager.FindFrame(MapName(world)));
  }

  // Starts world w's map as the frame manager does, without its loop; the
  // marker then reads the test's pad. A map started before is left first.
  CThemeFrame* Start(int world) {
    if (CurrentFrame) CurrentFrame->Exit();
    CThemeFrame* frame = MapFrame(world);
    CurrentFrame = frame;
    ActivePad = &pad_;
    pad_.ResetPad();
    frame->Init();
    return frame;
  }
  CThemeContext* Map() const { return dynamic_cast<CThemeContext*>(CurrentFrame->GetContext()); }
  CThemePlayer* Marker() const {
    for (CActor* actor : Map()->Actors())
      if (auto* marker = dynamic_cast<CThemePlayer*>(actor)) return marker;
    return nullptr;
  }
  std::vector<CThemePoint*> Points() const {
    std::vector<CThemePoint*> points;
    for (CActor* actor : Map()->Actors())
      if (auto* point = dynamic_cast<CThemePoint*>(actor)) points.push_back(point);
    return points;
  }
  // One update of the map's actors with the pad's direction and button A.
  void Step(int direction = PD_NONE, int buttonA = BS_UP) {
    pad_.direction = direction;
    pad_.state[PB_A] = buttonA;
    Map()->UpdateActors();
  }
  // Steps with the pad at rest until the marker idles; the steps taken.
  int StepUntilIdle(int limit = 200) {
    int n = 0;
    while (Marker()->state != TP_IDLE && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
  static void Clear(const std::vector<int>& stages) {
    for (int s : stages) SetStageCleared(s);
  }

  DemoDataDir demo_;
  CController pad_;
};

// A test that runs one of the three programs on the demo data: the program's
// kind and the back ends its main installs, set up and taken down again.
#pragma once

#include <gtest/gtest.h>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/gdi_display.h"
#include "game/screens/progress.h"
#include "tests/demo_data_dir.h"
#include "tests/test_support.h"

class ProgramOnDemoData : public ::testing::TestWithParam<ProgramKind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    TheProgram = GetParam();
    // What each program's main installs before the game starts.
    if (GetParam() == ProgramKind::DDSoft) InstallSoftwareTiles();
    if (GetParam() == ProgramKind::Gdi) InstallGdiDisplay();
  }
  void TearDown() override {
    fakehost::SetPumpHook(nullptr);
    RemoveGdiDisplay();  // also removes the software tiles
    ResetEngineGlobals();
    ResetProgress();
  }
  DemoDataDir demo_;
};

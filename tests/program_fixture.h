// A test that runs one of the three programs on the demo data: the program's
// kind and the back ends its main installs, set up and taken down again.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/gdi_display.h"
#include "game/screens/progress.h"
#include "tests/demo_data_dir.h"
#include "tests/test_support.h"

// A short movie for the fake host: the demo set's movie files are only read
// by the real one.
inline fakehost::FakeMovie ShortMovie() {
  fakehost::FakeMovie movie;
  movie.info.width = 320;
  movie.info.height = 240;
  movie.info.rate = 10;
  movie.info.scale = 1;
  movie.info.samples = 5;
  for (int i = 0; i < 5; ++i) movie.frames565.emplace_back(320 * 240, static_cast<uint16_t>(0x1234 * (i + 1)));
  for (int i = 0; i < 5; ++i) movie.frames8.emplace_back(320 * 240, static_cast<uint8_t>(i + 1));
  return movie;
}
// The opening movie, half a second long, for both movie settings.
inline void AddShortOpening() {
  fakehost::AddMovie("opening.avi", ShortMovie());
  fakehost::AddMovie("opening8.avi", ShortMovie());
}

// The three programs as test parameters, named for the test list.
inline auto AllPrograms() { return ::testing::Values(ProgramKind::DDraw, ProgramKind::DDSoft, ProgramKind::Gdi); }
inline std::string ProgramName(const ::testing::TestParamInfo<ProgramKind>& info) {
  return info.param == ProgramKind::DDraw ? "DDraw" : info.param == ProgramKind::DDSoft ? "DDSoft" : "Gdi";
}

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

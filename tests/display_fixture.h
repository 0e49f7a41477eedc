// Tests that need the full-screen display on the fake host: a fresh engine,
// the display up in 640x480x8, and everything put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/display.h"
#include "engine/platform/display_device.h"
#include "engine/platform/draw_target.h"
#include "engine/platform/game_palette.h"
#include "engine/platform/screen.h"
#include "tests/test_support.h"

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    FailDisplayModes(false);
    SetFixedDrawTarget(nullptr, 0);
    TheGamePalette = GamePalette();
    ASSERT_EQ(InitDirectDraw(), 1);
  }
  void TearDown() override {
    ReleaseDirectDraw();
    FailDisplayModes(false);
    TheGamePalette = GamePalette();
  }
  // Every entry i of a palette set to (i, 255 - i, i / 2).
  static void Ramp(PalEntry* entries) {
    for (int i = 0; i < 256; ++i) entries[i] = PalEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
  }
};

/*
 * Checks the controller state machine: raw button flags go in, UpdateButtons turns them into
 * per-button states, a double-press window and an eight-way direction. It covers both the shared
 * logic and the keyboard and joystick pads that fill the raw flags from the fake host. The key and
 * joystick tests reset engine globals first, because the fake host's keys and joystick are shared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/controller.h"
#include "tests/support/test_support.h"

namespace {

// Feeds one button's raw state poll by poll and collects its states.
std::vector<int> Tap(const std::vector<int>& downAtPoll, int polls, int button = PB_A) {
  CController pad;
  std::vector<int> states;
  for (int poll = 1; poll <= polls; ++poll) {
    // All raw flags are cleared each poll, so a button is down only on the polls listed.
    for (int& r : pad.raw) r = 0;
    for (int d : downAtPoll)
      if (d == poll) pad.raw[button] = 1;
    pad.UpdateButtons();
    states.push_back(pad.state[button]);
  }
  return states;
}

}  // namespace

TEST(Controller, TapsWithinAndOutsideTheDoublePressWindow) {
  // Press, release, press again within the window, release. In this run the plain press reads 1,
  // the repeat 4 and each release 3.
  EXPECT_EQ(Tap({1, 3}, 4), (std::vector<int>{1, 3, 4, 3}));
  EXPECT_EQ(Tap({1, 3, 5}, 6), (std::vector<int>{1, 3, 4, 3, 4, 3}));  // a third tap is still "again"
  std::vector<int> late = Tap({1, 17}, 17);
  EXPECT_EQ(late[0], BS_PRESSED);
  EXPECT_EQ(late[16], BS_PRESSED);  // the window has closed
  // A second press up to poll 15 still counts as again, one at poll 16 does not, so the window
  // covers fifteen polls.
  EXPECT_EQ(Tap({1, 15}, 15)[14], BS_PRESSED_AGAIN);  // the last poll inside the window
  EXPECT_EQ(Tap({1, 16}, 16)[15], BS_PRESSED);        // the first poll after it
}

TEST(Controller, HeldKeyAndReset) {
  CController pad;
  pad.raw[PB_B] = 1;
  pad.UpdateButtons();
  EXPECT_EQ(pad.state[PB_B], BS_PRESSED);
  pad.UpdateButtons();
  EXPECT_EQ(pad.state[PB_B], BS_HELD);
  // ResetPad forgets the earlier press, so the same button down again reads as a fresh press, and
  // the window is back at 15.
  pad.ResetPad();
  pad.raw[PB_B] = 1;
  pad.UpdateButtons();
  EXPECT_EQ(pad.state[PB_B], BS_PRESSED);
  EXPECT_EQ(pad.window, 15);
}

TEST(Controller, EveryDirectionCombination) {
  // Bits: 1 up, 2 left, 4 right, 8 down.
  const int expected[16] = {
      PD_NONE,    PD_UP,      PD_LEFT,      PD_UP_LEFT,  PD_RIGHT,      PD_UP_RIGHT, PD_LEFT,   PD_UP_LEFT,
      PD_DOWN,    PD_UP,      PD_DOWN_LEFT, PD_UP_LEFT,  PD_DOWN_RIGHT, PD_UP_RIGHT, PD_DOWN_LEFT, PD_UP_LEFT,
  };
  for (int bits = 0; bits < 16; ++bits) {
    CController pad;
    pad.raw[PB_UP] = bits & 1;
    pad.raw[PB_LEFT] = (bits >> 1) & 1;
    pad.raw[PB_RIGHT] = (bits >> 2) & 1;
    pad.raw[PB_DOWN] = (bits >> 3) & 1;
    pad.UpdateButtons();
    EXPECT_EQ(pad.direction, expected[bits]) << "bits " << bits;
  }
}

TEST(Controller, PadStateRoundTrip) {
  CController pad;
  // Seven ints cover the direction and the rest of the pad's saved state; setting them and reading
  // back must give the same values.
  const int in[7] = {PD_DOWN, 1, 2, 3, 4, 0, 2};
  pad.SetPadState(in);
  int out[7];
  pad.GetPadState(out);
  EXPECT_TRUE(std::equal(in, in + 7, out));
}

TEST(Controller, KeyPadReadsItsKeysFromTheHost) {
  ResetEngineGlobals();
  CKeyPad pad;
  // Maps button A to Control and Left to the left arrow; unmapped buttons stay up.
  pad.SetKey(PB_A, host::kVkControl);
  pad.SetKey(PB_LEFT, host::kVkLeft);
  // Keys go down at time 0 of the fake clock, so the poll sees them as held.
  fakehost::KeyAt(0, host::kVkControl, true);
  fakehost::KeyAt(0, host::kVkLeft, true);
  fakehost::KeyAt(0, host::kVkAlt, true);  // Alt: no button maps to it here
  pad.Poll();
  EXPECT_EQ(pad.state[PB_A], BS_PRESSED);
  EXPECT_EQ(pad.state[PB_B], BS_UP);
  EXPECT_EQ(pad.direction, PD_LEFT);
}

TEST(Controller, JoystickThresholdsAndAbsentJoystick) {
  ResetEngineGlobals();
  struct Case {
    uint32_t x, y, buttons;
    int direction;
    int a, b;
  } cases[] = {
      {32768, 32768, 0, PD_NONE, 0, 0},
      {16384, 32768, 0, PD_NONE, 0, 0},  // exactly 16384 is not left
      {16383, 32768, 0, PD_LEFT, 0, 0},
      {49152, 32768, 0, PD_NONE, 0, 0},  // exactly 49152 is not right
      {49153, 32768, 0, PD_RIGHT, 0, 0},
      {32768, 16383, 0, PD_UP, 0, 0},
      {32768, 49153, 0, PD_DOWN, 0, 0},
      {0, 65535, 3, PD_DOWN_LEFT, 1, 1},
      {65535, 0, 2, PD_UP_RIGHT, 0, 1},
  };
  for (const Case& c : cases) {
    CJoyPad pad;
    host::JoystickState js;
    js.x = c.x;
    js.y = c.y;
    js.buttons = c.buttons;
    fakehost::SetJoystick(true, js);
    pad.Poll();
    EXPECT_EQ(pad.direction, c.direction) << c.x << "," << c.y;
    EXPECT_EQ(pad.raw[PB_A], c.a);
    EXPECT_EQ(pad.raw[PB_B], c.b);
  }
  CJoyPad pad;
  fakehost::SetJoystick(true, {0, 0, 3});
  // The first poll presses A, so the next poll can show the release.
  pad.Poll();
  fakehost::SetJoystick(false);
  pad.Poll();  // unplugged: everything reads up
  EXPECT_EQ(pad.direction, PD_NONE);
  // An unplugged pad reads as all buttons up, so A goes from pressed to released, not to up.
  EXPECT_EQ(pad.state[PB_A], BS_RELEASED);
}

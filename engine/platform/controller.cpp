/*
 * Turns raw device readings into per-tick button states for keyboard and joystick pads. Each Poll
 * fills raw with 0 or 1 per button and then calls UpdateButtons. UpdateButtons derives the
 * eight-way direction, and each button's state from raw against the previous tick's prevRaw.
 * pressTimer marks a second press inside window ticks. ControllerManager owns every pad it
 * creates, and the pointers it returned become invalid after DeleteAll.
 */
#include "engine/platform/controller.h"

#include "engine/host/host.h"

ControllerManager TheControllerManager;
CKeyPad* MainKeyPad = nullptr;
CJoyPad* MainJoyPad = nullptr;
CController* ActivePad = nullptr;

// values[0] is the direction and values[1..6] the button states in PadButton order; GetPadState
// uses the same layout.
void CController::SetPadState(const int values[7]) {
  direction = values[0];
  for (int i = 0; i < kPadButtons; ++i) state[i] = values[i + 1];
}

void CController::GetPadState(int values[7]) const {
  values[0] = direction;
  for (int i = 0; i < kPadButtons; ++i) values[i + 1] = state[i];
}

void CController::ResetPad() {
  direction = PD_NONE;
  for (int i = 0; i < kPadButtons; ++i) {
    state[i] = BS_UP;
    raw[i] = 0;
    prevRaw[i] = 0;
    pressTimer[i] = 0;
  }
}

void CController::UpdateButtons() {
  const bool up = raw[PB_UP], left = raw[PB_LEFT], right = raw[PB_RIGHT], down = raw[PB_DOWN];
  // Up is tested before down, so up, down and left together give PD_UP_LEFT; left and right alone
  // give PD_LEFT.
  if (up && left) direction = PD_UP_LEFT;
  else if (up && right) direction = PD_UP_RIGHT;
  else if (up) direction = PD_UP;
  else if (down && left) direction = PD_DOWN_LEFT;
  else if (down && right) direction = PD_DOWN_RIGHT;
  else if (down) direction = PD_DOWN;
  else if (left) direction = PD_LEFT;
  else if (right) direction = PD_RIGHT;
  else direction = PD_NONE;

  // A fresh press with no timer running is BS_PRESSED and starts the timer; one made while the
  // timer still counts is BS_PRESSED_AGAIN and does not restart it.
  for (int i = 0; i < kPadButtons; ++i) {
    if (!raw[i]) {
      state[i] = prevRaw[i] ? BS_RELEASED : BS_UP;
    } else if (prevRaw[i]) {
      state[i] = BS_HELD;
    } else if (pressTimer[i] == 0) {
      state[i] = BS_PRESSED;
      pressTimer[i] = window;
    } else {
      state[i] = BS_PRESSED_AGAIN;
    }
  }
  // The timer set this tick is decremented here already, so with window 15 a new press on any of
  // the next 14 ticks counts as again.
  for (int i = 0; i < kPadButtons; ++i) {
    prevRaw[i] = raw[i];
    if (pressTimer[i]) --pressTimer[i];
  }
}

void CKeyPad::Poll() {
  for (int i = 0; i < kPadButtons; ++i) {
    auto it = keys.find(i);
    raw[i] = (it != keys.end() && host::KeyDown(it->second)) ? 1 : 0;
  }
  UpdateButtons();
}

void CJoyPad::Poll() {
  host::JoystickState js;
  if (host::ReadJoystick(joystickId, &js)) {
    // Axis values below 0x4000 or above 0xC000 count as pushed; anything between reads as
    // released.
    raw[PB_UP] = js.y < 0x4000;
    raw[PB_DOWN] = js.y > 0xC000;
    raw[PB_LEFT] = js.x < 0x4000;
    raw[PB_RIGHT] = js.x > 0xC000;
    raw[PB_A] = (js.buttons & 1) != 0;
    raw[PB_B] = (js.buttons & 2) != 0;
  } else {
    // A failed read releases every button, so UpdateButtons reports releases instead of keeping
    // old presses.
    for (int i = 0; i < kPadButtons; ++i) raw[i] = 0;
  }
  UpdateButtons();
}

CKeyPad* ControllerManager::CreateKeyPad() {
  auto* pad = new CKeyPad;
  controllers_.emplace_back(pad);
  return pad;
}

CJoyPad* ControllerManager::CreateJoyPad() {
  auto* pad = new CJoyPad;
  controllers_.emplace_back(pad);
  return pad;
}

// Keyboard and joystick controllers with the same six buttons and per-tick states.
#pragma once

#include <list>
#include <map>
#include <memory>

enum PadButton { PB_UP = 0, PB_LEFT = 1, PB_RIGHT = 2, PB_DOWN = 3, PB_A = 4, PB_B = 5 };
constexpr int kPadButtons = 6;

enum ButtonState {
  BS_UP = 0,
  BS_PRESSED = 1,
  BS_HELD = 2,
  BS_RELEASED = 3,
  BS_PRESSED_AGAIN = 4,  // a press inside the double-press window of an earlier one
};

enum PadDirection {
  PD_NONE = 0,
  PD_UP = 1,
  PD_UP_RIGHT = 2,
  PD_RIGHT = 3,
  PD_DOWN_RIGHT = 4,
  PD_DOWN = 5,
  PD_DOWN_LEFT = 6,
  PD_LEFT = 7,
  PD_UP_LEFT = 8,
};

class CController {
 public:
  CController() { ResetPad(); }
  virtual ~CController() = default;
  virtual void SetPadState(const int values[7]);
  // Reads the device into raw, then UpdateButtons.
  virtual void Poll() {}
  virtual void GetPadState(int values[7]) const;

  void UpdateButtons();
  void ResetPad();

  int direction = PD_NONE;
  int state[kPadButtons] = {};
  int raw[kPadButtons] = {};
  int prevRaw[kPadButtons] = {};
  int pressTimer[kPadButtons] = {};
  int window = 15;
};

class CKeyPad : public CController {
 public:
  void Poll() override;
  void SetKey(int button, int virtualKey) { keys[button] = virtualKey; }
  std::map<int, int> keys;
};

class CJoyPad : public CController {
 public:
  void Poll() override;
  void SetJoystickId(int id) { joystickId = id; }
  int joystickId = 0;
};

class ControllerManager {
 public:
  CKeyPad* CreateKeyPad();
  CJoyPad* CreateJoyPad();
  void DeleteAll() { controllers_.clear(); }

 private:
  std::list<std::unique_ptr<CController>> controllers_;
};

extern ControllerManager TheControllerManager;
extern CKeyPad* MainKeyPad;
extern CJoyPad* MainJoyPad;
// The controller that the frame loops poll.
extern CController* ActivePad;

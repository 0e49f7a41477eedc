// The star-coin game's hero: it walks and jumps to catch the falling star
// coins; a bomb knocks it down, and the end screen stops it.
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"
#include "game/actors/minigames/mini_jumper.h"

class CController;

// States beyond the walk and the jump (mini_jumper.h).
enum Mini3PlayerState {
  M3_HIT = JS_HIT,    // thrown up by a bomb
  M3_DOWN = JS_DOWN,  // on the ground; tells the frame after 50 ticks
  M3_STOPPED = 10,    // the end screen stands: no more input
};

// Events to the hero (a = b = c = 0).
enum Mini3PlayerEvent {
  M3_COIN = 1,  // from the star coin it touched: ignored
  M3_BOMB = 2,  // from the bomb that touched it
  M3_STOP = 3,  // from the frame, on the end screen
};

constexpr float kMini3StartX = 112.0f;
constexpr float kMini3StartY = 415.0f;
// The ticks the hero lies down before the frame hears of it.
constexpr int32_t kMini3DownTicks = 50;

class CMini3Player : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  void SetState(int32_t s) override;

  int32_t jumpPower = 0;
  CController* controller = nullptr;  // the controller it reads; null reads nothing
};

// The basketball game's hero: it walks left and right with the ball, jumps
// with a power that grows while A is held, and throws the ball standing (B,
// or walking over the white line) or in the air (B).
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"
#include "engine/2d/actor_ref.h"

class CBall2;
class CController;

enum Mini2PlayerState {
  M2_STAND = 0,          // with the ball
  M2_WALK = 1,
  M2_RISE = 2,
  M2_FALL = 3,
  M2_LAND = 4,
  M2_AIR_THROW = 5,
  M2_THROW = 6,
  M2_STAND_EMPTY = 7,    // the ball is thrown
  M2_FALL_EMPTY = 8,
  M2_LAND_EMPTY = 9,
  M2_TAKE_OFF = 10,
};

// Events to the hero: code 0 from the frame starts the next throw.
constexpr int32_t kMini2NextThrow = 0;
// The white line: walking over it with the ball throws it from there.
constexpr float kWhiteLineX = 280.0f;
// Where the hero stands with the ball at the start of every throw.
constexpr float kMini2StartX = 112.0f;
constexpr float kMini2StartY = 415.0f;
// The ticks of the throws at which the ball leaves the hand.
constexpr int32_t kThrowReleaseTick = 14;
constexpr int32_t kAirThrowReleaseTick = 18;

class CMini2Player : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // The state's animation of "zibbo.act" and its extras.
  void SetState(int32_t s) override;

  ActorRef<CBall2> ball;
  int32_t jumpPower = 0;
  CController* controller = nullptr;  // the controller it reads; null reads nothing

 private:
  void UpdateState();
  void Fall();
  void Release();
};

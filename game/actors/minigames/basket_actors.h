// The basketball game's ball and basket, and the hero that walks, jumps and
// throws the ball (mini2_player.h).
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"
#include "engine/2d/actor_ref.h"

class CMini2Player;

// Events to the ball (frame events carry no sender).
enum Ball2Event {
  BALL2_BACK = 0,     // from the frame: back in the hand for the next throw
  BALL2_THROWN = 1,   // from the hero; a = the hero's facing
  BALL2_IN_NET = 2,   // from the basket
  BALL2_ON_RIM = 3,   // from the basket
};

enum Ball2State {
  BALL2_IN_HAND = 0,
  BALL2_FLYING = 1,
  BALL2_THROUGH_NET = 2,
  BALL2_OFF_RIM = 3,
  BALL2_ON_FLOOR = 5,
};

// Where the basket's course turns: it moves one pixel a tick and turns when
// its state has lasted more than this many ticks.
constexpr int32_t kBasketTurnTicks = 90;

class CBall2 : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;

  // The hero whose hand holds it.
  ActorRef<CMini2Player> player;

 private:
  void FollowHand();
};

class CBasket : public C2dActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;

  // The ball it tests.
  ActorRef<CBall2> ball;

 private:
  void TestBall();
};

// The first point of an actor's current animation frame (the hero's hand);
// (0, 0) when the actor has no current frame.
struct HandPoint {
  int32_t x = 0;
  int32_t y = 0;
};
HandPoint FirstPoint(const C2dActor& actor);

// The hero of every stage: its body (fields, creation, the order of its tick,
// the set-up of each state, its answers to events, its vertical motion with
// moving platforms, the ground and event-area checks and its block-aware
// probes) and its state machine (HandleState: input, transitions, carrying,
// swimming, sliding, doors, power attacks).
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "game/actors/base/game_actor.h"
#include "game/actors/hero/player_state.h"

class CController;

class CPlayer : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // The state's set-up (animation, sounds, impulses), then state and stateTicks.
  void SetState(int32_t s) override;
  // The probes see the map's walls and the block actors.
  bool HitWallLeft() override;
  bool HitWallRight() override;
  bool HitCeiling() override;
  bool IsSupportedAt(int32_t dy) override;

  // One tick of the state machine for the state the tick began in; always true.
  bool HandleState(int32_t s);
  void CheckGround();
  void CheckEventArea();
  void MoveVertical();

  CController* controller = nullptr;  // the pad the hero reads; set by the stage frame
  int32_t freeze = 0;                 // freeze counter: 3 after a hit
  int32_t safe = 0;                   // invulnerability ticks, also the blink counter
  int32_t jumpPower = 0;              // extra take-off speed, 0..6
  int32_t knockDir = 0;               // speed of the knock-back, -2 or +2
  int32_t holding = 0;                // 1 while a monster is held
  ActorRef<CGameActor> held;          // the monster held; reads null once it is gone
  int32_t heldKind = 0;               // throw kind of the held monster
  int32_t power = 0;                  // throw-kind numbering, 0 none; shown by the status display
  int32_t stateBeforeHurt = 0;        // where the hurt state returns to
  int32_t onPlatform = 0;             // 1 while riding a moving platform
  ActorRef<C2dActor> platform;        // the platform ridden; reads null once it is gone
  float platformX = 0.0f;             // that platform's x at the previous tick
  int32_t combo = 0;                  // stomp combo, 0..8
  int32_t doorX = 0;                  // target of the door being entered
  int32_t doorY = 0;
  int32_t doorFacing = 0;
  int32_t doorAreaX = 0;              // x of the door's event area
  int32_t doorArrival = 0;            // 1: the door walk has ended, move on the next tick
  // A monster consumed by a throw whose CThrow is still to be made. A hurt
  // that interrupts a throw returns to it; the throw then makes the CThrow of
  // a monster consumed before the hurt, and never one without a monster.
  int32_t pendingThrow = 0;
  // LoseLife has been called: a death costs one life, also when the dying
  // hero keeps running under the game-over screen.
  int32_t lifeLost = 0;

 private:
  // Pad reading: no controller reads as no input.
  int Button(int button) const;
  int Direction() const;
  bool Pressed(int button) const { return Button(button) == 1; }
  bool Down(int button) const { return Button(button) != 0; }
  bool RightHeld() const;
  bool LeftHeld() const;
  void Face(int32_t f) { facing = mirrored = f; }
  // The stage's "waterlevel" + 30: below it the hero is in the water.
  double WaterLine() const;
  bool BelowWater() const { return static_cast<double>(y) > WaterLine(); }
  // The first block of the current animation frame, x mirrored while facing
  // right; (0, 0) without a frame.
  void HandsPoint(float* hx, float* hy) const;
  // The held monster's carry kind; 0 without one.
  int32_t HeldCarryKind() const;
  // Lets the held monster go (EV_RELEASE while it is still there).
  void Release();
  // The held monster is consumed by a throw or by absorbing it.
  void ConsumeHeld();
  // The CThrow that takes the consumed monster's place.
  void MakeThrow();
  void Board(C2dActor* p);
  // A hit that costs hit points: power lost, the hit sound, the freeze.
  void TakeHit(int32_t points);
  // The fast slide (or the twister) stomps what it touches instead of being hurt.
  bool FastSlideStomp(CObject* sender);
  void Stomp(CObject* sender, int32_t b);

  // Steps of HandleState (player_ground.cpp, player_carry.cpp,
  // player_water.cpp, player_slide.cpp, player_attack.cpp).
  void StepGround(int32_t s);
  void StepAir(int32_t s);
  void StepCarry(int32_t s);
  void StepWater(int32_t s);
  void StepSlide(int32_t s);
  void SlidePreamble();
  void StepOther(int32_t s);
  void StepAttack(int32_t s);
  void AttackCheck(int32_t s);
  void Shoot(float sx, float sy);
  void ShootAtHands(float addY);
  void ShootSpread();
  void Landed(int32_t landState);
  void TakeOffStep(int32_t riseState);
  // Air control of the falls: toward the pressed side up to the limit, a stop
  // without a direction.
  void AirControl(float limit);
  // Standing and walking accelerate by `step` up to 4 pixels a tick.
  void WalkToward(bool right, float step);
  void Tail(int32_t s);
};

// The hero's hit points at the start of a stage.
constexpr int32_t kPlayerStartHp = 5;

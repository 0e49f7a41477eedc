// The hero of every stage: the fields that the stage frame, the status display
// and the other actors read. Its behaviour (creation by the script name
// "player", its states, events and probes) is built on top of this.
#pragma once

#include <cstdint>
#include <new>

#include "engine/2d/actor_ref.h"
#include "game/actors/game_actor.h"

class CController;

class CPlayer : public CGameActor {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CPlayer; }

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
  ActorRef<C2dActor> platform;        // the platform ridden
  float platformX = 0.0f;             // that platform's x at the previous tick
  int32_t combo = 0;                  // stomp combo, 0..8
  int32_t doorX = 0;                  // target of the door being entered
  int32_t doorY = 0;
  int32_t doorFacing = 0;
  int32_t doorAreaX = 0;              // x of the door's event area
  int32_t doorArrival = 0;            // 1: the door walk has ended, move on the next tick
};

// The hero's hit points at the start of a stage.
constexpr int32_t kPlayerStartHp = 5;

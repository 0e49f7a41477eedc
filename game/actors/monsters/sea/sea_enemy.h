// The sea creatures' base: they float without gravity, harm a touching hero
// with EV_HARM, are hurt only by the hero's screw attack (EV_SCREW_HIT), are
// knocked back and blink when hit, and keep at least 50 pixels below the
// water surface. Also the two water movement steps that the underwater boss
// shares.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// States shared by every sea creature.
enum SeaState {
  SS_NORMAL = 5,     // the kind's own behaviour
  SS_SECOND = 6,     // a second behaviour of some kinds
  SS_KNOCKED = 11,   // knocked back by a screw hit; back to 5 after 50 ticks
  SS_DIE = 13,       // sinking out of the picture; removed after 150 ticks
  SS_THIRD = 14,     // a second behaviour of some kinds
  SS_GONE = 123,
};

// One tick of horizontal movement without gravity or friction: walls (type 2
// at the feet line) push back, but never carry the actor 2 px past where the
// tick began.
void SwimHorizontal(C2dActor* actor);
// The same vertically: the head and the feet are probed at x.
void SwimVertical(C2dActor* actor);
// Pushed away from `sender` at `speed`; a sender on the very spot gives no
// direction, and the speeds are left as they are rather than divided by 0.
void KnockBackFrom(C2dActor* actor, const CObject* sender, float speed);
// The underwater touch: a hero overlapping the actor gets EV_HARM.
void HarmTouchingHero(C2dActor* actor);

class CSeaEnemy : public CGameActor {
 public:
  CObject* CreateObject() const override;
  // Each kind loads its files and sets its size first, then calls this, then
  // sets its hit points and enters state 5 again.
  void Init() override;
  bool Update() override;
  // Only EV_SCREW_HIT, and not while dying.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // The effects shared by the kinds (a splash; the death jump and its sound).
  // It does not store the state: each kind's SetState does that.
  void SetState(int32_t s) override;
  // Knock-back, sinking and removal, for the states a kind leaves alone; false
  // removes the actor.
  virtual bool AI(int32_t s);

  int32_t blink = 0;

 protected:
  // What the kinds' SetState ends with.
  void StoreState(int32_t s) {
    state = s;
    stateTicks = 0;
  }
};

// The stage's water line below which the sea creatures stay: "waterlevel" + 50,
// in 64 bits (the setting may be as large as an int holds).
int64_t SeaFloorLimit();
// Moves the actor down to that line when it has risen above it.
void KeepBelowWaterLine(C2dActor* actor);

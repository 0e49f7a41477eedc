// The base of every land enemy and boss: one tick that meets the hero, the
// thrown monsters and the hero's shots, drops star items and drowns below the
// water line; the answers to touch, stomp and grab; and the generic state
// machine that every enemy falls back to for the states it leaves alone.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// The states of the generic machine; enemies and bosses add their own.
enum EnemyState {
  ES_IDLE = 5,        // after more than 100 ticks: ES_WALK
  ES_WALK = 6,        // each enemy walks in its own AI
  ES_DIE = 13,        // removed, with a sound, at the next generic AI call
  ES_ATTACK = 14,     // at the animation's end: ES_RECOIL
  ES_DORMANT = 15,    // harmless to the touch
  ES_WINDUP = 18,     // vx = 0; at the animation's end: ES_ATTACK
  ES_RECOIL = 19,     // at the animation's end: ES_IDLE
  ES_HURT = 120,      // at the animation's end: stun stars and ES_STUNNED
  ES_HELD = 122,      // in the hero's hands: no gravity, no motion of its own
  ES_GONE = 123,      // absorbed or thrown: removed silently at the next AI call
  ES_STUNNED = 126,   // after more than 200 ticks: ES_RECOVER
  ES_RECOVER = 127,   // at the animation's end or after 50 ticks: ES_IDLE
};

class CEnemy : public CGameActor {
 public:
  CObject* CreateObject() const override;
  // Every enemy's own Init loads its files and sets its size first, then calls
  // this, then sets its hit points and first state.
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // Entering ES_DIE drops one explosion and two star items. The animation is
  // the subclass's business: it sets it for the states it animates.
  void SetState(int32_t s) override;
  // Block actors first; map types 0, 3, 4 and 5 hold no enemy.
  bool IsSupportedAt(int32_t dy) override;
  // One tick of the state machine for state s; false removes the actor.
  virtual bool AI(int32_t s);
  // The throw kind a grabbed enemy becomes when the hero throws it.
  virtual int32_t GetThrowKind();
  // The power the hero gains by absorbing the enemy (0: none).
  virtual int32_t GetCarryKind();

  // The steps of Update, for the enemies whose own update varies them.
  // Sends EV_CONTACT to a touching hero unless dying.
  void TouchHero();
  // A thrown monster that overlaps drops six star items and gets EV_CONTACT;
  // true when one did.
  bool TakeThrowHit();
  // A hero shot that overlaps gets EV_CONTACT.
  void TakeShotHit();
  // Dies more than 30 pixels below the stage's "waterlevel" unless held or
  // already dying.
  void CheckWaterLine();
  // The last steps: the AI for the current state (false: the enemy is to be
  // removed), the animation, then gravity and motion unless held.
  bool ThinkAndMove();

  int32_t freeze = 0;  // while non-zero the whole update is skipped
  int32_t blink = 0;   // while non-zero: hidden one tick in three, stomps do no harm
};

// True when a walking enemy would step off a ledge 30 pixels ahead: no map
// ground 20 or 40 pixels below that point. Block actors do not count.
bool LedgeAhead(const CEnemy* enemy);

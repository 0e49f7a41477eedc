// The walk and the jump that the heroes of the star-coin game and the jump
// game share: stand, walk, a take-off whose power grows while A is held, rise,
// fall and land, and the knock-down: thrown up, then down on the ground; also
// their set-up, their SetState and the moves that end every tick. Each hero
// keeps its own states beyond these, its own picture of being thrown up, says
// where its jump sound plays and whether it can walk off a ledge. The two
// heroes have different bases (only the jump game's is a game actor), so the
// shared part is a set of steps on the 2D actor rather than a base class.
#pragma once

#include <cstdint>

class C2dActor;
class CController;

enum JumperState {
  JS_STAND = 1,
  JS_WALK = 2,
  JS_TAKE_OFF = 3,
  JS_RISE = 4,
  JS_FALL = 5,
  JS_LAND = 6,
  JS_HIT = 8,   // thrown up; down on landing
  JS_DOWN = 9,  // on the ground; what follows is each hero's own
};

struct JumperRules {
  // Standing and walking turn into a fall when the ground is gone.
  bool fallsOffLedges;
  // "jump.wav" plays on the press of A; otherwise when the take-off ends.
  bool jumpSoundOnPress;
  // The picture of JS_HIT: its action of "zibbo.act" and play mode.
  int32_t hitAction;
  int32_t hitPlayMode;
};

// The common Init: C2dActor::Init (never a game actor's, whose hit points
// stay as made), the hero's files from the running frame, its size and start,
// facing right, standing (through its SetState).
void StartJumper(C2dActor* hero, float width, float height, float x, float y);

// The common SetState: the animation of "zibbo.act" and the extras of the
// states 1..6, JS_HIT and JS_DOWN (nothing for another state, whose look is
// the hero's own, set before this), then C2dActor::SetState.
void SetJumperState(C2dActor* hero, int32_t s, int32_t* jumpPower, const JumperRules& rules);

// One tick of the states 1..6 and JS_HIT, each step in order, a later state
// change overriding an earlier one (through the hero's own SetState). False,
// and nothing done, in any other state.
bool UpdateJumper(C2dActor* hero, int32_t* jumpPower, const CController* pad, const JumperRules& rules);

// The end of every tick in every state: MoveHorizontal, ApplyGravity, then
// the animation.
void MoveJumper(C2dActor* hero);

// The habits that the land enemies share: they think only while a hero is
// near, stop at ledges, pause now and then, and enter their own states
// through a small table of animations.
#pragma once

#include <cstdint>
#include <initializer_list>

class C2dActor;
class CEnemy;

// Every enemy's Init: its sprite and animation files, its size, the base's
// Init, its hit points, then its first state (through its own SetState).
void SetUpEnemy(CEnemy* enemy, const char* sprName, const char* actName, float width, float height, int32_t hp,
                int32_t firstState);

// How far (|NearestDx|) a hero may be before an enemy stops thinking.
constexpr int64_t kActivityRange = 500;

// The signed whole-pixel distances actor minus nearest hero; 0x7FFFFFFF with
// no hero or no context.
int32_t HeroDx(const C2dActor* self);
int32_t HeroDy(const C2dActor* self);
// A distance beyond kActivityRange, either way.
bool Far(int32_t d);

// True when the nearest hero is more than kActivityRange away: the AI then
// does nothing else that tick.
bool OutOfRange(const CEnemy* enemy);

// At a ledge ahead: vx = 0 and ES_IDLE.
void LedgeStop(CEnemy* enemy);

// A walking step of the enemies that attack at random: the speed by facing,
// the random pause, a 1-in-300 chance (r % 300 == 100) of ES_ATTACK, the
// ledge stop; each step sees the state the one before it left.
void WalkAndAttackAtRandom(CEnemy* enemy, float speed);

// After more than 200 ticks in its state, one random draw; when it is 100
// modulo 200: ES_IDLE. No draw before that.
void RandomPause(CEnemy* enemy);

// FaceNearestPlayer with this distance before the animation.
constexpr int32_t kNoFace = -1;
// The animation that a state starts; action kKeepAnimation leaves the current
// one playing.
constexpr int32_t kKeepAnimation = -1;

struct StateLook {
  int32_t state;
  int32_t face;  // FaceNearestPlayer distance, or kNoFace
  int32_t action;
  int32_t ticksPerFrame;
  int32_t playMode;
};

// Enters `s` when the table has a row for it: turns to the hero when the row
// says so, starts the row's animation, state = s, stateTicks = 0; true. False
// (nothing changed) for a state without a row, which the caller hands to
// CEnemy::SetState.
bool EnterOwnState(CEnemy* enemy, int32_t s, std::initializer_list<StateLook> looks);

// A state that ends with its animation: once animDone is set, the actor
// enters `next` through its own SetState. True either way, as an AI step
// answers for a state it keeps the actor in.
bool EnterWhenAnimEnds(C2dActor* actor, int32_t next);

/*
 * Implements the bound and the ninja, both starting in ES_DORMANT with 3 hit points and a 32 by 40
 * box. Each SetState maps states to animations and sounds and hands any other to CEnemy::SetState;
 * each AI first measures the hero with HeroDx or HeroDy, returns at once when Far reports that
 * distance, and falls back to CEnemy::AI for states it leaves alone. The bound runs dormant,
 * ambush, leap, then a bouncing attack; the ninja loops through hidden, drop-in, fall, land, idle,
 * wind-up and recoil, then hides and repositions over the hero.
 */
#include "game/actors/monsters/land/ambushers.h"

#include <cstdlib>
#include <new>

#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CBound> kRegBound("bound");
static const RegisterActor<CNinja> kRegNinja("ninja");

// ---- bound

CObject* CBound::CreateObject() const { return new (std::nothrow) CBound; }

void CBound::Init() { SetUpEnemy(this, "bound.spr", "bound.act", 32.0f, 40.0f, 3, ES_DORMANT); }

void CBound::Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  side = p3;
}

int32_t CBound::GetThrowKind() { return TK_BOUND; }

void CBound::SetState(int32_t s) {
  switch (s) {
    case BD_AMBUSH:
      PlayWave("assault.wav");
      SetAction(7, 1, PM_LOOP, 0);
      break;
    case BD_LEAP: SetAction(8, 1, PM_ONCE, 0); break;
    case ES_IDLE: SetAction(6, 3, PM_LOOP, 0); break;
    case ES_WALK: SetAction(0, 3, PM_LOOP, 0); break;
    case ES_ATTACK: SetAction(4, 3, PM_LOOP, 0); break;
    // Keeps whatever animation was set; AI hides it every tick in this state.
    case ES_DORMANT: break;
    case ES_WINDUP:
    // Pairs of states share one animation: wind-up and stunned use 2, recoil and recover 3; attack
    // loops 4 while held plays it once.
    case ES_STUNNED: SetAction(2, 3, PM_ONCE, 0); break;
    case ES_RECOIL:
    case ES_RECOVER: SetAction(3, 3, PM_ONCE, 0); break;
    case ES_HURT: SetAction(1, 3, PM_ONCE, 0); break;
    case ES_HELD: SetAction(4, 3, PM_ONCE, 0); break;
    // The return keeps state and stateTicks from being set again here.
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

bool CBound::AI(int32_t st) {
  const int32_t s = HeroDx(this);
  // Out of reach horizontally, the bound keeps its state and does nothing.
  if (Far(s)) return true;
  switch (st) {
    case ES_DORMANT:
      // Hidden again each tick: the update's blink step shows it.
      hidden = 1;
      // The windows differ: with side 0, a HeroDx of 250 wakes it but 150 does not; otherwise it
      // needs a value between -200 and -100, so -150 wakes it and -250 does not. All bounds are
      // exclusive.
      if (side == 0 ? (s > 200 && s < 300) : (s > -200 && s < -100)) SetState(BD_AMBUSH);
      return true;
    case BD_AMBUSH:
      // After 100 ticks of the ambush animation the leap starts.
      if (stateTicks > 100) SetState(BD_LEAP);
      return true;
    case BD_LEAP:
      return EnterWhenAnimEnds(this, ES_ATTACK);
    case ES_WALK:
      FaceNearestPlayer(this, 100);
      SetVxByFacing(this, 0.5f);
      // Walks slowly toward the hero; about one tick in 200 starts a wind-up, which CEnemy::AI
      // handles since this switch has no case for it.
      if (Random() % 200 == 0) SetState(ES_WINDUP);
      return true;
    case ES_ATTACK:
      SetVxByFacing(this, 3.0f);
      // Each landing within 200 attack ticks is another jump of vy -9, re-aimed at the nearest
      // hero; the first landing after 200 ends the attack in ES_RECOIL.
      if (!airborne) {
        if (stateTicks > 200) {
          SetState(ES_RECOIL);
        } else {
          PlayWave("spring.wav");
          airborne = true;
          FaceNearestPlayer(this, 100);
          vy = -9.0f;
        }
      }
      return true;
    default:
      return CEnemy::AI(st);
  }
}

// ---- ninja

CObject* CNinja::CreateObject() const { return new (std::nothrow) CNinja; }

void CNinja::Init() { SetUpEnemy(this, "ninja.spr", "ninja.act", 32.0f, 40.0f, 3, ES_DORMANT); }

int32_t CNinja::GetThrowKind() { return TK_NINJA; }
int32_t CNinja::GetCarryKind() { return TK_NINJA; }

void CNinja::SetState(int32_t s) {
  switch (s) {
    case ES_IDLE:
      PlayWave("beben.wav");
      SetAction(8, 3, PM_ONCE, 0);
      break;
    case NS_FALL: SetAction(1, 3, PM_LOOP, 0); break;
    case NS_DROP_IN:
      // Turns to the nearest hero before the upward hop of vy -4, so the drop-in starts facing it.
      FaceNearestPlayer(this, 0);
      vy = -4.0f;
      airborne = true;
      SetAction(0, 3, PM_ONCE, 0);
      break;
    case NS_LAND: SetAction(2, 3, PM_ONCE, 0); break;
    case ES_ATTACK:
    // Both hide the ninja on a still frame: ES_ATTACK here is the vanished phase between
    // appearances, not a visible strike.
    case ES_DORMANT:
      hidden = 1;
      SetStillFrame(0, 0);
      break;
    case ES_WINDUP: SetAction(9, 3, PM_ONCE, 0); break;
    case ES_RECOIL:
      PlayWave("nijabung.wav");
      SetAction(10, 3, PM_ONCE, 0);
      break;
    case ES_HURT: SetAction(3, 3, PM_ONCE, 0); break;
    case ES_HELD: SetAction(7, 3, PM_LOOP, 0); break;
    case ES_STUNNED: SetAction(4, 3, PM_LOOP, 0); break;
    case ES_RECOVER: SetAction(4, 3, PM_ONCE, 0); break;
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

void CNinja::Reappear(int32_t s, int32_t e) {
  const int r = Random();
  // x moves by -s plus an offset: for r % 200 in 0..199 the offset runs -100..99, so x 500, s 40
  // and r % 200 of 150 give 510; y moves by -e and 200 more.
  x = static_cast<float>(static_cast<double>(x) - s + (r % 200) - 100.0);
  y = static_cast<float>(static_cast<double>(y) - e - 200.0);
}

bool CNinja::AI(int32_t st) {
  const int32_t s = HeroDx(this);
  const int32_t e = HeroDy(this);
  // Its range is vertical: it follows the hero anywhere along the stage.
  if (Far(e)) return true;
  switch (st) {
    case ES_DORMANT:
      vx = 0.0f;
      vy = 0.0f;
      airborne = true;
      hidden = 1;
      // llabs on a 64-bit copy keeps the absolute value from overflowing at INT32_MIN; the ninja
      // waits more than 100 ticks and until the hero is under 300 away horizontally.
      if (std::llabs(static_cast<int64_t>(s)) < 300 && stateTicks > 100) SetState(NS_DROP_IN);
      return true;
    case ES_ATTACK:
      vx = 0.0f;
      vy = 0.0f;
      airborne = true;
      hidden = 1;
      // Called every hidden tick, so the drop point follows the hero with a fresh random offset
      // until the 100 ticks pass.
      Reappear(s, e);
      if (stateTicks > 100) SetState(NS_DROP_IN);
      return true;
    case NS_DROP_IN:
      return EnterWhenAnimEnds(this, NS_FALL);
    case NS_FALL:
      if (!airborne) SetState(NS_LAND);
      return true;
    case NS_LAND:
      return EnterWhenAnimEnds(this, ES_IDLE);
    case ES_IDLE:
      // The idle picture (and its sound) starts again when it ends, so only
      // an idle picture longer than 100 ticks lets it attack.
      if (animDone) SetState(ES_IDLE);
      if (stateTicks > 100) SetState(ES_WINDUP);
      return true;
    case ES_WINDUP:
      if (animDone) {
        // The wind-up's end spawns the same part as the recoil's end, then the recoil plays its
        // sound.
        SpawnPart(this, 10, PART_ONCE_B, 0, 0);
        SetState(ES_RECOIL);
      }
      return true;
    case ES_RECOIL:
      if (animDone) {
        SpawnPart(this, 10, PART_ONCE_B, 0, 0);
        SetState(ES_ATTACK);
        // Reappear runs after SetState, using the s and e measured at the start of this tick.
        Reappear(s, e);
      }
      return true;
    default:
      return CEnemy::AI(st);
  }
}

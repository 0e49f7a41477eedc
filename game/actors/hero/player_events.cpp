// The hero's answers to the events of the monsters, pickups, springs, skates
// and the stage frame.
#include <cmath>
#include <cstdlib>

#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/part.h"
#include "game/actors/hero/player.h"
#include "game/screens/progress/progress.h"

namespace {

// Score and pop-up of a stomp combo of 1..8.
constexpr int32_t kComboScore[8] = {100, 200, 400, 800, 1600, 3200, 6400, 10000};
// Part kinds of the score pop-ups, indexed in step with kComboScore.
constexpr int32_t kComboPopUp[8] = {14, 15, 16, 17, 18, 19, 20, 21};

// The sum is formed in 64 bits and then saturated to the int32 range, so a counter near its
// maximum stays in range and does not wrap.
void Add(int32_t& counter, int64_t amount) { counter = SaturateToInt32(int64_t{counter} + amount); }

C2dActor* AsActor(CObject* sender) { return dynamic_cast<C2dActor*>(sender); }

// Answers are sent only to a sender that is a C2dActor; any other sender gets nothing back.
void Answer(CObject* sender, CPlayer* hero, int32_t code) {
  if (C2dActor* actor = AsActor(sender)) actor->OnEvent(hero, code, 0, 0, 0);
}

}  // namespace

// The stomp happens only in the twister or a slide state, and only faster than 4 pixels a tick: vx
// -4.5 stomps, while vx 4 takes the normal hit. Because the test is written negated, a vx that is
// NaN also counts as too slow.
bool CPlayer::FastSlideStomp(CObject* sender) {
  if (state != PS_TWISTER && !IsSlideState(state)) return false;
  if (!(std::fabs(vx) > 4.0f)) return false;
  Answer(sender, this, EV_STOMP);
  SpawnPart(this, 0, PART_ONCE_B, 0, 0);
  return true;
}

// hp is floored at 0, and PS_DIE is entered there. The power is lost, the sound plays, and freeze
// 3 and safe 100 are set even on the killing hit.
void CPlayer::TakeHit(int32_t points) {
  Add(hp, -int64_t{points});
  if (hp <= 0) {
    hp = 0;
    SetState(PS_DIE);
  }
  if (power != 0) {
    SpawnPart(this, 7, PART_ONCE_B, 0, 0);
    power = 0;
  }
  PlayWave("zibbohit.wav");
  freeze = 3;
  safe = 100;
}

// b == 1 marks a fly. Any other stomp raises combo, capped at 8: the first stomp scores 100, and
// the eighth and every later one scores 10000. SetState(PS_STAND) sets combo back to 0.
void CPlayer::Stomp(CObject* sender, int32_t b) {
  Answer(sender, this, EV_STOMP);
  // The bounce goes through the take-off, so jump power can be gathered again while A is held.
  SetState(holding ? PS_HOLD_TAKEOFF : PS_TAKEOFF);
  if (b == 1) {
    // A fly gives no score and starts the combo again.
    combo = 0;
  } else {
    combo = combo < 8 ? combo + 1 : 8;
    Add(GameState.score, kComboScore[combo - 1]);
    SpawnPart(this, kComboPopUp[combo - 1], PART_SCORE, 0, -50);
  }
  SpawnPart(this, 0, PART_ONCE_B, 0, 0);
  PlayWave("press.wav");
}

void CPlayer::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (state == PS_FLY_AWAY || state == PS_SINK_DIE) return;
  // The victory pose can no longer be hurt, thrown or carried off.
  if (state == PS_STAGE_CLEAR &&
      (code == EV_DAMAGE || code == EV_HARM || code == EV_CONTACT || code == EV_SPRING || code == EV_SKATE))
    return;
  switch (code) {
    case EV_SPRING:
      // A dying hero stays dying.
      if (vy < 0.0f || state == PS_DIE) return;
      airborne = true;
      onPlatform = 0;
      SetState(holding ? PS_HOLD_RISE : PS_RISE);
      vy = -15.0f;
      return;
    case EV_STAGE_CLEAR:
      SetState(PS_STAGE_CLEAR);
      return;
    case EV_GEM:
      PlayWave("gem.wav");
      Add(GameState.gemsTaken, 1);
      return;
    case EV_SKATE:
      if (state == PS_DIE) return;
      SetState(PS_SLIDE);
      Face(a);
      return;
    case EV_STAR:
      PlayWave("star.wav");
      Add(GameState.starCoins, 1);
      return;
    case EV_COIN:
      PlayWave("coin.wav");
      Add(GameState.coinsTaken, 1);
      Add(GameState.coinCounter, 1);
      // Every 100 coins give a life, and the counter starts again from 0.
      if (GameState.coinCounter >= 100) {
        GameState.coinCounter = 0;
        PlayWave("1up.wav");
        Add(GameState.lives, 1);
      }
      return;
    case EV_POWER:
      hp = kPlayerStartHp;
      PlayWave("power.wav");
      return;
    case EV_FRUIT:
      PlayWave("fruit.wav");
      Add(GameState.score, 400);
      SpawnPart(this, 16, PART_SCORE, 0, -50);
      return;
    case EV_ONE_UP:
      PlayWave("1up.wav");
      SpawnPart(this, 22, PART_SCORE, 0, -50);
      Add(GameState.lives, 1);
      return;
    case EV_GRABBED:
      SetState(PS_GRAB);
      holding = 1;
      // If the sender is not a CGameActor, held reads null while holding is still 1.
      held = dynamic_cast<CGameActor*>(sender);
      heldKind = a;
      return;
    case EV_BOX_TOUCH:
      return;
    case EV_DAMAGE: {
      if (FastSlideStomp(sender)) return;
      // No damage lands in the first 5 ticks of any state, while safe is running, or after death.
      if (stateTicks <= 5 || safe != 0 || state == PS_DIE) return;
      Release();
      const C2dActor* from = AsActor(sender);
      SetState(PS_KNOCKBACK);
      // The knock-back goes away from the sender. When the sender is to the right, the hero is
      // pushed 10 pixels left and knockDir is -2. Otherwise the hero goes 13 pixels right with +2;
      // this also covers a sender that is not an actor, or the hero itself.
      if (from && from->x > x) {
        x -= 10.0f;
        knockDir = -2;
      } else {
        x += 13.0f;
        knockDir = 2;
      }
      TakeHit(a);
      return;
    }
    case EV_HARM:
      // In a screw state the harm is turned back on the sender as EV_SCREW_HIT.
      if (IsScrewState(state)) {
        Answer(sender, this, EV_SCREW_HIT);
        return;
      }
      if (safe != 0 || state == PS_DIE) return;
      // The hurt state later returns to this saved state through SetState, which runs that state's
      // set-up again.
      stateBeforeHurt = state;
      SetState(PS_HURT);
      TakeHit(a);
      return;
    case EV_CONTACT: {
      if (FastSlideStomp(sender)) return;
      const C2dActor* from = AsActor(sender);
      // A stomp needs a falling state, a != -1, a horizontal gap under 30 after truncation, and
      // the hero above the sender's y + 4. For example, x 100 against 129.5 truncates to 29, which
      // is a stomp, while 130 is a touch.
      if (from && (state == PS_FALL || state == PS_HOLD_FALL) && a != -1 &&
          std::llabs(int64_t{TruncToInt(static_cast<double>(x) - from->x)}) < 30 &&
          static_cast<double>(y) < static_cast<double>(from->y) + 4.0) {
        Stomp(sender, b);
        return;
      }
      Answer(sender, this, EV_TOUCH);
      return;
    }
    default:
      CGameActor::OnEvent(sender, code, a, b, c);
      return;
  }
}

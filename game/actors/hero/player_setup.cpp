// The set-up of each of the hero's states: its animation of "zibbo.act", its
// sounds and impulses.
#include <cmath>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/actors/base/enemy.h"
#include "game/actors/base/part.h"
#include "game/actors/hero/player.h"
#include "game/actors/shots/throw_kind.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"

namespace {

// An animation of "zibbo.act": the action, the ticks per frame and the play mode. An action of -1
// keeps the current animation.
struct Animation {
  int32_t action;
  int32_t ticks;
  int32_t mode;
};

// The water column and drops of a dive or a leap.
void Splash(const C2dActor* hero) {
  SpawnPart(hero, 27, PART_ONCE_B, 0, -30);
  SpawnPart(hero, 13, PART_ONCE_B, 0, -30);
  for (int32_t dx : {-30, 0, 30}) SpawnPart(hero, 25, PART_ONCE_B, dx, -30);
}

// One stroke of swimming: a bubble and its sound one time in three.
void Bubble(const C2dActor* hero, int32_t kind, const char* sound) {
  // Three outcomes in four... no: two draws in three return here, so the bubble and sound come one
  // time in three.
  if (Random() % 3 != 1) return;
  SpawnPart(hero, kind, PART_BUBBLE, 0, 0);
  PlayWave(sound);
}

}  // namespace

// EV_RELEASE goes only to a monster that still exists. The reference and holding are cleared
// either way.
void CPlayer::Release() {
  if (!holding) return;
  if (CGameActor* monster = held.Get()) monster->OnEvent(this, EV_RELEASE, 0, 0, 0);
  held = nullptr;
  holding = 0;
}

// pendingThrow is set only when the monster still exists, so MakeThrow never makes a CThrow
// without one.
void CPlayer::ConsumeHeld() {
  if (CGameActor* monster = held.Get()) {
    monster->OnEvent(this, EV_CONSUMED, 0, 0, 0);
    pendingThrow = 1;
  }
  held = nullptr;
  holding = 0;
}

// The set-up runs while state and stateTicks still hold the previous state. For example, the
// take-power set-up reads the monster before it is cleared, and the new state and its tick count
// are written only at the end.
void CPlayer::SetState(int32_t s) {
  Animation anim{-1, 0, PM_ONCE};
  switch (s) {
    case PS_STAND:
      anim = {0, 3, PM_LOOP};
      // Reaching the stand ends the stomp combo.
      combo = 0;
      break;
    case PS_WALK:
      anim = {3, 2, PM_LOOP};
      break;
    case PS_CROUCH:
      anim = {9, 4, PM_LOOP};
      break;
    case PS_RISE:
      anim = {5, 2, PM_LOOP};
      // For example, jumpPower 6 gives vy -11.
      vy = static_cast<float>(-(5 + jumpPower));
      airborne = true;
      onPlatform = 0;
      break;
    case PS_TAKEOFF:
      anim = {4, 3, PM_ONCE};
      vx = 0.0f;
      // Jump power starts again from zero at each take-off.
      jumpPower = 0;
      break;
    case PS_LAND:
      anim = {7, 2, PM_ONCE};
      break;
    case PS_KNOCKBACK:
      anim = {25, 4, PM_ONCE};
      // A knock-back drops the held monster and throws the hero up at vy -5.
      Release();
      airborne = true;
      vy = -5.0f;
      break;
    case PS_FALL:
      anim = {6, 4, PM_LOOP};
      airborne = true;
      onPlatform = 0;
      break;
    case PS_DIE:
      anim = {26, 4, PM_ONCE};
      PlayWave("zibbodie.wav");
      GameState.heroPower = 0;
      break;
    case PS_CROUCH_DOWN:
      anim = {8, 2, PM_ONCE};
      break;
    case PS_IDLE2:
      anim = {1, 4, PM_ONCE};
      break;
    case PS_IDLE:
      anim = {2, 4, PM_ONCE};
      PlayWave("idle.wav");
      break;
    case PS_GRAB:
      anim = {12, 3, PM_ONCE};
      vx = 0.0f;
      // Grabbing makes the hero invulnerable for 80 ticks.
      safe = 80;
      PlayWave("grab.wav");
      break;
    case PS_HOLD_STAND:
      anim = {13, 3, PM_LOOP};
      combo = 0;
      break;
    case PS_THROW:
      anim = {14, 3, PM_ONCE};
      PlayWave("throw.wav");
      break;
    case PS_HOLD_WALK:
      anim = {15, 2, PM_LOOP};
      break;
    case PS_HOLD_TAKEOFF:
      anim = {16, 3, PM_ONCE};
      vx = 0.0f;
      jumpPower = 0;
      break;
    case PS_HOLD_RISE:
      anim = {17, 2, PM_LOOP};
      // The carrying jump starts 0.5 faster than the empty one. With jumpPower 6 and a bird it
      // reaches -13.5.
      vy = -5.5f - static_cast<float>(jumpPower);
      // A carried bird lifts the hero higher.
      if (HeldCarryKind() == TK_BIRD) vy -= 2.0f;
      airborne = true;
      onPlatform = 0;
      break;
    case PS_HOLD_FALL:
      anim = {19, 4, PM_LOOP};
      airborne = true;
      onPlatform = 0;
      break;
    case PS_HOLD_LAND:
      anim = {20, 3, PM_ONCE};
      break;
    case PS_ABSORB:
      anim = {27, 4, PM_ONCE};
      vx = 0.0f;
      // Absorbing gives 120 ticks of invulnerability.
      safe = 120;
      SpawnPart(this, 3, PART_ONCE_B, 0, -65);
      PlayWave("absorb.wav");
      break;
    case PS_TAKE_POWER:
      anim = {28, 4, PM_ONCE};
      // Reached again after a hurt, the monster is gone: the power stays.
      if (held) {
        const int32_t carry = HeldCarryKind();
        // The carried kind becomes the power. A bird gives none, and the frame is told with
        // FM_NO_POWER.
        power = carry == TK_BIRD ? TK_NONE : carry;
        if (power == TK_NONE && CurrentFrame) CurrentFrame->OnEvent(this, FM_NO_POWER, 0, 0, 0);
      }
      // The monster is consumed, and the hero's hands are empty afterwards.
      if (CGameActor* monster = held.Get()) monster->OnEvent(this, EV_CONSUMED, 0, 0, 0);
      held = nullptr;
      holding = 0;
      break;
    case PS_AIR_THROW:
      anim = {32, 3, PM_ONCE};
      PlayWave("throw.wav");
      break;
    case PS_LASER_ATTACK:
      anim = {33, 4, PM_ONCE};
      vx = 0.0f;
      PlayWave("laser.wav");
      break;
    case PS_BOOM_ATTACK:
      anim = {36, 4, PM_ONCE};
      vx = 0.0f;
      PlayWave("bomb.wav");
      break;
    case PS_FIRE_ATTACK:
      anim = {33, 4, PM_ONCE};
      vx = 0.0f;
      PlayWave("fireshot.wav");
      break;
    case PS_GAS_ATTACK:
      anim = {48, 3, PM_ONCE};
      break;
    case PS_PENGUIN_ATTACK:
      anim = {14, 4, PM_ONCE};
      break;
    case PS_NINJA_ATTACK:
      anim = {36, 4, PM_ONCE};
      break;
    case PS_AIR_LASER_ATTACK:
    case PS_AIR_FIRE_ATTACK:
      anim = {34, 3, PM_ONCE};
      break;
    case PS_AIR_BOOM_ATTACK:
      anim = {35, 3, PM_ONCE};
      break;
    case PS_AIR_PENGUIN_ATTACK:
      anim = {32, 3, PM_ONCE};
      PlayWave("ice.wav");
      break;
    case PS_AIR_NINJA_ATTACK:
      anim = {35, 3, PM_ONCE};
      PlayWave("magicair.wav");
      break;
    case PS_DIVE:
      anim = {24, 4, PM_ONCE};
      Release();
      PlayWave("water.wav");
      Splash(this);
      vy = 0.0f;
      break;
    case PS_LEAP:
      anim = {5, 2, PM_LOOP};
      airborne = true;
      // Leaving the water with A not up gives the high leap, -10 against -6.
      vy = Button(PB_A) != BS_UP ? -10.0f : -6.0f;
      PlayWave("water.wav");
      Splash(this);
      break;
    case PS_SWIM_LEFT:
      anim = {21, 4, PM_ONCE};
      Bubble(this, 23, "air1.wav");
      break;
    case PS_SWIM_RIGHT:
      anim = {21, 4, PM_ONCE};
      Bubble(this, 23, "air2.wav");
      break;
    case PS_SWIM_UP:
      anim = {22, 4, PM_ONCE};
      Bubble(this, 24, "air1.wav");
      break;
    case PS_SWIM_DOWN:
      anim = {23, 4, PM_ONCE};
      Bubble(this, 24, "air2.wav");
      break;
    case PS_SCREW_LEFT:
    case PS_SCREW_RIGHT:
      anim = {30, 4, PM_ONCE};
      PlayWave("screw.wav");
      break;
    case PS_SCREW_UP:
      anim = {31, 4, PM_ONCE};
      PlayWave("screw.wav");
      break;
    case PS_SCREW_DOWN:
      anim = {49, 4, PM_ONCE};
      PlayWave("screw.wav");
      break;
    case PS_HURT:
      anim = {29, 5, PM_ONCE};
      safe = 100;
      break;
    case PS_TWISTER_START:
      anim = {38, 3, PM_ONCE};
      PlayWave("twister1.wav");
      break;
    case PS_TWISTER:
      anim = {39, 3, PM_LOOP};
      break;
    case PS_TWISTER_END:
      anim = {40, 3, PM_ONCE};
      PlayWave("twister3.wav");
      break;
    case PS_STAGE_CLEAR:
      anim = {43, 5, PM_ONCE};
      // facing and mirrored are set directly, to 1 and 0, unlike Face, which sets both to the same
      // value.
      facing = 1;
      mirrored = 0;
      PlayWave("stageclr.wav");
      break;
    case PS_FLY_AWAY:
      anim = {44, 3, PM_LOOP};
      Release();
      facing = 1;
      mirrored = 0;
      PlayWave("bomb.wav");
      break;
    case PS_DOOR:
      anim = {37, 3, PM_ONCE};
      break;
    case PS_SINK:
      anim = {50, 3, PM_LOOP};
      break;
    case PS_SINK_DIE:
      // The current animation goes on.
      Release();
      PlayWave("zibbodie.wav");
      GameState.heroPower = 0;
      // The sinking death throws the hero up at vy -5.
      vy = -5.0f;
      break;
    case PS_SLIDE:
      anim = {51, 3, PM_LOOP};
      break;
    case PS_SLIDE_PUSH:
      anim = {53, 3, PM_LOOP};
      break;
    case PS_SLIDE_BRAKE:
      anim = {52, 3, PM_LOOP};
      break;
    case PS_SLIDE_FALL:
      anim = {55, 3, PM_LOOP};
      break;
    case PS_SLIDE_JUMP: {
      anim = {54, 3, PM_LOOP};
      PlayWave("ohyes.wav");
      airborne = true;
      // The jump takes the truncated slide speed upward, with at least 6. For example, vx 9.7
      // gives -9. Facing right on type 6 doubles that to -18, and the cap keeps it at -20 at most.
      // vx 3 gives -6, which becomes -3 when sliding down the slope.
      vy = -std::fabs(static_cast<float>(TruncToInt(vx)));
      if (vy > -6.0f) vy = -6.0f;
      const C2dContext* map = Get2dContext();
      const int t = map ? map->AttrAt(TruncToInt(x), TruncToInt(static_cast<double>(y) + 15.0)) : 0;
      // Type 6 falls to the left, type 7 to the right: a jump while sliding
      // up the slope is doubled, one while sliding down it halved.
      const bool right = facing != 0;
      if ((right && t == 6) || (!right && t == 7)) vy *= 2.0f;
      if ((right && t == 7) || (!right && t == 6)) vy /= 2.0f;
      if (vy < -20.0f) vy = -20.0f;
      break;
    }
    default:
      break;
  }
  if (anim.action >= 0) SetAction(anim.action, anim.ticks, anim.mode, 0);
  // Only a hurt that interrupts a throw may come back to its CThrow.
  if (s != PS_THROW && s != PS_AIR_THROW && s != PS_HURT) pendingThrow = 0;
  // The state and its tick count are written last, so the set-up above never sees the new state.
  state = s;
  stateTicks = 0;
}

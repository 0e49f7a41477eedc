// The hero's power attacks: the check that starts them (button B, paid for
// with star coins), the attack states with the shots they make, and the
// twister. Without a power the same button grabs a stunned monster.
#include "engine/core/context.h"
#include "engine/core/random.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/actors/base/game_context.h"
#include "game/actors/hero/player.h"
#include "game/actors/shots/player_bullet.h"
#include "game/actors/shots/throw_kind.h"
#include "game/screens/progress/progress.h"

namespace {

// The attack a power starts on the ground and in the air (0: none), and its
// cost in star coins.
struct PowerAttack {
  int32_t power;
  int32_t ground;
  int32_t air;
  int32_t cost;
};

constexpr PowerAttack kPowerAttacks[] = {
    {TK_FIRE, PS_FIRE_ATTACK, PS_AIR_FIRE_ATTACK, 1},
    {TK_BOOM, PS_BOOM_ATTACK, PS_AIR_BOOM_ATTACK, 2},
    {TK_LASER, PS_LASER_ATTACK, PS_AIR_LASER_ATTACK, 1},
    {TK_GAS, PS_GAS_ATTACK, 0, 1},
    {TK_PENGUIN, PS_PENGUIN_ATTACK, PS_AIR_PENGUIN_ATTACK, 1},
    {TK_NINJA, PS_NINJA_ATTACK, PS_AIR_NINJA_ATTACK, 1},
    {TK_TURN, PS_TWISTER_START, PS_TWISTER_START, 1},
};

}  // namespace

void CPlayer::AttackCheck(int32_t s) {
  if (!Down(PB_B)) return;
  const bool ground = s == PS_STAND || s == PS_WALK;
  if (power == TK_NONE) {
    if (!ground) return;
    if (CGameContext* stage = GetGameContext()) stage->HitActorsInBox(this);
    return;
  }
  for (const PowerAttack& attack : kPowerAttacks) {
    if (attack.power != power) continue;
    const int32_t next = ground ? attack.ground : attack.air;
    if (next == 0 || GameState.starCoins < attack.cost) return;
    GameState.starCoins -= attack.cost;
    // The twister lifts a hero in the air a little.
    if (!ground && power == TK_TURN) vy = -4.0f;
    SetState(next);
    return;
  }
}

void CPlayer::Shoot(float sx, float sy) {
  CContext* context = GetContext();
  CPlayerBullet* shot = context ? dynamic_cast<CPlayerBullet*>(context->CreateActor("pbullet")) : nullptr;
  if (shot) shot->Setup(sx, sy, facing, power);
}

void CPlayer::ShootAtHands(float addY) {
  float hx = 0.0f, hy = 0.0f;
  HandsPoint(&hx, &hy);
  Shoot(x + hx, y + hy + addY);
}

// A shot somewhere around the hero: two draws, horizontal first.
void CPlayer::ShootSpread() {
  const int r1 = Random();
  const int r2 = Random();
  Shoot(x + static_cast<float>((r1 % 60) * 4 - 120), y - static_cast<float>((r2 % 40) * 4));
}

void CPlayer::StepAttack(int32_t s) {
  const bool air = s == PS_AIR_LASER_ATTACK || s == PS_AIR_BOOM_ATTACK || s == PS_AIR_FIRE_ATTACK ||
                   s == PS_AIR_PENGUIN_ATTACK || s == PS_AIR_NINJA_ATTACK;
  switch (s) {
    case PS_FIRE_ATTACK:
    case PS_AIR_FIRE_ATTACK:
      if (frame >= 5 && frame <= 8 && stateTicks % 3 == 0) ShootAtHands(air ? 0.0f : 20.0f);
      break;
    case PS_BOOM_ATTACK:
    case PS_AIR_BOOM_ATTACK:
      if (stateTicks % 3 == 0) ShootSpread();
      if (stateTicks % 9 == 0) PlayWave("effect1.wav");
      break;
    case PS_LASER_ATTACK:
    case PS_AIR_LASER_ATTACK:
      if (stateTicks >= 20 && stateTicks <= 22) ShootAtHands(0.0f);
      break;
    case PS_GAS_ATTACK:
      if (stateTicks == 21) ShootAtHands(40.0f);
      break;
    case PS_PENGUIN_ATTACK:
    case PS_AIR_PENGUIN_ATTACK:
      if (frame == 5) ShootAtHands(0.0f);
      break;
    case PS_NINJA_ATTACK:
    case PS_AIR_NINJA_ATTACK:
      if (stateTicks % 3 == 0) ShootSpread();
      break;
    case PS_TWISTER_START:
      if (animDone) SetState(PS_TWISTER);
      return;
    case PS_TWISTER:
      if (stateTicks % 30 == 1) {
        PlayWave("twister2.wav");
        GameState.starCoins -= 1;
        if (GameState.starCoins <= 0) {
          GameState.starCoins = 0;
          SetState(PS_TWISTER_END);
        }
      }
      if (Pressed(PB_B)) SetState(PS_TWISTER_END);
      if (Direction() == PD_RIGHT) Face(1);
      if (Direction() == PD_LEFT) Face(0);
      vx = facing ? 6.0f : -6.0f;
      return;
    case PS_TWISTER_END:
      if (animDone) SetState(PS_STAND);
      return;
    default:
      return;
  }
  // The end of an attack: the air attacks but the boom fall on from there.
  if (animDone) SetState(air && s != PS_AIR_BOOM_ATTACK ? PS_FALL : PS_STAND);
  if (air && !airborne) SetState(PS_STAND);
}

// A pilot for the boss fights won with thrown monsters: it stomps a monster
// that walks up to the hero, grabs it while it lies stunned, carries it to a
// spot beside the boss, turns to the boss and throws it when the boss can be
// hit. The caller names the supply, the spot and when to throw.
#pragma once

#include <cmath>
#include <vector>

#include "engine/platform/controller.h"
#include "game/actors/enemy.h"
#include "game/actors/player.h"
#include "game/actors/player_state.h"

struct ThrowPilot {
  // Buttons as a bit set of PadButton numbers.
  static constexpr int kLeft = 1 << PB_LEFT;
  static constexpr int kRight = 1 << PB_RIGHT;
  static constexpr int kA = 1 << PB_A;
  static constexpr int kB = 1 << PB_B;

  static bool InAir(int32_t s) {
    return s == PS_TAKEOFF || s == PS_RISE || s == PS_FALL || s == PS_HOLD_TAKEOFF || s == PS_HOLD_RISE ||
           s == PS_HOLD_FALL;
  }
  static bool Down(const CEnemy* m) {
    return (m->state == ES_HURT || m->state == ES_STUNNED || m->state == ES_RECOVER) && !m->airborne;
  }
  static bool Walking(const CEnemy* m) {
    return !m->hidden && !m->airborne &&
           (m->state == ES_IDLE || m->state == ES_WALK || m->state == ES_ATTACK || m->state == 124 || m->state == 125);
  }
  static int Toward(const CPlayer* hero, float x, float slack) {
    if (hero->x < x - slack) return kRight;
    if (hero->x > x + slack) return kLeft;
    return 0;
  }

  // `spot`: where to throw from; `bossX`: the boss's x; `throwNow`: the boss
  // can be hit from the spot now; `home`: where to wait for the supply.
  int Steer(const CPlayer* hero, const std::vector<CEnemy*>& supply, float spot, float bossX, bool throwNow,
            float home) {
    const float hx = hero->x;
    const int32_t hs = hero->state;
    const CEnemy* walker = nullptr;
    const CEnemy* stunned = nullptr;
    for (const CEnemy* m : supply) {
      const float d = std::fabs(m->x - hx);
      if (Down(m) && (!stunned || d < std::fabs(stunned->x - hx))) stunned = m;
      if (Walking(m) && (!walker || d < std::fabs(walker->x - hx))) walker = m;
    }
    int buttons = 0;
    if (hero->holding) {
      if (std::fabs(hx - spot) > 6) {
        buttons |= Toward(hero, spot, 6);
      } else if ((bossX > hx) != (hero->facing == 1)) {
        buttons |= bossX > hx ? kRight : kLeft;
      } else if (throwNow && (hs == PS_HOLD_STAND || hs == PS_HOLD_WALK) && !(previous & kB)) {
        buttons |= kB;
      }
    } else if (walker && std::fabs(walker->x - hx) < 140 && hs != PS_THROW) {
      // A stomp needs the hero falling onto its head: up first, A held
      // through the take-off for height, and over it only once the feet are
      // above its head (from the side it hurts).
      const float dx = walker->x - hx;
      if (InAir(hs)) {
        if (hs == PS_TAKEOFF) buttons |= kA;
        const bool above = hero->y < walker->y - walker->height;
        if (above && std::fabs(dx) > 4) buttons |= dx > 0 ? kRight : kLeft;
        if (!above && std::fabs(dx) < sideClear) buttons |= dx > 0 ? kLeft : kRight;
      } else if (std::fabs(dx) < jumpAt + 12.0f * std::fabs(walker->vx) && !(previous & kA)) {
        buttons |= kA;
      }
    } else if (stunned && hs != PS_THROW) {
      if (InAir(hs)) {
        if (std::fabs(stunned->x - hx) < 40) buttons |= stunned->x > hx ? kLeft : kRight;
      } else {
        buttons |= Toward(hero, stunned->x, 4);
        if (std::fabs(stunned->x - hx) < 10 && !(previous & kB)) buttons |= kB;
      }
    } else if (!InAir(hs)) {
      buttons |= Toward(hero, home, 6);
    }
    previous = buttons;
    return buttons;
  }

  static std::vector<int> AsList(int buttons) {
    std::vector<int> list;
    for (int b = 0; b < kPadButtons; ++b)
      if (buttons & (1 << b)) list.push_back(b);
    return list;
  }

  int previous = 0;
  // How near a walking monster comes before the hero jumps to stomp it.
  float jumpAt = 46.0f;
  // How far sideways the hero keeps from it until its feet are above its head.
  float sideClear = 48.0f;
};

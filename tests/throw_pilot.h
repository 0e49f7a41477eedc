// Steering the hero to win with thrown monsters, from what it sees each
// tick: a jump that comes down on a monster walking up to the hero, a grab of
// a monster lying stunned, and a pilot that does both and carries the grabbed
// monster to a spot beside a boss, turns to the boss and throws it when the
// boss can be hit. The caller names the supply, the spot and when to throw.
#pragma once

#include <cmath>
#include <vector>

#include "engine/platform/controller.h"
#include "game/actors/enemy.h"
#include "game/actors/player.h"
#include "game/actors/player_state.h"

struct ThrowPilot {
  // Buttons as a bit set of PadButton numbers.
  static constexpr int kUp = 1 << PB_UP;
  static constexpr int kDown = 1 << PB_DOWN;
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
  // Walks the hero toward x within `slack` pixels.
  static int Toward(const CPlayer* hero, float x, float slack) {
    if (hero->x < x - slack) return kRight;
    if (hero->x > x + slack) return kLeft;
    return 0;
  }

  // A jump that comes down on a walking monster: up when it is near and A
  // was up on the tick before (`previous`, the buttons then), steered onto it
  // in the air. A high jump holds A through the take-off for height and comes
  // over the monster only once the feet are above its head, keeping
  // `sideClear` px from it till then (from the side it hurts); a low one is
  // steered onto it at once.
  int StompOn(const CPlayer* hero, const CEnemy* walker, int previous) const {
    const float dx = walker->x - hero->x;
    if (!InAir(hero->state)) return std::fabs(dx) < jumpAt + lead * std::fabs(walker->vx) && !(previous & kA) ? kA : 0;
    int buttons = 0;
    if (highJump && hero->state == PS_TAKEOFF) buttons |= kA;
    const bool above = !highJump || hero->y < walker->y - walker->height;
    if (above && std::fabs(dx) > 4) buttons |= dx > 0 ? kRight : kLeft;
    if (!above && std::fabs(dx) < sideClear) buttons |= dx > 0 ? kLeft : kRight;
    return buttons;
  }
  // Up to a stunned monster at x (clear of it while still in the air) and a
  // press of B on it.
  static int GrabAt(const CPlayer* hero, float x, int previous) {
    if (InAir(hero->state)) return std::fabs(x - hero->x) < 40 ? (x > hero->x ? kLeft : kRight) : 0;
    const int walk = Toward(hero, x, 4);
    return std::fabs(x - hero->x) < 10 && !(previous & kB) ? walk | kB : walk;
  }

  // The pilot: stomps the nearest monster of the supply that walks up to the
  // hero, grabs the nearest one lying stunned, and carries it to `spot`,
  // where it turns to the boss at `bossX` and throws when `throwNow`; with
  // nothing to do it waits at `home`.
  int Steer(const CPlayer* hero, const std::vector<CEnemy*>& supply, float spot, float bossX, bool throwNow,
            float home) {
    const float hx = hero->x;
    const int32_t hs = hero->state;
    const CEnemy* walker = nullptr;
    const CEnemy* stunned = nullptr;
    for (const CEnemy* m : supply) {
      const float d = std::fabs(m->x - hx);
      if (Down(m) && (!stunned || d < std::fabs(stunned->x - hx))) stunned = m;
      if (walks(m) && (!walker || d < std::fabs(walker->x - hx))) walker = m;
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
      buttons |= StompOn(hero, walker, previous);
    } else if (stunned && hs != PS_THROW) {
      buttons |= GrabAt(hero, stunned->x, previous);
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

  int previous = 0;  // the buttons of the tick before
  // How near a walking monster comes before the hero jumps to stomp it:
  // `jumpAt` px, and nearer still by `lead` ticks of its walk.
  float jumpAt = 46.0f;
  float lead = 12.0f;
  bool highJump = true;  // a high jump or a low one (StompOn)
  // How far sideways a high jump keeps from it until its feet are above its head.
  float sideClear = 48.0f;
  // Which monsters of the supply count as walking up to the hero.
  bool (*walks)(const CEnemy*) = Walking;
};

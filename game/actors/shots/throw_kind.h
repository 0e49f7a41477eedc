// What a held monster becomes when the hero throws it, and the hero's power
// after absorbing one: both are counted in throw kinds.
#pragma once

#include <cstdint>

enum ThrowKind : int32_t {
  TK_NONE = 0,
  TK_FIRE = 1,
  TK_BOOM = 2,
  TK_LASER = 3,
  TK_BUBBLE = 4,
  TK_GAS = 5,
  TK_PENGUIN = 6,
  TK_SUNIN = 7,
  TK_NINJA = 8,
  TK_BOUND = 9,
  TK_BIRD = 10,
  TK_TURN = 11,
  TK_SBOOM = 12,
  TK_BOSS1J = 13,
  TK_NAMOO = 14,
  TK_PIRATE = 15,
  TK_METAL = 16,
};

constexpr int32_t kThrowKindCount = 16;

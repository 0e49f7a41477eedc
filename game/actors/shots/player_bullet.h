// The hero's shots: what a power attack fires. A shot enters the stage
// context's list of hero shots in its Init; the enemies look it up there and
// send it EV_CONTACT, which it answers with EV_DAMAGE.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// Shot kinds 1..8: the power that fires them (kind 7 is the gas shot's explosion).
enum PlayerBulletKind : int32_t {
  PB_KIND_FIRE = 1,
  PB_KIND_BOOM = 2,
  PB_KIND_LASER = 3,
  PB_KIND_BUBBLE = 4,
  PB_KIND_GAS = 5,
  PB_KIND_PENGUIN = 6,
  PB_KIND_GAS_BLAST = 7,
  PB_KIND_NINJA = 8,
};

class CPlayerBullet : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  // The kind's picture and extras, then the place, facing and kind.
  void Setup(float px, float py, int32_t pfacing, int32_t pkind);

  int32_t kind = 0;

 private:
  // Leaves the list of hero shots; the update then returns false.
  bool End();
};

// A shot or a thrown monster this far from the hero (or farther) is removed.
constexpr int32_t kHeroShotRange = 600;
// State of a shot or throw that has ended: its next update removes it.
constexpr int32_t kShotEnded = 123;

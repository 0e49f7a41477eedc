// The two solid signs of a stage that answer the hero: the gift box, which
// releases its content each time a thrown monster strikes it, and the
// assistant sign, which shows one hint when the hero bumps it from below.
#pragma once

#include <cstdint>

#include "game/actors/base/game_actor.h"

// States of the box and the sign.
enum SignState { SIGN_WAITING = 5, SIGN_DONE = 7, SIGN_STRUCK = 8 };

class CBox : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // Content 6 (a skate): one strike, the fourth number is the skate's
  // direction. Other contents: the fourth number is the count of strikes
  // that release (0 means 1, a negative one never runs out).
  void Place(int32_t px, int32_t py, int32_t pcontent, int32_t p4, int32_t p5) override;
  // The box's own three states pick their animation; others only the number.
  void SetState(int32_t s) override;

  int32_t content = 0;
  int32_t hits = 0;
  int32_t switchIndex = 0;

 private:
  void Release();
};

class CInfo : public CGameActor {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  // hint = the third number.
  void Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) override;
  void SetState(int32_t s) override;

  int32_t hint = 0;
};

// The spark: it crawls one pixel a tick round walls, ceilings and floors; its
// facing holds a direction (1 up, 3 right, 5 down, 7 left). It hurts by touch
// alone and only a hero sliding fast ends it.
#pragma once

#include <cstdint>

#include "game/actors/base/enemy.h"

class CSpark : public CEnemy {
 public:
  static constexpr int32_t kUp = 1;
  static constexpr int32_t kRight = 3;
  static constexpr int32_t kDown = 5;
  static constexpr int32_t kLeft = 7;

  CObject* CreateObject() const override;
  void Init() override;
  bool Update() override;
  void SetState(int32_t s) override;
  bool AI(int32_t s) override;

 private:
  void ChooseDirection();
};

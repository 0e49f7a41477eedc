// The credits: pages of names scrolling up over changing backgrounds.
#pragma once

#include <cstdint>

#include "engine/core/frame.h"

class CStaffFrame : public CFrame {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Run() override;
  void Exit() override;

  int32_t tickCount = 0;
};

// Ticks after which the credits return to the title.
constexpr int kStaffTicks = 3000;

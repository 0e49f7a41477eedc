// The maker's logo, the first frame of the program.
#pragma once

#include <cstdint>

#include "engine/core/frame.h"

class CLogoFrame : public CFrame {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Run() override;
  void Exit() override;

  int32_t tickCount = 0;
};

// Ticks after which the logo leaves on its own.
constexpr int kLogoTicks = 250;

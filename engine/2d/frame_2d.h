// The frame with the 16-millisecond tick loop, catch-up and F1 pause.
#pragma once

#include "engine/core/frame.h"

class C2dFrame : public CFrame {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Run() override;
  void Exit() override;
  // One tick: counter, camera, then the actors.
  virtual void Update();
  // Runs every pass after the pause key is read, also while paused.
  virtual void PostUpdate() {}
  virtual void Draw();

  int tickCount = 0;
  int paused = 0;
  int f1Previous = 0;
  int f1Current = 0;
};

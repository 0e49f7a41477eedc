// Draws a frame's picture and moves its camera.
#pragma once

#include <cstdint>

#include "engine/core/object.h"

class CView : public CObject {
 public:
  CObject* CreateObject() const override;
  virtual void Init();
  virtual void Exit() {}
  virtual void Draw() {}
  virtual void UpdateCamera() {}
  // Code 0 locks the camera (a != 0), code 1 sets viewParam.
  virtual void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c);

  int cameraLocked = 0;
  int viewParam = 0;
};

// The game's frame types and named frames. Each entry appears once its classes exist.
#include "engine/core/frame_manager.h"
#include "engine/platform/avi_frame.h"
#include "game/screens/startup.h"

void RegisterGameFrames() {
  FrameManager& fm = TheFrameManager;
  (void)fm;
  fm.AddFrameType("visual", typeid(CAviFrame), typeid(CView), typeid(CContext));
  fm.CreateFrame("visual", "opening");
  fm.CreateFrame("visual", "ending");
}

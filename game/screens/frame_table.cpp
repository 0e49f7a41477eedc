// The game's frame types and named frames. Each entry appears once its classes exist.
#include "engine/core/frame_manager.h"
#include "game/screens/startup.h"

void RegisterGameFrames() {
  FrameManager& fm = TheFrameManager;
  (void)fm;
}

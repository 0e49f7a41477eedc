// The game's frame types and named frames. Each entry appears once its classes exist.
#include "engine/core/frame_manager.h"
#include "engine/2d/view_2d.h"
#include "engine/platform/avi_frame.h"
#include "game/screens/logo_frame.h"
#include "game/screens/staff_frame.h"
#include "game/screens/staff_view.h"
#include "game/screens/title_frame.h"
#include "game/screens/title_view.h"
#include "game/screens/startup.h"

// Registers four frame types, each made of a frame class, a view class and a context class, then
// creates five named frames. Each CreateFrame names a type that is added above it.
void RegisterGameFrames() {
  FrameManager& fm = TheFrameManager;
  fm.AddFrameType("logoframe", typeid(CLogoFrame), typeid(C2dView), typeid(CContext));
  fm.AddFrameType("titleframe", typeid(CTitleFrame), typeid(CTitleView), typeid(CContext));
  fm.AddFrameType("visual", typeid(CAviFrame), typeid(CView), typeid(CContext));
  fm.AddFrameType("staff", typeid(CStaffFrame), typeid(CStaffView), typeid(CContext));
  // "opening" and "ending" share the "visual" type and its CAviFrame.
  fm.CreateFrame("visual", "opening");
  fm.CreateFrame("visual", "ending");
  fm.CreateFrame("logoframe", "vuqlogo");
  fm.CreateFrame("staff", "staff");
  fm.CreateFrame("titleframe", "title");
}

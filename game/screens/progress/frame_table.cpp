// The game's frame types and named frames. Each entry appears once its classes exist.
#include "engine/core/frame_manager.h"
#include "engine/2d/context_2d.h"
#include "engine/2d/dview_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/2d/view_2d.h"
#include "engine/platform/avi_frame.h"
#include "game/actors/base/game_context.h"
#include "game/screens/minigames/basket_frame.h"
#include "game/screens/stage/game_frame.h"
#include "game/screens/minigames/jump_frame.h"
#include "game/screens/title/logo_frame.h"
#include "game/screens/minigames/soccer_frame.h"
#include "game/screens/title/staff_frame.h"
#include "game/screens/minigames/star_coin_frame.h"
#include "game/screens/title/staff_view.h"
#include "game/screens/map/theme_context.h"
#include "game/screens/map/theme_frame.h"
#include "game/screens/title/title_frame.h"
#include "game/screens/title/title_view.h"
#include "game/screens/progress/startup.h"

// Names of the 42 stage frames made with the "standard" type. "010201s" and "010302s" have no row
// in StageTable, so GotoStage, which changes frames by a row's code, never reaches them. "040302"
// sits here beside its world-4 neighbours, though it is the last row of the table.
const char* const kStageFrames[kStageFrameCount] = {
    // world 1
    "010101", "010201", "010201s", "010202", "010203", "0102c", "010301", "010302", "010302s", "010303", "010304",
    "0103c", "010401", "010402", "010403", "010501", "010601",
    // world 2
    "020101", "020102", "020201", "020202", "020301", "020401", "020501", "020601",
    // world 3
    "030101", "030201", "030301", "030401", "030501", "030601",
    // world 4
    "040101", "040201", "040202", "040301", "040302", "040401", "040501", "040601",
    // world 5
    "050101", "050201", "050301",
};

// Each frame type pairs a frame class with the view and context classes made with it. CreateFrame
// names its type by that string, so every type is added before the first frame that uses it.
void RegisterGameFrames() {
  FrameManager& fm = TheFrameManager;
  fm.AddFrameType("standard", typeid(CGameFrame), typeid(C2dTView), typeid(CGameContext));
  fm.AddFrameType("logoframe", typeid(CLogoFrame), typeid(C2dView), typeid(CContext));
  fm.AddFrameType("titleframe", typeid(CTitleFrame), typeid(CTitleView), typeid(CContext));
  fm.AddFrameType("themeframe", typeid(CThemeFrame), typeid(C2dDView), typeid(CThemeContext));
  fm.AddFrameType("miniframe1", typeid(CMiniFrame1), typeid(C2dTView), typeid(C2dContext));
  fm.AddFrameType("miniframe2", typeid(CMiniFrame2), typeid(C2dTView), typeid(C2dContext));
  fm.AddFrameType("miniframe3", typeid(CMiniFrame3), typeid(C2dTView), typeid(C2dContext));
  fm.AddFrameType("miniframe4", typeid(CMiniFrame4), typeid(C2dTView), typeid(C2dContext));
  fm.AddFrameType("visual", typeid(CAviFrame), typeid(CView), typeid(CContext));
  fm.AddFrameType("staff", typeid(CStaffFrame), typeid(CStaffView), typeid(CContext));
  // Stage frames are named by their stage code, the same strings as StageTable's code column,
  // which GotoStage passes to ChangeFrame.
  for (const char* stage : kStageFrames) fm.CreateFrame("standard", stage);
  fm.CreateFrame("miniframe1", "mini1");
  fm.CreateFrame("miniframe2", "mini2");
  fm.CreateFrame("miniframe3", "mini3");
  fm.CreateFrame("miniframe4", "mini4");
  fm.CreateFrame("visual", "opening");
  fm.CreateFrame("visual", "ending");
  // "vuqlogo" is the name GameMain hands to RunFrames, so this is the first frame shown.
  fm.CreateFrame("logoframe", "vuqlogo");
  fm.CreateFrame("staff", "staff");
  fm.CreateFrame("titleframe", "title");
  // Five world maps, for the worlds 1..5 that GotoWorldMap accepts; WorldMapName's "theme6" gets
  // no frame here.
  for (const char* map : {"theme1", "theme2", "theme3", "theme4", "theme5"}) fm.CreateFrame("themeframe", map);
}

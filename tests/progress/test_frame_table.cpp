/*
 * Registers the game's frames, then checks each expected name: a frame answers to it, and the
 * frame, its view and its context are of the listed kinds. Stage rows come from kStageFrames and
 * all share one class triple; the other rows are listed by hand. Comparing the two counts ties the
 * table to the registry. A row with no frame fails the FindFrame assert, and a registered frame
 * with no row fails the size check.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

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
#include "game/screens/progress/startup.h"
#include "game/screens/map/theme_context.h"
#include "game/screens/map/theme_frame.h"
#include "game/screens/title/title_frame.h"
#include "game/screens/title/title_view.h"
#include "tests/support/test_support.h"

TEST(FrameTable, EveryNamedFrameHasItsTypesThreeClasses) {
  // The size check below assumes that only RegisterGameFrames has added frames, so the globals are
  // cleared first.
  ResetEngineGlobals();
  RegisterGameFrames();
  struct Row {
    const char* frame;
    const std::type_info* frameClass;
    const std::type_info* viewClass;
    const std::type_info* contextClass;
  };
  std::vector<Row> rows;
  for (const char* stage : kStageFrames) rows.push_back({stage, &typeid(CGameFrame), &typeid(C2dTView), &typeid(CGameContext)});
  const Row others[] = {
      {"mini1", &typeid(CMiniFrame1), &typeid(C2dTView), &typeid(C2dContext)},
      {"mini2", &typeid(CMiniFrame2), &typeid(C2dTView), &typeid(C2dContext)},
      {"mini3", &typeid(CMiniFrame3), &typeid(C2dTView), &typeid(C2dContext)},
      {"mini4", &typeid(CMiniFrame4), &typeid(C2dTView), &typeid(C2dContext)},
      {"vuqlogo", &typeid(CLogoFrame), &typeid(C2dView), &typeid(CContext)},
      {"title", &typeid(CTitleFrame), &typeid(CTitleView), &typeid(CContext)},
      {"opening", &typeid(CAviFrame), &typeid(CView), &typeid(CContext)},
      {"ending", &typeid(CAviFrame), &typeid(CView), &typeid(CContext)},
      {"staff", &typeid(CStaffFrame), &typeid(CStaffView), &typeid(CContext)},
      {"theme1", &typeid(CThemeFrame), &typeid(C2dDView), &typeid(CThemeContext)},
      {"theme2", &typeid(CThemeFrame), &typeid(C2dDView), &typeid(CThemeContext)},
      {"theme3", &typeid(CThemeFrame), &typeid(C2dDView), &typeid(CThemeContext)},
      {"theme4", &typeid(CThemeFrame), &typeid(C2dDView), &typeid(CThemeContext)},
      {"theme5", &typeid(CThemeFrame), &typeid(C2dDView), &typeid(CThemeContext)},
  };
  rows.insert(rows.end(), std::begin(others), std::end(others));
  for (const Row& row : rows) {
    // Each failure inside the loop is tagged with the frame name, which shows the failing row.
    SCOPED_TRACE(row.frame);
    CFrame* frame = TheFrameManager.FindFrame(row.frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName(), row.frame);
    EXPECT_TRUE(frame->IsKindOf(*row.frameClass));
    ASSERT_NE(frame->view, nullptr);
    ASSERT_NE(frame->context, nullptr);
    EXPECT_TRUE(frame->view->IsKindOf(*row.viewClass));
    EXPECT_TRUE(frame->context->IsKindOf(*row.contextClass));
  }
  EXPECT_EQ(TheFrameManager.Frames().size(), rows.size());
  // 56 is the stage rows plus the 14 hand-listed ones, so kStageFrames must hold 42 names.
  EXPECT_EQ(rows.size(), 56u);
  // Names that the progress code can reach but no frame answers to.
  EXPECT_EQ(TheFrameManager.FindFrame("theme6"), nullptr);
  // Clears the registry again so that the following tests start without these frames.
  ResetEngineGlobals();
}

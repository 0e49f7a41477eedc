/*
 * Registers the game's frames and checks that the frame manager then holds exactly the five rows'
 * frames. Each frame must be found by its name, be of its row's frame class and have a view and a
 * context of the row's classes. A name the progress code can reach must find no frame. Engine
 * globals are reset before registering and again at the end, so the count sees only this
 * registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/2d/view_2d.h"
#include "engine/platform/avi_frame.h"
#include "game/screens/logo_frame.h"
#include "game/screens/staff_frame.h"
#include "game/screens/staff_view.h"
#include "game/screens/startup.h"
#include "game/screens/title_frame.h"
#include "game/screens/title_view.h"
#include "tests/test_support.h"

TEST(FrameTable, EveryNamedFrameHasItsTypesThreeClasses) {
  ResetEngineGlobals();
  RegisterGameFrames();
  struct Row {
    const char* frame;
    const std::type_info& frameClass;
    const std::type_info& viewClass;
    const std::type_info& contextClass;
  };
  const Row rows[] = {
      {"vuqlogo", typeid(CLogoFrame), typeid(C2dView), typeid(CContext)},
      {"title", typeid(CTitleFrame), typeid(CTitleView), typeid(CContext)},
      {"opening", typeid(CAviFrame), typeid(CView), typeid(CContext)},
      {"ending", typeid(CAviFrame), typeid(CView), typeid(CContext)},
      {"staff", typeid(CStaffFrame), typeid(CStaffView), typeid(CContext)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.frame);
    CFrame* frame = TheFrameManager.FindFrame(row.frame);
    // ASSERT rather than EXPECT ends this row before a missing frame, view or context is
    // dereferenced.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName(), row.frame);
    EXPECT_TRUE(frame->IsKindOf(row.frameClass));
    ASSERT_NE(frame->view, nullptr);
    ASSERT_NE(frame->context, nullptr);
    EXPECT_TRUE(frame->view->IsKindOf(row.viewClass));
    EXPECT_TRUE(frame->context->IsKindOf(row.contextClass));
  }
  // Together with the per-name lookups, this equal count means nothing is registered beyond these
  // rows.
  EXPECT_EQ(TheFrameManager.Frames().size(), std::size(rows));
  // Names that the progress code can reach but no frame answers to.
  EXPECT_EQ(TheFrameManager.FindFrame("theme6"), nullptr);
  ResetEngineGlobals();
}

// game_gdi started in the demo data, under a virtual X server: the title menu
// appears in its window, and SIGTERM ends it with exit code 0.
#include <gtest/gtest.h>

#include "tests/sdl/game_gdi_run.h"

namespace {

TEST(GameGdi, ShowsTheTitleMenuAndEndsWithZeroOnSigterm) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under a virtual X server";
  const pid_t child = gdirun::StartGameGdi("", "");
  ASSERT_GT(child, 0);
  const gdirun::TitleView view = gdirun::WaitForTitle(child, "");
  ASSERT_FALSE(view.ended) << "game_gdi ended early";
  EXPECT_EQ(view.width, 640);
  EXPECT_EQ(view.height, 480);
  EXPECT_GT(view.colours, 1u);
  EXPECT_GT(view.menuPixels, 1000u);

  ASSERT_EQ(kill(child, SIGTERM), 0);
  int status = -1;
  ASSERT_TRUE(gdirun::WaitForEnd(child, 60, &status)) << "game_gdi did not end on SIGTERM";
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

// A scripted run of game_gdi with QOR_NO_BOXES=1 under a virtual X server: the
// box of a damaged data file is written to stderr, answered at once, and the
// game goes on to its title; SIGTERM still ends it with exit code 0.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/sdl/game_gdi_run.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(GameGdiNoBoxes, ADamagedFilesBoxGoesToStderrAndTheRunGoesOn) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under a virtual X server";
  ASSERT_TRUE(DemoDataDir::Ready());
  // The demo data by links, one sound of global.ini replaced by a damaged file.
  ScratchDir dir("noboxes");
  for (const auto& entry : fs::directory_iterator(DemoDataDir::Folder()))
    fs::create_symlink(entry.path(), dir.Path() / entry.path().filename());
  fs::remove(dir.Path() / "zibbodie.wav");
  ScratchDir::Write((dir.Path() / "zibbodie.wav").string(), std::string("RIFX this is no wave"));
  const std::string errors = (dir.Path() / "stderr.txt").string();

  setenv("QOR_NO_BOXES", "1", 1);
  const pid_t child = gdirun::StartGameGdi("", errors, dir.Path());
  unsetenv("QOR_NO_BOXES");
  ASSERT_GT(child, 0);
  const gdirun::TitleView view = gdirun::WaitForTitle(child, "");
  ASSERT_FALSE(view.ended) << "game_gdi ended early";
  EXPECT_GT(view.menuPixels, 1000u);  // the run went on to the title

  ASSERT_EQ(kill(child, SIGTERM), 0);
  int status = -1;
  ASSERT_TRUE(gdirun::WaitForEnd(child, 60, &status)) << "game_gdi did not end on SIGTERM";
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(errors);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("Error: Not Even RIFF\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("could not be shown"), std::string::npos) << said;
}

}  // namespace

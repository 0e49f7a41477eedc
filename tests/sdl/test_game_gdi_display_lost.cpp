// game_gdi loses its display: the test starts an X server of its own, runs
// the game on it until the title shows, and kills the server. The game must
// end by itself, in order, without a sanitizer report.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>

#include "tests/sdl/game_gdi_run.h"

namespace {

// An X server on a display number it picks itself.
class OwnXServer {
 public:
  OwnXServer() {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) dup2(quiet, 2);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(93);
    }
    close(ready[1]);
    // The server writes its display number once it takes connections (a
    // minute at most: it starts slowly on a busy machine).
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&p, 1, 60000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~OwnXServer() { Kill(); }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  const std::string& Display() const { return display_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

std::string ReadText(const std::string& path) {
  const std::vector<uint8_t> bytes = ScratchDir::Read(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(GameGdi, EndsInOrderWhenItsDisplayIsLost) {
  OwnXServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const std::string errors =
      (gdirun::fs::temp_directory_path() / ("qor_display_lost_" + std::to_string(getpid()) + ".txt")).string();
  const pid_t game = gdirun::StartGameGdi(server.Display(), errors);
  ASSERT_GT(game, 0);
  const gdirun::TitleView view = gdirun::WaitForTitle(game, server.Display());
  ASSERT_FALSE(view.ended) << ReadText(errors);
  EXPECT_GT(view.menuPixels, 1000u);

  server.Kill();
  int status = -1;
  const bool ended = gdirun::WaitForEnd(game, 60, &status);
  const std::string said = ReadText(errors);
  std::error_code ec;
  gdirun::fs::remove(errors, ec);
  ASSERT_TRUE(ended) << "game_gdi went on without its display\n" << said;
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << said;
  EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
  EXPECT_EQ(said.find("runtime error"), std::string::npos) << said;
  // One report of the loss, and no second fatal error from a shut-down that
  // went on calling the display (Xlib would exit again from inside it).
  const std::string lost = "connection to the display " + server.Display() + " is lost";
  const size_t first = said.find(lost);
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(lost, first + 1), std::string::npos) << said;
  EXPECT_EQ(said.find("XIO:"), std::string::npos) << said;
}

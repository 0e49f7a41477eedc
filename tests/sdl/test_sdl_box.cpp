// The real host's message box under a virtual X server: it opens with the X
// core fonts, is found by its caption, answered with Return, and the game goes
// on. Needs xdotool (tools/install-deps.sh).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include "engine/host/host.h"

namespace {

// The command's output, through a file rather than a pipe: SDL shows its box
// from a forked child, which would keep a pipe open while our popen waits for
// its end, and nobody would answer the box.
std::string Run(const std::string& command) {
  char path[] = "/tmp/sdlbox-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "";
  close(fd);
  (void)std::system((command + " > " + path).c_str());
  std::ifstream in(path);
  std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(path);
  return out;
}

// Waits for a window captioned `caption` (a minute at most: the box opens in
// its own time, slowly on a busy machine), then gives it the keyboard and
// presses Return, again while the window is still there (a key sent before
// the box reads its keyboard is lost). True when the window was found.
bool AnswerBoxWithReturn(const std::string& caption) {
  bool found = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    // SDL names its box in UTF-8 only, which xdotool's search does not read.
    const std::string id = Run("xwininfo -root -tree | awk '$2 == \"\\\"" + caption + "\\\":\" {print $1}' | tail -n 1");
    if (id.empty() || id == "\n") {
      if (found) return true;  // answered: the box is gone
    } else {
      found = true;
      const std::string window = id.substr(0, id.find('\n'));
      Run("xdotool windowfocus --sync " + window + " 2>/dev/null; xdotool key --clearmodifiers Return");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return found;
}

}  // namespace

TEST(SdlBox, TheBoxOpensIsAnsweredWithReturnAndTheGameGoesOn) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under a virtual X server";
  ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "xdotool is missing: tools/install-deps.sh";
  unsetenv("QOR_NO_BOXES");
  ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::Windowed, "Qor", 640, 480));
  ASSERT_TRUE(host::DisplayOpen());
  std::future<bool> answered = std::async(std::launch::async, [] { return AnswerBoxWithReturn("Error"); });
  const auto start = std::chrono::steady_clock::now();
  ::testing::internal::CaptureStderr();
  host::ShowMessageBox("Error", "Not a WAV");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(answered.get()) << "no window captioned Error appeared";
  // A box that could not open would return at once and say why.
  EXPECT_EQ(said.find("could not be shown"), std::string::npos) << said;
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1));
  // The game goes on: it still pumps, draws and presents.
  std::vector<uint8_t> picture(640 * 480, 1);
  host::Rgb palette[256];
  host::PresentIndexed(picture.data(), 640, palette);
  host::PumpOneMessage();
  host::DisplayClose();
  host::DestroyMainWindow();
}

TEST(SdlBox, WithTheSwitchEveryBoxGoesToStderrAndIsAnsweredAtOnce) {
  setenv("QOR_NO_BOXES", "1", 1);
  ASSERT_TRUE(host::CreateMainWindow(host::WindowMode::Windowed, "Qor", 640, 480));
  ::testing::internal::CaptureStderr();
  // "File Open Error" box of a frame: EUC-KR text shown as UTF-8.
  host::ShowMessageBox("Error", "\xC0\xE1\xBD\xC3");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "Error: \xEC\x9E\xA0\xEC\x8B\x9C\n");
  host::DestroyMainWindow();
  unsetenv("QOR_NO_BOXES");
}

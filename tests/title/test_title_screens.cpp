/*
 * Tests that drive the logo, title and credits screens on the fake host with the demo data. Each
 * table row registers one screen and schedules key holds, plus an optional joystick button window,
 * on the fake clock. It then runs the frame manager until the screen changes frame, quits, or the
 * pump hook raises QuitRequested at the row's quit time. Afterwards it checks the sounds played
 * (named by their sample bytes), the next frame, message boxes, the active pad, the game state,
 * tick counts and music commands. Rows call Restart between runs, and the two view tests call
 * UpdateCamera directly, with no host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/frame_clock.h"
#include "game/screens/progress/progress.h"
#include "tests/support/test_support.h"
#include "tools/mkdata/demo_palette.h"
#include "tests/fixtures/title_screens_support.h"

namespace {

using host::kVkAlt, host::kVkControl, host::kVkDown, host::kVkEscape, host::kVkUp;
// "세이브한 게임이 없습니다"
const char kNoSavedGame[] = "\xbc\xbc\xc0\xcc\xba\xea\xc7\xd1 \xb0\xd4\xc0\xd3\xc0\xcc \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9";

// A key held on the fake clock from `from` to `to` milliseconds, handed to HoldKey as it stands.
struct Press {
  int key;
  uint32_t from, to;
};

class TitleScreens : public ::testing::Test {
 protected:
  // The demo data must be on disk before start-up; StartScreenTest clears the engine and progress,
  // then builds the pads and the devices.
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    StartScreenTest();
  }
  // Clears the pump hook and the globals after the devices stop, so the next test starts with no
  // hook, no frames and no saved progress.
  void TearDown() override {
    StopDevices();
    fakehost::SetPumpHook(nullptr);
    ResetEngineGlobals();
    ResetProgress();
  }
  // Runs one screen until it changes frame, quits, or the quit time passes.
  void Run(const std::string& screen, const std::vector<Press>& presses, uint32_t quitAt,
           uint32_t joyFrom = 0, uint32_t joyTo = 0) {
    RegisterScreen(screen);
    for (const Press& p : presses) fakehost::HoldKey(p.key, p.from, p.to);
    // The hook runs on every host pump: it learns sounds while the frame still holds their
    // samples, holds joystick button 1 for now in [joyFrom, joyTo) (never with the defaults 0, 0),
    // and asks to quit once now reaches quitAt.
    fakehost::SetPumpHook([this, quitAt, joyFrom, joyTo] {
      sounds_.Learn();
      const uint32_t now = fakehost::Now();
      host::JoystickState js;
      js.buttons = now >= joyFrom && now < joyTo ? 1 : 0;
      fakehost::SetJoystick(true, js);
      if (now >= quitAt) QuitRequested = 1;
    });
    // A connected joystick at rest before the first pump, so the pad is present from tick 0.
    fakehost::SetJoystick(true, host::JoystickState());
    TheFrameManager.RunFrames(screen);
  }
  // A fresh start for the next row of a table.
  void Restart() {
    StopDevices();
    ResetEngineGlobals();
    MakePads();
    StartDevices();
  }
  template <class T>
  T* Frame(const std::string& name) {
    // Null when no frame has that name or it is not a T.
    return dynamic_cast<T*>(TheFrameManager.FindFrame(name));
  }
  bool MusicPlayed(int track) const {
    const auto& music = fakehost::MusicCommands();
    // Matches the exact command text "play N", so another track number does not count.
    return std::find(music.begin(), music.end(), "play " + std::to_string(track)) != music.end();
  }

  DemoDataDir demo_;
  // The title screen's three sounds; Played() reports any other sample as "?".
  SoundNames sounds_{{"title.wav", "select.wav", "jump.wav"}};
};

TEST_F(TitleScreens, TitleMenu) {
  enum Pad { kKeyboard, kJoystick };
  struct Case {
    const char* what;
    std::vector<Press> presses;
    uint32_t joyFrom, joyTo;  // joystick button 1 held
    uint32_t quitAt;
    std::vector<std::string> sounds;
    const char* next;  // the frame changed to, "" for none
    bool quits;        // the frame manager stops
    bool box;
    Pad pad;
    int ticks;  // the title's tick count at the end, -1: not checked
  } cases[] = {
      {"A at the first tick starts a new game", {{kVkControl, 0, 50}}, 0, 0, 99999, {"jump.wav"}, "theme1", false,
       false, kKeyboard, 1},
      {"B does what A does", {{kVkAlt, 0, 50}}, 0, 0, 99999, {"jump.wav"}, "theme1", false, false, kKeyboard, 1},
      // Pass 8 jumps to tick 160; the quit lands in pass 188.
      {"Down before tick 160 skips the intro and its sound", {{kVkDown, 100, 140}}, 0, 0, 3000, {"select.wav"}, "",
       false, false, kKeyboard, 340},
      {"Without a key the sound plays at tick 140", {}, 0, 0, 3000, {"title.wav"}, "", false, false, kKeyboard,
       188},
      {"Up before tick 160 skips too", {{kVkUp, 100, 140}}, 0, 0, 3000, {"select.wav"}, "", false, false, kKeyboard,
       340},
      {"Load without a save file shows the box and stays", {{kVkDown, 100, 140}, {kVkControl, 400, 440}}, 0, 0, 1000,
       {"select.wav", "jump.wav"}, "", false, true, kKeyboard, -1},
      {"The controller entry switches to the joystick",
       {{kVkDown, 100, 140}, {kVkDown, 400, 440}, {kVkControl, 800, 840}}, 0, 0, 1200,
       {"select.wav", "select.wav", "jump.wav"}, "", false, false, kJoystick, -1},
      {"and back to the keyboard",
       {{kVkDown, 100, 140}, {kVkDown, 400, 440}, {kVkControl, 800, 840}, {kVkControl, 1200, 1240}}, 0, 0, 1600,
       {"select.wav", "select.wav", "jump.wav", "jump.wav"}, "", false, false, kKeyboard, -1},
      {"Up from the first entry reaches quit", {{kVkUp, 100, 140}, {kVkControl, 400, 440}}, 0, 0, 99999,
       {"select.wav", "jump.wav"}, "", true, false, kKeyboard, -1},
      {"A new game from the joystick makes it the active pad", {}, 200, 250, 99999, {"jump.wav"}, "theme1",
       false, false, kJoystick, 14},
  };
  // Each row starts from fresh engine globals, devices and progress, so a row's pad choice or box
  // cannot leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    ResetProgress();
    // A fresh SoundNames drops the ids learned in the previous row, since an id may name another
    // file after the restart.
    sounds_ = SoundNames({"title.wav", "select.wav", "jump.wav"});
    Run("title", c.presses, c.quitAt, c.joyFrom, c.joyTo);
    EXPECT_EQ(sounds_.Played(), c.sounds);
    // An empty `next` means the manager's next frame stays "title".
    EXPECT_EQ(TheFrameManager.Next(), std::string(c.next).empty() ? "title" : c.next);
    EXPECT_EQ(TheFrameManager.IsRunning(), !c.quits);
    if (c.box) {
      ASSERT_EQ(fakehost::Boxes().size(), 1u);
      EXPECT_EQ(fakehost::Boxes()[0].caption, "Error");
      EXPECT_EQ(fakehost::Boxes()[0].text, kNoSavedGame);
    } else {
      EXPECT_TRUE(fakehost::Boxes().empty());
    }
    // The cast gives both arms of the conditional one pointer type.
    EXPECT_EQ(ActivePad, c.pad == kKeyboard ? static_cast<CController*>(MainKeyPad) : MainJoyPad);
    // A new game sets 3 lives and map stage -2; otherwise lives stay at the 0 that ResetProgress
    // left.
    if (std::string(c.next) == "theme1") {
      EXPECT_EQ(GameState.lives, 3);
      EXPECT_EQ(GameState.mapStage, -2);
    } else {
      EXPECT_EQ(GameState.lives, 0);  // no new game was started
    }
    CTitleFrame* title = Frame<CTitleFrame>("title");
    ASSERT_NE(title, nullptr);
    if (c.ticks >= 0) {
      EXPECT_EQ(title->tickCount, c.ticks);
    }
    // The title track starts in every row, whatever the keys did.
    EXPECT_TRUE(MusicPlayed(kTitleTrack));
  }
}

TEST_F(TitleScreens, LoadWithASaveFileGoesToItsWorldMap) {
  GameState.mapStage = 20;  // world 2
  GameState.lives = 7;
  // The save must succeed before progress is cleared, so the 7 lives checked below can only come
  // from loading it.
  ASSERT_TRUE(SaveGame());
  ResetProgress();
  // Down at 100 ms selects the load entry and A at 400 ms chooses it; map stage 20 leads to
  // "theme2".
  Run("title", {{kVkDown, 100, 140}, {kVkControl, 400, 440}}, 99999);
  EXPECT_EQ(TheFrameManager.Next(), "theme2");
  EXPECT_EQ(GameState.lives, 7);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(TitleScreens, TheMenuIsDrawnOverTheBackgroundAfterTick160) {
  // Keeps every presented picture rather than only the last one.
  fakehost::KeepAllPictures(true);
  Run("title", {}, 3000);
  const auto& pictures = fakehost::AllPictures();
  // More than 180 pictures guarantees that picture 100 exists and that the last one comes well
  // after tick 160.
  ASSERT_GT(pictures.size(), 180u);
  // The demo labels use colours that the background never does: grey 11 for
  // the idle entries, a red outline for the chosen one.
  auto count = [](const fakehost::Picture& p, uint8_t colour, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 640; ++x) n += p.pixels[size_t(y * 640 + x)] == colour;
    return n;
  };
  const uint8_t idle = mkdata::Grey(11), chosenOutline = mkdata::Shade(mkdata::kRed, 4);
  const fakehost::Picture& early = pictures[100];
  const fakehost::Picture& late = pictures.back();
  // Picture 100 comes before tick 160, so no menu label may show anywhere below row 200.
  EXPECT_EQ(count(early, idle, 200, 480), 0);
  EXPECT_EQ(count(early, chosenOutline, 220, 260), 0);
  EXPECT_GT(count(late, chosenOutline, 220, 260), 100);  // entry 0, chosen
  // The three idle entries sit in bands 40 rows high, centred on rows 300, 360 and 420.
  for (int y : {300, 360, 420}) EXPECT_GT(count(late, idle, y - 20, y + 20), 100) << y;
}

TEST_F(TitleScreens, LogoLeaves) {
  struct Case {
    const char* what;
    std::vector<Press> presses;
    int ticks;
  } cases[] = {
      {"on Escape, tested at the end of a tick", {{kVkEscape, 150, 400}}, 10},
      {"on A, polled at the start of a tick", {{kVkControl, 150, 400}}, 11},
      {"on B", {{kVkAlt, 150, 400}}, 11},
      {"on A held from the start", {{kVkControl, 0, 5000}}, 1},
      {"after 250 ticks", {}, 250},
      {"not on a direction", {{kVkUp, 150, 400}, {kVkDown, 500, 600}}, 250},
  };
  // The same press at 150 ms gives 10 ticks for Escape and 11 for A or B, because Escape is tested
  // at the end of a tick and the buttons at the start of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Run("vuqlogo", c.presses, 99999);
    CLogoFrame* logo = Frame<CLogoFrame>("vuqlogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->tickCount, c.ticks);
    EXPECT_EQ(TheFrameManager.Next(), "opening");
    // The logo leaves the frame clock at a 100 ms period.
    EXPECT_EQ(FrameClock.period, 100u);  // left at the rate of 10
    EXPECT_TRUE(fakehost::Boxes().empty());
    // rfind at position 0 finds only a leading "play", so no music command may start a track.
    for (const std::string& m : fakehost::MusicCommands()) EXPECT_EQ(m.rfind("play", 0), std::string::npos);
    // At least one picture is presented per tick.
    EXPECT_GT(fakehost::PresentCount(), c.ticks);
  }
}

TEST_F(TitleScreens, CreditsEndAfter3000TicksOrOnEscape) {
  struct Case {
    const char* what;
    std::vector<Press> presses;
    int ticks;
  } cases[] = {
      {"on Escape", {{kVkEscape, 1600, 1700}}, 100},
      {"after 3000 ticks", {}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Run("staff", c.presses, 999999);
    CStaffFrame* staff = Frame<CStaffFrame>("staff");
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->tickCount, c.ticks);
    EXPECT_EQ(TheFrameManager.Next(), "title");
    EXPECT_TRUE(MusicPlayed(mkdata::kStaffTrack));
    EXPECT_TRUE(fakehost::Boxes().empty());
    auto* view = dynamic_cast<CStaffView*>(staff->GetView());
    ASSERT_NE(view, nullptr);
    // For 100 ticks, frontY is 99 and scrollY is 0; at 3000 ticks both are capped by the text end
    // and the last page.
    EXPECT_EQ(view->frontY, std::min(c.ticks - 1, kStaffTextEnd));
    EXPECT_EQ(view->scrollY, std::min((c.ticks - 1) / 500 * 480, kStaffLastPage));
  }
}

TEST_F(TitleScreens, CreditsMoveOnlyWithDrawnPictures) {
  RegisterScreen("staff");
  // Every pump before 800 ms comes 20 ms late: those ticks update but do not draw.
  fakehost::SetPumpHook([] {
    // Putting the clock 20 ms behind on each early pump makes those ticks update without drawing.
    if (fakehost::Now() < 800) fakehost::Advance(20);
  });
  fakehost::HoldKey(kVkEscape, 3200, 3300);
  TheFrameManager.RunFrames("staff");
  CStaffFrame* staff = Frame<CStaffFrame>("staff");
  auto* view = dynamic_cast<CStaffView*>(staff->GetView());
  ASSERT_NE(view, nullptr);
  // creditCount counts only the moves that drew, so it trails the ticks by more than 10.
  EXPECT_LT(view->creditCount + 10, staff->tickCount);
  EXPECT_EQ(view->frontY, view->creditCount - 1);
}

// TitleScrollBack is a global: it is cleared before the walk and again after it, so other tests
// see 0.
TEST(TitleViews, TitleBackgroundSlides301PixelsAndBack) {
  CTitleView view;
  TitleScrollBack = 0;
  view.scrollX = 0;
  view.scrollY = 77;
  struct Step {
    int calls;  // camera moves since the start
    int scrollX;
    int back;
  } steps[] = {{1, 1, 0}, {300, 300, 0}, {301, 301, 1}, {302, 300, 1}, {601, 1, 1}, {602, 0, 0}, {603, 1, 0}};
  int done = 0;
  for (const Step& s : steps) {
    while (done < s.calls) {
      view.UpdateCamera();
      ++done;
    }
    EXPECT_EQ(view.scrollX, s.scrollX) << s.calls;
    EXPECT_EQ(TitleScrollBack, s.back) << s.calls;
    EXPECT_EQ(view.scrollY, 0);
  }
  TitleScrollBack = 0;
}

TEST(TitleViews, CreditPagesTurnEvery500Moves) {
  CStaffView view;
  struct Step {
    int calls;
    int frontY;
    int scrollY;
  } steps[] = {{1, 0, 0},       {500, 499, 0},     {501, 500, 480},   {1001, 1000, 960},
               {2000, 1999, 1440}, {2001, 2000, 1920}, {2301, 2300, 1920}, {5000, 2300, 1920}};
  int done = 0;
  for (const Step& s : steps) {
    while (done < s.calls) {
      view.UpdateCamera();
      ++done;
    }
    EXPECT_EQ(view.frontY, s.frontY) << s.calls;
    EXPECT_EQ(view.scrollY, s.scrollY) << s.calls;
    EXPECT_EQ(view.scrollX, 0);
    EXPECT_EQ(view.frontX, 0);
  }
}

}  // namespace

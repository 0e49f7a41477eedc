// The shape every mini game shares, row by row over the games: the sounds of
// Init and of the help box, the help box's timing and what closes it, the
// clock under the help box, the end screen's pictures, speed-up, sound and
// exit, and the pause key in the real loop.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/display.h"
#include "game/screens/minigames/basket_frame.h"
#include "game/screens/minigames/jump_frame.h"
#include "game/screens/minigames/soccer_frame.h"
#include "game/screens/minigames/star_coin_frame.h"
#include "tests/fixtures/mini_frame_probe.h"

namespace {

using miniprobe::Drawn;
using miniprobe::kGoodies;
using miniprobe::kStatic;

constexpr int32_t kNoClock = INT_MIN;

struct ShapeRow {
  const char* name;
  const char* frame;
  const char* worldMap;
  int miniGame;
  std::vector<std::string> initSounds;
  const char* introSound;  // null: none
  bool bCloses;
  // Where the clock ends, and what it shows under the help box (kNoClock:
  // no clock there) on most pictures and on those after a clock step.
  int clockX, clockY;
  int32_t helpClock, helpClockAfterStep;
  // Sets the frame to a won visit of `lives` lives; the end sound it plays,
  // and whether it plays before a held A moves the timer on.
  std::function<void(CMiniFrame*)> win;
  int32_t winLives;
  int32_t winMedal;
  const char* endSound;
  bool endSoundBeforeHeldA;
};

std::ostream& operator<<(std::ostream& out, const ShapeRow& row) { return out << row.name; }

const ShapeRow kRows[] = {
    {"soccer", "mini1", "theme1", 0, {"start.wav"}, "info.wav", false, 410, 15, 30, 29,
     [](CMiniFrame* f) { dynamic_cast<CMiniFrame1*>(f)->goals = 4; }, 2, 2, nullptr, false},
    {"basketball", "mini2", "theme2", 1, {"start.wav"}, nullptr, true, 500, 17, kNoClock, kNoClock,
     [](CMiniFrame* f) { dynamic_cast<CMiniFrame2*>(f)->baskets = 3; }, 2, 2, "finscor.wav", true},
    {"starcoins", "mini3", "theme3", 2, {"start.wav"}, "info.wav", false, 310, 15, kNoClock, kNoClock,
     [](CMiniFrame* f) {
       auto* stars = dynamic_cast<CMiniFrame3*>(f);
       stars->caught = stars->spawned = 7;
     },
     1, 1, "finscor.wav", false},
    {"jump", "mini4", "theme4", 3, {}, "start.wav", false, 310, 15, 180, 180,
     [](CMiniFrame* f) { dynamic_cast<CMiniFrame4*>(f)->countdown = 12; }, 1, 1, "success.wav", false},
};

class MiniShape : public MiniFrameProbe, public ::testing::WithParamInterface<ShapeRow> {
 protected:
  CMiniFrame* StartRow() { return Start(GetParam().frame); }
  // Straight into the end screen, as the games enter it: timer 0 before this
  // update's step.
  void EnterEnd() {
    Frame()->state = MS_END;
    Frame()->timer = 0;
  }
};

TEST_P(MiniShape, InitPlaysItsSoundsAndOpensTheHelpBox) {
  const ShapeRow& row = GetParam();
  CMiniFrame* frame = StartRow();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(miniprobe::SoundsPlayed(), row.initSounds);
  EXPECT_EQ(frame->state, MS_INTRO);
  EXPECT_EQ(frame->timer, 0);
  // The CD track of the frame's ini.
  ASSERT_FALSE(fakehost::MusicCommands().empty());
  EXPECT_EQ(fakehost::MusicCommands().back(), "play " + std::to_string(miniprobe::kTrack));

  // The box opens for 18 updates; the 19th brings the text and the intro sound.
  Step(18);
  EXPECT_EQ(frame->state, MS_INTRO);
  EXPECT_EQ(frame->timer, 18);
  const size_t before = miniprobe::SoundsPlayed().size();
  Step();
  EXPECT_EQ(frame->state, MS_HELP);
  EXPECT_EQ(frame->timer, 1);
  std::vector<std::string> played = miniprobe::SoundsPlayed();
  played.erase(played.begin(), played.begin() + static_cast<long>(before));
  EXPECT_EQ(played, row.introSound ? std::vector<std::string>{row.introSound} : std::vector<std::string>{});

  // Standing for ever until a press.
  Step(500);
  EXPECT_EQ(frame->state, MS_HELP);
  Press(PB_A);
  Step();
  Release();
  EXPECT_EQ(frame->state, MS_HELP_CLOSING);
  EXPECT_EQ(frame->timer, 1);
  Step(17);
  EXPECT_EQ(frame->state, MS_HELP_CLOSING);
  Step();
  EXPECT_EQ(frame->state, MS_PLAY);
  EXPECT_EQ(frame->timer, 1);
}

TEST_P(MiniShape, OnlyAPressClosesTheHelp) {
  const ShapeRow& row = GetParam();
  struct Case {
    int button;
    int buttonState;
    bool closes;
  };
  const Case cases[] = {
      {PB_A, BS_PRESSED, true},        {PB_A, BS_HELD, false},    {PB_A, BS_PRESSED_AGAIN, false},
      {PB_A, BS_RELEASED, false},      {PB_B, BS_PRESSED, row.bCloses}, {PB_B, BS_HELD, false},
      {PB_UP, BS_PRESSED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " state " << c.buttonState);
    CMiniFrame* frame = StartRow();
    StepUntilStateChanges();
    ASSERT_EQ(frame->state, MS_HELP);
    Press(c.button, c.buttonState);
    Step();
    Release();
    EXPECT_EQ(frame->state, c.closes ? MS_HELP_CLOSING : MS_HELP);
  }
}

TEST_P(MiniShape, TheHelpBoxPicturesAndText) {
  CMiniFrame* frame = StartRow();
  Step(5);
  DrawPicture();
  EXPECT_EQ(At(320, 240), (Drawn{kStatic, 27, 5}));
  StepUntilStateChanges();
  DrawPicture();
  EXPECT_EQ(At(320, 240), (Drawn{kStatic, 28, 0}));
  // The five lines at x 150 in colour 88, from y 145 on every 25 pixels (the
  // probe has no fonts: a line leaves the pixels blank; the box is drawn first).
  for (int line = 0; line < kHelpLines; ++line) EXPECT_NE(frame->Info().help[line], nullptr);
  Press(PB_A);
  Step();
  Release();
  Step(6);
  DrawPicture();
  EXPECT_EQ(At(320, 240), (Drawn{kStatic, 26, 7}));
  StepUntilStateChanges();
  DrawPicture();
  EXPECT_EQ(At(320, 240), std::nullopt);
}

TEST_P(MiniShape, TheClockUnderTheHelpBox) {
  const ShapeRow& row = GetParam();
  StartRow();
  // Pictures after updates 1..62: the first update and the 61st run the clock step.
  for (int update = 1; update <= 62; ++update) {
    SCOPED_TRACE(update);
    Step();
    ASSERT_LT(Frame()->state, 0);
    DrawPicture();
    const bool stepped = update == 1 || update == 61;
    const int32_t shown = stepped ? row.helpClockAfterStep : row.helpClock;
    if (shown == kNoClock) {
      EXPECT_EQ(At(row.clockX - LargeNumberWidth(30), row.clockY), std::nullopt);
    } else {
      EXPECT_TRUE(LargeNumberAt(row.clockX, row.clockY, shown));
    }
  }
}

TEST_P(MiniShape, TheEndScreenLeavesOnItsFourHundredAndSecondUpdate) {
  const ShapeRow& row = GetParam();
  CMiniFrame* frame = StartRow();
  ThroughHelp();
  row.win(frame);
  GameState.lives = 3;
  GameState.mapResult = 0;
  for (int32_t& open : GameState.miniGameOpen) open = 1;
  EnterEnd();
  Step(401);
  EXPECT_TRUE(frame->running);
  EXPECT_EQ(GameState.lives, 3);
  Step();
  EXPECT_FALSE(frame->running);
  EXPECT_EQ(TheFrameManager.Next(), row.worldMap);
  EXPECT_EQ(GameState.lives, 3 + row.winLives);
  EXPECT_EQ(GameState.mapResult, 1);
  for (int k = 0; k < kMiniGameCount; ++k) EXPECT_EQ(GameState.miniGameOpen[k], k == row.miniGame ? 0 : 1);
  EXPECT_EQ(GameState.saveOffer, 0);
}

TEST_P(MiniShape, AHeldWithEveryTickDrawnLeavesOnTheHundredAndThirtyFifth) {
  const ShapeRow& row = GetParam();
  CMiniFrame* frame = StartRow();
  ThroughHelp();
  row.win(frame);
  EnterEnd();
  Press(PB_A, BS_HELD);
  int updates = 0;
  while (frame->running && updates < 500) {
    Step();
    ++updates;
    if (frame->running) DrawPicture();
  }
  EXPECT_EQ(updates, 135);
  EXPECT_EQ(TheFrameManager.Next(), row.worldMap);
}

TEST_P(MiniShape, TheEndScreenPictures) {
  const ShapeRow& row = GetParam();
  CMiniFrame* frame = StartRow();
  ThroughHelp();
  row.win(frame);
  EnterEnd();
  Step(49);
  DrawPicture();
  // The game's clock and counters may stand; the panels do not yet.
  EXPECT_EQ(At(0, 0), std::nullopt);
  EXPECT_EQ(frame->GetView()->viewParam, 0);
  Step();
  DrawPicture();
  // Timer 50: the view hears of the end, the panels stand 300 pixels out.
  EXPECT_EQ(frame->GetView()->viewParam, 1);
  Step(50);
  DrawPicture();
  // Timer 100: d = 150.
  EXPECT_EQ(At(320 + 150, 240 + 150), (Drawn{kStatic, 89, -1}));
  EXPECT_EQ(At(0, 0), std::nullopt);
  Step(50);
  DrawPicture();
  // Timer 150: closed.
  EXPECT_EQ(At(0, 0), (Drawn{kStatic, 86, -1}));
  EXPECT_EQ(At(320, 0), (Drawn{kStatic, 87, -1}));
  EXPECT_EQ(At(0, 240), (Drawn{kStatic, 88, -1}));
  EXPECT_EQ(At(320, 240), (Drawn{kStatic, 89, -1}));
  EXPECT_EQ(At(320, 100), std::nullopt);
  Step(51);
  DrawPicture();
  // Timer 201: the title and the medal.
  EXPECT_EQ(At(320, 100), (Drawn{kGoodies, 8, 0}));
  EXPECT_EQ(At(320, 400), (Drawn{kGoodies, 13, row.winMedal}));
}

TEST_P(MiniShape, TheEndSoundPlaysOnlyOnThePictureOfTimer200) {
  const ShapeRow& row = GetParam();
  for (bool heldA : {false, true}) {
    for (bool late : {false, true}) {
      SCOPED_TRACE(testing::Message() << "A held " << heldA << ", picture of 200 late " << late);
      CMiniFrame* frame = StartRow();
      ThroughHelp();
      row.win(frame);
      EnterEnd();
      Step(200);
      const size_t before = miniprobe::SoundsPlayed().size();
      // A held from here: the sound is tested before or after its 2.
      if (heldA) {
        Press(PB_A, BS_HELD);
        if (!row.endSoundBeforeHeldA) frame->timer = 198;
      }
      if (late) Step();
      DrawPicture();
      Release();
      std::vector<std::string> played = miniprobe::SoundsPlayed();
      played.erase(played.begin(), played.begin() + static_cast<long>(before));
      const bool expected = row.endSound && !late;
      EXPECT_EQ(played, expected ? std::vector<std::string>{row.endSound} : std::vector<std::string>{});
    }
  }
}

// F1 stops the updates and the end screen's timer with them; Escape opens
// nothing and changes nothing.
TEST_P(MiniShape, F1FreezesTheGameAndEscapeDoesNothing) {
  InitDirectDraw();
  CMiniFrame* frame = StartRow();
  StepUntilStateChanges();
  ASSERT_EQ(frame->state, MS_HELP);
  std::vector<int32_t> timers;
  int pass = 0;
  fakehost::SetPumpHook([&] {
    timers.push_back(frame->timer);
    if (++pass == 80) frame->Stop();
  });
  // Passes of 16 ms: F1 goes down in pass 5 and again in pass 40; Escape is
  // held through passes 50..60.
  fakehost::HoldKey(host::kVkF1, 16 * 4 + 1, 16 * 6);
  fakehost::HoldKey(host::kVkF1, 16 * 39 + 1, 16 * 41);
  fakehost::HoldKey(host::kVkEscape, 16 * 49, 16 * 60);
  frame->Run();
  fakehost::SetPumpHook(nullptr);
  ASSERT_EQ(timers.size(), 80u);
  // Paused from pass 6 to pass 40: the timer stands.
  EXPECT_EQ(timers[5], timers[39]);
  EXPECT_NE(timers[4], timers[3]);
  EXPECT_EQ(timers[79] - timers[45], 34);
  EXPECT_EQ(frame->paused, 0);
  EXPECT_TRUE(TheFrameManager.Next().empty());
  ReleaseDirectDraw();
}

// A frame whose files are all missing draws nothing and plays nothing, and
// still runs its course to the world map.
TEST_P(MiniShape, MissingResourcesDrawAndPlayNothing) {
  const ShapeRow& row = GetParam();
  GetGlobalResourceTable().ClearResources();
  datakit::SaveText(std::string(row.frame) + ".ini", "set track 17\n");
  CMiniFrame* frame = StartRow();
  const size_t sounds = fakehost::SoundsPlayed().size();
  auto drawsNothing = [&] {
    DrawPicture();
    for (int y = 0; y < 480; y += 3)
      for (int x = 0; x < 640; x += 3)
        if (buffer.At(x, y) != 0) return false;
    return true;
  };
  EXPECT_TRUE(drawsNothing());
  ThroughHelp();
  Step(30);
  EXPECT_TRUE(drawsNothing());
  EnterEnd();
  row.win(frame);
  while (frame->running) {
    Step();
    EXPECT_TRUE(drawsNothing()) << frame->timer;
  }
  EXPECT_EQ(fakehost::SoundsPlayed().size(), sounds);
  EXPECT_EQ(TheFrameManager.Next(), row.worldMap);
}

// Without an active pad nothing is pressed: the help box stays, and nothing breaks.
TEST_P(MiniShape, NoActivePadPressesNothing) {
  CMiniFrame* frame = StartRow();
  ActivePad = nullptr;
  Step(100);
  EXPECT_EQ(frame->state, MS_HELP);
  DrawPicture();
  EnterEnd();
  Step(402);
  EXPECT_FALSE(frame->running);
}

INSTANTIATE_TEST_SUITE_P(Games, MiniShape, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ShapeRow>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Holds the machinery the mini games share: the help box's three states, the end screen's
 * timeline, the reward and return to the world map, and the countdown rules of CCountdownFrame. A
 * game's Update calls UpdateHelpBox while the help box is up, its own play rules, then UpdateEnd
 * in MS_END, and AdvanceTimer last. Draw chooses the picture for the state and calls the game's
 * hooks in a fixed order with the back buffer locked. The state and timer fields are what these
 * pieces share: the transitions here reset timer, so each state's timings count from its start.
 * Button reads go through the active pad and count as up when there is no pad.
 */
#include "game/screens/minigames/mini_frame.h"

#include <cstdint>

#include "engine/2d/actor_2d.h"
#include "engine/core/frame_manager.h"
#include "engine/core/saturate.h"
#include "engine/platform/blend_table.h"
#include "engine/platform/cd_audio.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/screen.h"
#include "engine/platform/sound.h"
#include "engine/platform/text.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/screen_loop.h"
#include "game/screens/stage/number_draw.h"

namespace {

// The largest multiple of 60 that an int32 holds.
constexpr int32_t kMinuteWrap = 2147483640;

// The hint box of the stages serves as the help box.
constexpr int kHelpOpening = 27;
constexpr int kHelpStanding = 28;
constexpr int kHelpClosing = 26;
// The help lines start at (150, 145) and are 25 pixels apart: the fifth line is at y 245.
constexpr int kHelpX = 150;
constexpr int kHelpFirstY = 145;
constexpr int kHelpLineStep = 25;
constexpr int kHelpColour = 88;

// A missing resource, or one of another type, gives null.
const CSpr* FrameSpr(const CFrame& frame, const char* name) { return dynamic_cast<const CSpr*>(frame.GetRes(name)); }
const CAct* FrameAct(const CFrame& frame, const char* name) { return dynamic_cast<const CAct*>(frame.GetRes(name)); }

// With no active pad, every button reads as up.
int ActiveButton(int button) { return ActivePad ? ActivePad->state[button] : BS_UP; }

}  // namespace

bool MiniPressed(int button) { return ActiveButton(button) == BS_PRESSED; }

bool MiniButtonDown(int button) { return ActiveButton(button) != BS_UP; }

// The last value kept is 2147483639, which is 59 modulo 60. The next call returns 0, so every 60th
// step still lands on a multiple of 60.
int32_t NextMinuteTick(int32_t ticks) { return ticks >= kMinuteWrap - 1 ? 0 : ticks + 1; }

void CMiniFrame::StartScreen() {
  StopCdAudio();
  // The CD track number comes from the frame's "track" setting.
  PlayCdTrack(GetSettingInt("track"));
  ApplyFramePalette(this);
  BuildBlendTable(0.7f);
  // The game's 60-tick seconds rely on this rate.
  SetFrameRate(60);
}

void CMiniFrame::UpdateHelpBox() {
  const MiniGameInfo& info = Info();
  switch (state) {
    case MS_INTRO:
      // The help text replaces the opening picture after 18 ticks, with the game's intro sound if
      // it has one.
      if (timer >= kHelpBoxTicks) {
        if (info.introSound) PlayWave(info.introSound);
        timer = 0;
        state = MS_HELP;
      }
      break;
    case MS_HELP:
      // Only a fresh press counts, so a button held from earlier does not close the box.
      if (MiniPressed(PB_A) || (info.bClosesHelp && MiniPressed(PB_B))) {
        state = MS_HELP_CLOSING;
        timer = 0;
      }
      break;
    case MS_HELP_CLOSING:
      if (timer >= kHelpBoxTicks) {
        state = MS_PLAY;
        timer = 0;
      }
      break;
    default:
      break;
  }
}

void CMiniFrame::UpdateEnd() {
  // The world map is reached no earlier than timer 401, after the results have shown.
  if (state != MS_END || timer <= kEndLeaveTick) return;
  const MiniGameInfo& info = Info();
  GameState.mapResult = 1;
  // The reward is added with saturation, so lives cannot overflow.
  GameState.lives = SaturateToInt32(int64_t{GameState.lives} + Reward());
  // The index is range-checked before the mini point is marked cleared.
  if (info.miniGame >= 0 && info.miniGame < kMiniGameCount) GameState.miniGameOpen[info.miniGame] = 0;
  // Frames change last, after the results are written to GameState.
  TheFrameManager.ChangeFrame(info.worldMap);
}

void CMiniFrame::AddToPlayers(C2dActor* actor) {
  // Nothing is added when the context is not a C2dContext.
  if (C2dContext* field = dynamic_cast<C2dContext*>(context)) C2dContext::AddToList(field->players, actor);
}

void CMiniFrame::AdvanceTimer() {
  // A help box left open for years must not overflow.
  if (timer < INT32_MAX) ++timer;
}

void CMiniFrame::Draw() {
  C2dFrame::Draw();
  // The hooks and the pictures below draw straight into the locked back buffer; the buffer is
  // unlocked at the end.
  TheScreen.LockBackBuffer();
  DrawStatus();
  const CSpr* box = FrameSpr(*this, "static.spr");
  const CAct* boxAct = FrameAct(*this, "static.act");
  switch (state) {
    case MS_INTRO:
      // The opening and closing pictures run on the timer, so each plays over the 18 ticks of its
      // state.
      DrawActionFrame(320, 240, boxAct, box, kHelpOpening, timer);
      break;
    case MS_HELP: {
      DrawActionFrame(320, 240, boxAct, box, kHelpStanding, 0);
      const MiniGameInfo& info = Info();
      // Null help lines are skipped and leave their slot blank.
      for (int line = 0; line < kHelpLines; ++line)
        if (info.help[line]) DrawString(kHelpX, kHelpFirstY + kHelpLineStep * line, kHelpColour, info.help[line]);
      break;
    }
    case MS_HELP_CLOSING:
      DrawActionFrame(320, 240, boxAct, box, kHelpClosing, timer);
      break;
    case MS_END:
      DrawEndScreen();
      break;
    default:
      break;
  }
  TheScreen.UnlockBackBuffer();
}

// Runs on drawn pictures only: a late loop that skips a picture also skips
// its speed-up, its view message and its sound.
void CMiniFrame::DrawEndScreen() {
  DrawEndFirst();
  // A held A adds 2 per drawn picture on top of AdvanceTimer's 1: with one picture per update, the
  // timer moves 3 per update.
  if (MiniButtonDown(PB_A)) timer = SaturateToInt32(int64_t{timer} + 2);
  if (timer < kEndPanelsTick) return;
  if (timer == kEndPanelsTick && view) view->OnEvent(nullptr, 1, 1, 0, 0);
  const CSpr* panels = FrameSpr(*this, "static.spr");
  if (panels) {
    // Four quarter panels close in from the corners.
    const int d = timer < kEndPanelsClosedTick ? 3 * (kEndPanelsClosedTick - timer) : 0;
    panels->set.Draw(86, -d, -d);
    panels->set.Draw(87, 320 + d, -d);
    panels->set.Draw(88, -d, 240 + d);
    panels->set.Draw(89, 320 + d, 240 + d);
  }
  if (timer < kEndPanelsClosedTick) return;
  // Only the picture whose timer is exactly 200 plays the end sound.
  if (timer == kEndSoundTick) DrawEndSound();
  if (timer > kEndSoundTick) {
    // After 200, the end screen's title comes first, then the game's results.
    DrawActionFrame(320, 100, GoodiesAct(), Goodies(), 8, 0);
    DrawResults();
  }
}

const CSpr* CMiniFrame::Goodies() const { return FrameSpr(*this, "goodies.spr"); }

const CAct* CMiniFrame::GoodiesAct() const { return FrameAct(*this, "goodies.act"); }

void CMiniFrame::DrawResultCount(int32_t value) const {
  DrawLargeNumberRight(280, 185, value, Goodies());
  DrawActionFrame(350, 220, GoodiesAct(), Goodies(), 9, 0);
}

void CMiniFrame::DrawMedal(int32_t medal) const { DrawActionFrame(320, 400, GoodiesAct(), Goodies(), 13, medal); }

void CMiniFrame::DrawLostPicture() const { DrawActionFrame(320, 220, GoodiesAct(), Goodies(), 12, 0); }

void CCountdownFrame::StartCountdown() {
  state = MS_INTRO;
  timer = 0;
  // The countdown is reset here as well as in the constructor, so a frame that is initialised
  // again starts full.
  countdown = countdownRules.start;
}

void CCountdownFrame::UpdateRules() {
  switch (state) {
    case MS_INTRO:
    case MS_HELP:
    case MS_HELP_CLOSING:
      // The countdown is held at its start until play begins.
      countdown = countdownRules.start;
      UpdateHelpBox();
      break;
    case MS_PLAY:
      UpdatePlay();
      break;
    case CS_PAUSE:
    case CS_LOST:
      // The pause lasts until the 101st tick. A lost game zeroes its result count first, so the
      // end screen shows it lost.
      if (timer > kEndPauseTicks) {
        if (state == CS_LOST) ResultCount() = 0;
        state = MS_END;
        timer = 0;
      }
      break;
    case MS_END:
      UpdateEnd();
      break;
    default:
      break;
  }
}

void CCountdownFrame::StepCountdown() {
  // With the jump game's 30, a step comes every 31 ticks, so 180 steps take 5580 ticks, 93 seconds
  // at 60 updates.
  if (timer > countdownRules.stepTicks) {
    timer = 0;
    --countdown;
  }
  // This is tested on every call, so the time-up state is entered on the tick the last step is
  // taken.
  if (countdown == 0) {
    timer = 0;
    state = countdownRules.timeUpState;
  }
}

void CCountdownFrame::DrawCountdown() const { DrawLargeNumberRight(310, 15, countdown, Goodies()); }

// The win sound plays only when there is a reward.
void CCountdownFrame::DrawEndSound() { PlayWave(Reward() != 0 ? countdownRules.winSound : "fail.wav"); }

void CCountdownFrame::DrawResults() {
  // A zero result count adds the lost picture above the medal.
  if (ResultCount() == 0) DrawLostPicture();
  DrawMedal(Medal());
}

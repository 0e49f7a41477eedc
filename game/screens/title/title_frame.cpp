/*
 * Runs the title screen. The background scrolls, the logo falls in with its sound from tick 140,
 * and from tick 160 the four-entry menu shows with the selected entry animated. Run polls both
 * pads every tick and hands each to ReadPad, so either one can move the cursor or pick an entry.
 * Pressing up or down early jumps the counter straight to the menu. New game makes the picking pad
 * active and goes to "theme1"; load game shows an error box when no save loads; controller swaps
 * the active pad; quit ends the program.
 */
#include "game/screens/title/title_frame.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "engine/core/frame_manager.h"
#include "engine/platform/app_window.h"
#include "engine/platform/cd_audio.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/screen.h"
#include "engine/platform/sound.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/screen_loop.h"

static const RegisterClass<CTitleFrame> kRegTitleFrame;

namespace {

// "세이브한 게임이 없습니다" (there is no saved game)
const char kNoSavedGame[] = "\xbc\xbc\xc0\xcc\xba\xea\xc7\xd1 \xb0\xd4\xc0\xd3\xc0\xcc \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9";

// Which picture entry 2 shows: 0 the keyboard, 1 the joystick.
int LabelOf(const CController* pad) { return pad != nullptr && pad == MainJoyPad ? 1 : 0; }

// Both pressed states count for moving the cursor, while picking an entry below accepts BS_PRESSED
// alone.
bool IsPress(int state) { return state == BS_PRESSED || state == BS_PRESSED_AGAIN; }

// The fly-off position grows with the tick, which can reach INT32_MAX. Working in 64 bits and
// clamping keeps the coordinates within int.
int ClampToScreenRange(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -100000, 100000)); }

}  // namespace

CObject* CTitleFrame::CreateObject() const { return new (std::nothrow) CTitleFrame; }

void CTitleFrame::Init() {
  CFrame::Init();
  tickCount = 0;
  ApplyFramePalette(this);
  StopCdAudio();
  PlayCdTrack(kTitleTrack);
}

void CTitleFrame::Run() {
  SetFrameRate(60);
  titleSprite = dynamic_cast<const CSpr*>(GetRes("title.spr"));
  int padLabel = LabelOf(ActivePad);
  int selection = TE_NEW_GAME;
  if (MainJoyPad) MainJoyPad->Poll();

  while (running && !QuitRequested) {
    if (MainKeyPad) MainKeyPad->Poll();
    if (MainJoyPad) MainJoyPad->Poll();
    // A title left standing for a year must not overflow its counter; the
    // picture stopped changing long before.
    if (tickCount < INT32_MAX) ++tickCount;
    if (view) view->UpdateCamera();
    // The test is for equality, so the sound plays once, on the one tick the counter equals 140. A
    // jump to 160 by ReadPad before then skips it.
    if (tickCount == kTitleSoundTick) PlayWave("title.wav");

    if (InFrameTime()) {
      if (view) view->Draw();
      TheScreen.LockBackBuffer();
      DrawMenu(selection, padLabel);
      TheScreen.UnlockBackBuffer();
      TheScreen.Flip();
    }
    EndScreenTick();

    // The keyboard is read before the joystick. If both pick an entry in the same tick, both
    // actions run.
    ReadPad(MainKeyPad, &selection, &padLabel);
    ReadPad(MainJoyPad, &selection, &padLabel);
  }
}

void CTitleFrame::DrawMenu(int selection, int padLabel) const {
  const CAct* act = dynamic_cast<const CAct*>(GetRes("title.act"));
  const CSpr* spr = titleSprite;
  const int t = tickCount;

  DrawActionFrame(320, 160, act, spr, 1, 0);

  // The logo drops in, rests, then flies off to the upper right.
  if (t > kTitleSoundTick) {
    if (t < 250) {
      // Frames 0 to 4 of entry 2 advance every 5 ticks from tick 145. For example, tick 152 shows
      // frame 2, and ticks 160 to 249 hold frame 4 at (320, 460).
      int frame = t < 145 ? 0 : t < 150 ? 1 : t < 155 ? 2 : t < 160 ? 3 : 4;
      DrawActionFrame(320, 460, act, spr, 2, frame);
    } else {
      // From tick 250 the logo moves 16 right and 12 up per tick. At t 250 it is at (320, 460),
      // and at t 260 it is at (480, 340).
      DrawActionFrame(ClampToScreenRange(16 * (int64_t{t} - 230)), ClampToScreenRange(3460 - 12 * int64_t{t}),
                      act, spr, 2, 4);
    }
  }

  if (t > kTitleMenuTick) {
    // The selected entry cycles through five frames, each held for 6 ticks.
    const int f = (t / 6) % 5;
    struct Entry {
      int y, selected, idle;
    };
    // Entry 2's pictures follow padLabel: 9 and 5 for the keyboard, 13 and 12 for the joystick.
    const Entry entries[4] = {
        {240, 7, 3},
        {300, 8, 4},
        {360, padLabel == 0 ? 9 : 13, padLabel == 0 ? 5 : 12},
        {420, 10, 6},
    };
    for (int i = 0; i < 4; ++i) {
      if (i == selection) {
        DrawActionFrame(320, entries[i].y, act, spr, entries[i].selected, f);
      } else {
        DrawActionFrame(320, entries[i].y, act, spr, entries[i].idle, 0);
      }
    }
  }

  DrawActionFrame(520, 460, act, spr, 11, 0);
}

void CTitleFrame::ReadPad(CController* pad, int* selection, int* padLabel) {
  if (!pad) return;
  if (IsPress(pad->state[PB_DOWN])) {
    // A direction press before the menu appears skips the logo's fall and shows the menu at once.
    if (tickCount < kTitleMenuTick) tickCount = kTitleMenuTick;
    PlayWave("select.wav");
    *selection = (*selection + 1) % 4;
  }
  // Adding 3 modulo 4 steps back one place with wrap-around, so up from new game (0) reaches quit
  // (3).
  if (IsPress(pad->state[PB_UP])) {
    if (tickCount < kTitleMenuTick) tickCount = kTitleMenuTick;
    PlayWave("select.wav");
    *selection = (*selection + 3) % 4;
  }
  // Only a BS_PRESSED A or B picks the entry under the cursor.
  if (pad->state[PB_A] != BS_PRESSED && pad->state[PB_B] != BS_PRESSED) return;

  PlayWave("jump.wav");
  switch (*selection) {
    case TE_NEW_GAME:
      // The pad that chose new game becomes the active one, whatever the controller entry had set.
      ActivePad = pad;
      NewGame();
      TheFrameManager.ChangeFrame("theme1");
      break;
    case TE_LOAD_GAME:
      if (!LoadGame()) ErrorBox(kNoSavedGame);
      break;
    case TE_CONTROLLER:
      // From any pad other than the keyboard, null included, this switches to the keyboard.
      ActivePad = ActivePad == MainKeyPad ? static_cast<CController*>(MainJoyPad) : MainKeyPad;
      // The label follows the controller now in use.
      *padLabel = LabelOf(ActivePad);
      break;
    case TE_QUIT:
      TheFrameManager.QuitGame();
      break;
  }
}

void CTitleFrame::Exit() {
  if (QuitRequested) return;
  CFrame::Exit();
  titleSprite = nullptr;  // freed with the frame's resources
}

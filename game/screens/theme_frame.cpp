/*
 * Runs the map frame. Each tick it polls the pad, moves the actors and camera, steps the save
 * panel, and, when a picture is due, draws the view with the panel over it. The panel is a small
 * state machine that StepPanel and DrawPanel share through panel and panelTimer. It opens when
 * GameState offers a save, waits for A while left and right choose Yes or No, saves on Yes, and
 * then closes.
 */
#include "game/screens/theme_frame.h"

#include <new>

#include "engine/platform/cd_audio.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/screen.h"
#include "engine/platform/text.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/progress.h"
#include "game/screens/screen_loop.h"

static const RegisterClass<CThemeFrame> kRegThemeFrame;

namespace {

constexpr int kTextColour = 88;
constexpr int kShadowColour = 87;

}  // namespace

CObject* CThemeFrame::CreateObject() const { return new (std::nothrow) CThemeFrame; }

void CThemeFrame::Init() {
  CFrame::Init();
  ApplyFramePalette(this);
  panel = SP_NONE;
  panelTimer = 0;
  StopCdAudio();
  PlayCdTrack(GetSettingInt("track"));
}

void CThemeFrame::Run() {
  SetFrameRate(60);
  // The offer is read once, when the map starts.
  if (GameState.saveOffer) {
    panel = SP_OPENING;
    panelTimer = 0;
    GameState.saveOffer = 0;
  }
  // The choice lives only in this loop and starts on Yes each time Run begins; StepPanel reads it
  // and DrawPanel changes it.
  int answer = SA_YES;
  while (running && !QuitRequested) {
    if (ActivePad) ActivePad->Poll();
    // While the panel shows, the map's actors stand still.
    if (panel == SP_NONE && context) context->UpdateActors();
    if (view) view->UpdateCamera();
    // The panel steps on every tick, drawn or not, so opening and closing each take kPanelTicks
    // ticks however slow the machine is.
    StepPanel(answer);
    if (InFrameTime()) {
      if (view) view->Draw();
      TheScreen.LockBackBuffer();
      DrawPanel(&answer);
      TheScreen.UnlockBackBuffer();
      TheScreen.Flip();
    }
    EndScreenTick();
  }
}

void CThemeFrame::StepPanel(int answer) {
  switch (panel) {
    case SP_OPENING:
      // panelTimer is also the animation frame that DrawPanel shows, counting up from 0 until the
      // state changes.
      if (++panelTimer >= kPanelTicks) panel = SP_ASKING;
      break;
    case SP_ASKING:
      // Only state BS_PRESSED of A answers the question. Without a pad the panel stays in the
      // asking state.
      if (!ActivePad || ActivePad->state[PB_A] != BS_PRESSED) break;
      // A failed save is not shown; the previous save file stays whole.
      if (answer == SA_YES) SaveGame();
      panel = SP_CLOSING;
      panelTimer = 0;
      break;
    case SP_CLOSING:
      if (++panelTimer >= kPanelTicks) panel = SP_NONE;
      break;
    default:
      break;
  }
}

void CThemeFrame::DrawPanel(int* answer) const {
  const CAct* act = dynamic_cast<const CAct*>(GetRes("static.act"));
  const CSpr* spr = dynamic_cast<const CSpr*>(GetRes("static.spr"));
  switch (panel) {
    case SP_OPENING:
      // Entries of static.act centred at (320, 240): 27 plays while opening, 26 while closing, and
      // 28 is the open panel.
      DrawActionFrame(320, 240, act, spr, 27, panelTimer);
      return;
    case SP_CLOSING:
      DrawActionFrame(320, 240, act, spr, 26, panelTimer);
      return;
    case SP_ASKING:
      break;
    default:
      return;
  }
  DrawActionFrame(320, 240, act, spr, 28, 0);
  DrawString(225, 180, kTextColour, "Do you want to save game?");
  struct Choice {
    int x;
    const char* text;
  } const choices[2] = {{260, "Yes"}, {340, "No"}};
  for (int i = 0; i < 2; ++i) {
    // The selected choice gets a copy in the shadow colour one pixel right and one down, drawn
    // before the text itself.
    if (i == *answer) DrawString(choices[i].x + 1, 221, kShadowColour, choices[i].text);
    DrawString(choices[i].x, 220, kTextColour, choices[i].text);
  }
  // The answer follows the pad only on the pictures that are drawn.
  if (!ActivePad) return;
  if (ActivePad->direction == PD_LEFT) *answer = SA_YES;
  if (ActivePad->direction == PD_RIGHT) *answer = SA_NO;
}

void CThemeFrame::Exit() {
  // While the program is quitting the base Exit is skipped; GameMain clears the frames after
  // RunFrames returns.
  if (!QuitRequested) CFrame::Exit();
}

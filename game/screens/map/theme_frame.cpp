/*
 * Runs the world map. Init resets the save panel and restarts the music. Run then loops at 60
 * ticks a second: it polls the pad, updates the actors unless the panel shows, steps the panel,
 * and draws only when frame time allows. The save panel goes from opening (19 ticks) to asking,
 * and a press of A closes it (19 ticks). A Yes answer also saves the game at that press. The
 * answer lives in Run: DrawPanel changes it through a pointer, and StepPanel reads it on later
 * ticks.
 */
#include "game/screens/map/theme_frame.h"

#include <climits>
#include <new>

#include "engine/platform/cd_audio.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/screen.h"
#include "engine/platform/text.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/screen_loop.h"
#include "game/screens/stage/number_draw.h"

static const RegisterClass<CThemeFrame> kRegThemeFrame;

namespace {

// Colour indices passed to DrawString.
constexpr int kTextColour = 88;
constexpr int kShadowColour = 87;

// Returns null when the resource is missing or of another type.
const CSpr* Spr(const CFrame& frame, const char* name) { return dynamic_cast<const CSpr*>(frame.GetRes(name)); }
const CAct* Act(const CFrame& frame, const char* name) { return dynamic_cast<const CAct*>(frame.GetRes(name)); }

}  // namespace

CObject* CThemeFrame::CreateObject() const { return new (std::nothrow) CThemeFrame; }

void CThemeFrame::Init() {
  CFrame::Init();
  ApplyFramePalette(this);
  panel = SP_NONE;
  panelTimer = 0;
  // Stops whatever track is playing before starting the map's own "track" setting.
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
  int tick = 0;
  // Yes is the default answer each time the map runs.
  int answer = SA_YES;
  while (running && !QuitRequested) {
    if (ActivePad) ActivePad->Poll();
    // While the panel shows, the map's actors stand still.
    if (panel == SP_NONE && context) context->UpdateActors();
    if (view) view->UpdateCamera();
    StepPanel(answer);
    // tick stops at INT_MAX instead of overflowing.
    if (tick < INT_MAX) ++tick;
    // Updates run every tick, but drawing only happens when InFrameTime allows, so a slow machine
    // skips frames without slowing the game.
    if (InFrameTime()) {
      if (view) view->Draw();
      TheScreen.LockBackBuffer();
      DrawPanel(&answer);
      DrawStatusLine(tick);
      TheScreen.UnlockBackBuffer();
      TheScreen.Flip();
    }
    EndScreenTick();
  }
}

void CThemeFrame::StepPanel(int answer) {
  switch (panel) {
    case SP_OPENING:
      if (++panelTimer >= kPanelTicks) panel = SP_ASKING;
      break;
    case SP_ASKING:
      // Only the BS_PRESSED state counts. The answer used is the one DrawPanel last set on a drawn
      // tick.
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
  const CAct* act = Act(*this, "static.act");
  const CSpr* spr = Spr(*this, "static.spr");
  switch (panel) {
    case SP_OPENING:
      // panelTimer, counting 0 to 18, selects the frame of the opening (27) or closing (26)
      // action.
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
    // Only the chosen answer gets a shadow, 1 pixel right and down.
    if (i == *answer) DrawString(choices[i].x + 1, 221, kShadowColour, choices[i].text);
    DrawString(choices[i].x, 220, kTextColour, choices[i].text);
  }
  // The answer follows the pad only on the pictures that are drawn.
  if (!ActivePad) return;
  if (ActivePad->direction == PD_LEFT) *answer = SA_YES;
  if (ActivePad->direction == PD_RIGHT) *answer = SA_NO;
}

void CThemeFrame::DrawStatusLine(int tick) const {
  const CSpr* numbers = Spr(*this, "number.spr");
  const CAct* icons = Act(*this, "number.act");
  const GameStateRecord& g = GameState;
  // Each number ends at its x: drawn from there less its own width.
  DrawActionFrame(490, 469, Act(*this, "star.act"), Spr(*this, "star.spr"), 0, (tick / 5) % 11);
  // For example, a number 30 pixels wide is drawn from x 560, so it ends at 590.
  DrawNumber(590 - NumberWidth(g.starCoins), 433, g.starCoins, numbers);
  DrawActionFrame(90, 469, icons, numbers, 0, (tick / 5) % 11);
  DrawNumber(190 - NumberWidth(g.coinCounter), 433, g.coinCounter, numbers);
  DrawActionFrame(290, 469, icons, numbers, 1, (tick / 5) % 6);
  DrawNumber(390 - NumberWidth(g.lives), 433, g.lives, numbers);
}

void CThemeFrame::Exit() {
  // When the program is quitting, CFrame::Exit is skipped.
  if (!QuitRequested) CFrame::Exit();
}

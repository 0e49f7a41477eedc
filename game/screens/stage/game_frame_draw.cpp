// The stage frame's picture over its view: the status display, the opening
// banner, the pause menu, the hint box, the stage-end result screen and the
// game-over picture. Three things here change the game: a held A speeds the
// stage end, the result and opening sounds play on exact counts, and the
// opening's bird sound takes one random number; a late, undrawn picture skips
// all three.
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "engine/platform/screen.h"
#include "engine/platform/sound.h"
#include "engine/platform/text.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/progress/progress.h"
#include "game/screens/stage/game_frame.h"
#include "game/screens/stage/hint_texts.h"
#include "game/screens/stage/number_draw.h"

namespace {

// Looks up a frame resource by name and returns null when it is missing or of another type;
// DrawPicture skips a null sprite.
const CSpr* Spr(const CFrame& frame, const char* name) { return dynamic_cast<const CSpr*>(frame.GetRes(name)); }
const CAct* Act(const CFrame& frame, const char* name) { return dynamic_cast<const CAct*>(frame.GetRes(name)); }

// One sprite frame with its top-left corner at (x, y).
void DrawPicture(const CSpr* spr, int frame, int x, int y) {
  if (spr) spr->set.Draw(frame, x, y);
}

// A product past the int32 range shows as INT32_MAX or INT32_MIN instead of wrapping.
int32_t Times(int32_t a, int32_t b) { return SaturateToInt32(int64_t{a} * b); }

// The status display's power icon by the hero's power; -1 for none.
int PowerIcon(int32_t power, int32_t noPowerTimer) {
  switch (power) {
    // Power 0 shows icon 1 during the 100 ticks of noPowerTimer that follow FM_NO_POWER, and icon
    // 0 otherwise. Powers such as 4 or 7 fall to the default.
    case 0: return noPowerTimer != 0 ? 1 : 0;
    case 1: return 2;   // fire
    case 2: return 3;   // boom
    case 3: return 4;   // laser
    case 5: return 9;   // gas
    case 6: return 5;   // penguin
    case 8: return 6;   // ninja
    case 11: return 7;  // turn
    default: return -1;
  }
}

// At tick 150 the banner starts sliding apart and the world-1 bird sound plays; by tick 300 the
// banner is gone.
constexpr int kBirdTick = 150;
constexpr int kBannerTicks = 300;

}  // namespace

void CGameFrame::Draw() {
  C2dFrame::Draw();
  TheScreen.LockBackBuffer();
  // Entry k sits at y 190 + 50k. The selected entry is drawn as action 2k+1, with a frame that
  // changes every 5 ticks; the others are drawn as action 2k, frame 0.
  if (menuOpen) {
    const CSpr* goodies = Spr(*this, "goodies.spr");
    const CAct* goodiesAct = Act(*this, "goodies.act");
    DrawPicture(goodies, 11, 206, 50);
    for (int k = 0; k < MenuEntries(); ++k) {
      if (k == menuSelection) {
        DrawActionFrame(320, 190 + 50 * k, goodiesAct, goodies, 2 * k + 1, (tickCount / 5) % 6);
      } else {
        DrawActionFrame(320, 190 + 50 * k, goodiesAct, goodies, 2 * k, 0);
      }
    }
    // Outside the stage end, an open menu hides the status, banner and mode pictures and skips the
    // bird sound. Since tickCount still advances, a menu that is open at tick 150 means no sound
    // and no Random call.
    if (!stageEnding) {
      TheScreen.UnlockBackBuffer();
      return;
    }
  }
  if (stageEnding) {
    DrawResultScreen();
  } else {
    DrawStatus();
    DrawBanner();
  }
  if (tickCount == kBirdTick && CurrentWorld() == 1) {
    // The draw happens only on a drawn picture, so a late loop changes the
    // random sequence that the actors see afterwards.
    PlayWave(Random() % 2 == 0 ? "bird2.wav" : "bird1.wav");
  }
  DrawMode();
  TheScreen.UnlockBackBuffer();
}

void CGameFrame::DrawResultScreen() {
  if (ActivePad && ActivePad->state[PB_A] != BS_UP) endTimer = SaturateToInt32(int64_t{endTimer} + 2);
  const int32_t e = endTimer;
  const CSpr* panels = Spr(*this, "static.spr");
  const CSpr* goodies = Spr(*this, "goodies.spr");
  // The two panels slide in 8 px per tick: at e 50 they sit at x -650 and 1170, at e 149 at 142
  // and 378, and from e 150 they rest at 150 and 370.
  if (e >= 50 && e < 150) {
    DrawPicture(panels, 84, 8 * e - 1050, 100);
    DrawPicture(panels, 85, 1570 - 8 * e, 100);
  } else if (e >= 150 && e < 250) {
    // The corners close in from s = 300 at e 150 to s = 3 at e 249, and from e 250 they rest at 0.
    const int s = 3 * (250 - e);
    DrawPicture(panels, 86, -s, -s);
    DrawPicture(panels, 87, 320 + s, -s);
    DrawPicture(panels, 88, -s, 240 + s);
    DrawPicture(panels, 89, 320 + s, 240 + s);
    DrawPicture(panels, 84, 150, 100);
    DrawPicture(panels, 85, 370, 100);
  } else if (e >= 250) {
    DrawPicture(panels, 86, 0, 0);
    DrawPicture(panels, 87, 320, 0);
    DrawPicture(panels, 88, 0, 240);
    DrawPicture(panels, 89, 320, 240);
    if (e < 300) {
      DrawPicture(panels, 84, 150, 100);
      DrawPicture(panels, 85, 370, 100);
    }
    if (e > 300) DrawPicture(goodies, 12, 196, 40);
  }

  const int32_t hp = HeroHp();
  const GameStateRecord& g = GameState;
  // The hit-point, coin, gem and total rows appear after 350, 400, 450 and 500.
  if (e > 350) {
    DrawPicture(goodies, 16, 56, 130);
    DrawPicture(goodies, 28, 330, 130);
    DrawLargeNumberRight(300, 130, hp, goodies);
    DrawLargeNumberRight(400, 130, kPlayerStartHp, goodies);
    DrawLargeNumberRight(590, 130, Times(hp, 1000), goodies);
  }
  if (e > 400) {
    DrawPicture(goodies, 13, 46, 180);
    DrawPicture(goodies, 28, 450, 180);
    DrawLargeNumberRight(400, 180, g.coinsTaken, goodies);
    DrawLargeNumberRight(590, 180, g.stageCoins, goodies);
    DrawLargeNumberRight(590, 220, Times(g.coinsTaken, 200), goodies);
  }
  if (e > 450) {
    DrawPicture(goodies, 14, 46, 270);
    DrawPicture(goodies, 28, 330, 270);
    DrawLargeNumberRight(300, 270, g.gemsTaken, goodies);
    DrawLargeNumberRight(400, 270, g.stageGems, goodies);
    DrawLargeNumberRight(590, 270, Times(g.gemsTaken, 20000), goodies);
  }
  if (e > 500) {
    DrawPicture(goodies, 29, 116, 330);
    DrawPicture(goodies, 17, 46, 370);
    DrawLargeNumberRight(590, 370, StageBonus(hp, g.gemsTaken, g.coinsTaken), goodies);
  }
  // These sounds need exact values. With A held on every tick, each drawn value is 3 past the
  // last, so a count that steps over 350, 400 or 500 plays no sound.
  if (e == 350 || e == 400) PlayWave("scor.wav");
  if (e == 500) PlayWave("finscor.wav");
  // Perfect means all coins and all gems taken in a stage that has coins; the mark then blinks 20
  // ticks on and 20 off.
  const bool perfect = g.coinsTaken >= g.stageCoins && g.gemsTaken >= g.stageGems && g.stageCoins != 0;
  if (e > 500 && perfect && (e / 20) % 2 == 0) DrawPicture(goodies, 78, 230, 210);
}

void CGameFrame::DrawStatus() const {
  const int32_t hp = HeroHp();
  const int tick = tickCount;
  const CSpr* gauge = Spr(*this, "sgauge.spr");
  const CAct* gaugeAct = Act(*this, "sgauge.act");
  // Gauge action is 5 - hp: hp 5 gives action 0 and hp 1 action 4, hp 0 shows action 5, and any
  // other value draws no gauge.
  if (hp >= 1 && hp <= 5) DrawActionFrame(50, 85, gaugeAct, gauge, 5 - hp, (tick / 7) % 8);
  if (hp == 0) DrawActionFrame(50, 85, gaugeAct, gauge, 5, 0);

  const CSpr* numbers = Spr(*this, "number.spr");
  DrawActionFrame(530, 69, Act(*this, "star.act"), Spr(*this, "star.spr"), 0, (tick / 5) % 11);
  // Star coins and coins are right-aligned against x 630 and 230 by their drawn width.
  DrawNumber(630 - NumberWidth(GameState.starCoins), 33, GameState.starCoins, numbers);
  DrawActionFrame(130, 69, Act(*this, "number.act"), numbers, 0, (tick / 5) % 11);
  DrawNumber(230 - NumberWidth(GameState.coinCounter), 33, GameState.coinCounter, numbers);
  DrawSmallNumberCentred(320, 33, GameState.score, numbers);

  const int icon = PowerIcon(HeroPower(), noPowerTimer);
  if (icon >= 0) DrawPicture(Spr(*this, "attr.spr"), icon, 410, 10);
}

void CGameFrame::DrawBanner() const {
  const int tick = tickCount;
  if (tick >= kBannerTicks) return;
  const CSpr* goodies = Spr(*this, "goodies.spr");
  // The pieces stay still until tick 150 and then part 6 px per tick, so d is 300 at tick 200.
  const int d = tick < kBirdTick ? 0 : 6 * (tick - kBirdTick);
  DrawPicture(goodies, 0, 130 - d, 185);
  // The picture index follows the world and the map point: world 2 gives picture 3, and a stage
  // outside the table gives picture 1.
  DrawPicture(goodies, 1 + CurrentWorld(), 360 + d, 180);
  DrawPicture(goodies, 1, 420 + d, 240);
  DrawPicture(goodies, 1 + CurrentMapPoint(), 480 + d, 180);
}

void CGameFrame::DrawMode() const {
  const CSpr* panels = Spr(*this, "static.spr");
  const CAct* panelsAct = Act(*this, "static.act");
  switch (mode) {
    case SM_HINT_OPENING:
      // The box opens as action 27 and closes as action 26, using modeTimer as the frame.
      DrawActionFrame(320, 240, panelsAct, panels, 27, modeTimer);
      break;
    case SM_HINT_SHOWN:
      DrawActionFrame(320, 240, panelsAct, panels, 28, 0);
      for (int line = 0; line < kHintLines; ++line) {
        // Lines of hint hintId are drawn 25 px apart, and a null or empty line leaves a gap.
        const char* text = HintLine(hintId, line);
        if (text && *text) DrawString(150, 145 + 25 * line, 88, text);
      }
      break;
    case SM_HINT_CLOSING:
      DrawActionFrame(320, 240, panelsAct, panels, 26, modeTimer);
      break;
    case SM_GAME_OVER:
      // The game-over pictures wait 50 ticks.
      if (modeTimer > 50) {
        DrawPicture(panels, 129, 170, 100);
        DrawPicture(panels, 130, 350, 100);
      }
      break;
    default:
      break;
  }
}

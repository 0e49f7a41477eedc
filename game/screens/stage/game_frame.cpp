/*
 * Runs a stage frame tick by tick. Init makes the hero, runs the stage script, starts the track
 * and palette and clears the switch flags. OnEvent turns numbered frame messages into a mode, a
 * stage end or a game over. Update counts the timers, pays the bonus and leaves for the map once
 * the stage end has run, then steps the menu and mode, and moves actors only while playing or in
 * game over with the menu shut.
 */
#include "game/screens/stage/game_frame.h"

#include <new>

#include "engine/2d/view_2d.h"
#include "engine/core/frame_manager.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/blend_table.h"
#include "engine/platform/cd_audio.h"
#include "engine/platform/controller.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/sound.h"
#include "engine/res/script.h"
#include "game/actors/base/game_context.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/screen_loop.h"

static const RegisterClass<CGameFrame> kRegGameFrame;

int32_t cdPollTicks = 0;

namespace {

// The largest multiple of 100 that an int32 holds: the poll cadence survives the wrap.
constexpr int32_t kCdPollWrap = 2147483600;

// Both BS_PRESSED and BS_PRESSED_AGAIN count for Up and Down, while the menu's confirm on A takes
// only BS_PRESSED.
bool IsPress(int state) { return state == BS_PRESSED || state == BS_PRESSED_AGAIN; }

int PadState(int button) { return ActivePad ? ActivePad->state[button] : BS_UP; }

}  // namespace

// Summed in 64 bits before saturating: hp 3, 1 gem and 10 coins give 3000 + 20000 + 2000 = 25000.
int32_t StageBonus(int32_t hp, int32_t gems, int32_t coins) {
  return SaturateToInt32(1000 * int64_t{hp} + 20000 * int64_t{gems} + 200 * int64_t{coins});
}

// Row ranges of StageTable, mini-game rows included: 0..15 world 1, 16..24 world 2, 25..31 world
// 3, 32..39 world 4, and the rest world 5. A negative stage such as kWorldEntry falls to "theme1".
const char* StageWorldMap(int32_t stage) {
  if (stage == 43) return "theme4";  // added after world 5, but part of world 4
  if (stage <= 15) return "theme1";
  if (stage <= 24) return "theme2";
  if (stage <= 31) return "theme3";
  if (stage <= 39) return "theme4";
  return "theme5";
}

CObject* CGameFrame::CreateObject() const { return new (std::nothrow) CGameFrame; }

void CGameFrame::Init() {
  C2dFrame::Init();
  // Every stage plays the same random sequence from its start.
  SeedRandom(0);
  // Cleared first, so a frame without a CGameContext or without a "player" actor has no hero, and
  // HeroHp and HeroPower read 0.
  player = nullptr;
  CGameContext* stage = dynamic_cast<CGameContext*>(context);
  if (stage) {
    if (CPlayer* hero = dynamic_cast<CPlayer*>(stage->CreateActor("player"))) {
      player = hero;
      hero->controller = ActivePad;
      C2dContext::AddToList(stage->players, hero);
      if (C2dView* view2d = dynamic_cast<C2dView*>(view)) view2d->SetTarget(hero);
    }
    stage->RunScript(dynamic_cast<CScript*>(GetResOfType("script")));
  }
  mode = SM_PLAY;
  StopCdAudio();
  PlayCdTrack(GetSettingInt("track"));
  ApplyFramePalette(this);
  BuildBlendTable(0.7f);
  stageEnding = 0;
  SetFrameRate(60);
  menuOpen = 0;
  menuSelection = 0;
  noPowerTimer = 0;
  // Switch flags last for one attempt at a stage, because each Init sets them all back to 0.
  for (int32_t& flag : GameState.switchFlags) flag = 0;
}

void CGameFrame::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case FM_SUCCESS:
      mode = SM_HALTED_SUCCESS;
      break;
    case FM_FAIL:
      mode = SM_HALTED_FAIL;
      break;
    // Starts the stage end: all mini games reopen, endTimer restarts for Update and the result
    // screen, and saveOffer is raised.
    case FM_STAGE_CLEAR:
      StopCdAudio();
      SetFrameRate(60);
      for (int32_t& open : GameState.miniGameOpen) open = 1;
      stageEnding = 1;
      endTimer = 0;
      if (CPlayer* hero = player.Get()) hero->OnEvent(nullptr, EV_STAGE_CLEAR, 0, 0, 0);
      if (view) view->OnEvent(nullptr, 0, 1, 0, 0);
      GameState.saveOffer = 1;
      break;
    case FM_NO_POWER:
      noPowerTimer = kNoPowerTicks;
      break;
    case FM_MESSAGE:
      mode = SM_HINT_OPENING;
      modeTimer = 0;
      hintId = a;
      break;
    case FM_GAME_OVER:
      // A repeated message neither restarts the track nor resets the timer.
      if (mode == SM_GAME_OVER) break;
      StopCdAudio();
      PlayCdTrack(kGameOverTrack);
      mode = SM_GAME_OVER;
      modeTimer = 0;
      break;
    default:
      break;
  }
}

int CGameFrame::MenuEntries() const { return IsStageCleared(GameState.mapStage) == 1 ? 4 : 3; }

int32_t CGameFrame::HeroHp() const { return player ? player->hp : 0; }

int32_t CGameFrame::HeroPower() const { return player ? player->power : 0; }

void CGameFrame::Update() {
  if (noPowerTimer != 0) --noPowerTimer;

  // endTimer gains 1 here, plus 2 in each drawn picture while A is held, so holding A cuts the 700
  // ticks to about 234.
  if (stageEnding) {
    if (endTimer < INT32_MAX) ++endTimer;
    if (endTimer >= kStageEndTicks) {
      const int32_t bonus = StageBonus(HeroHp(), GameState.gemsTaken, GameState.coinsTaken);
      GameState.score = SaturateToInt32(int64_t{GameState.score} + bonus);
      TheFrameManager.ChangeFrame(StageWorldMap(GameState.curStage));
      GameState.mapResult = 1;
    }
  }

  if (menuOpen) UpdateMenu();
  UpdateMode();

  // With the menu open, or in a halted or hint mode, only tickCount and the camera move. The
  // banner and the bird-sound timing therefore still advance while the actors are frozen.
  if ((mode == SM_PLAY || mode == SM_GAME_OVER) && menuOpen == 0) {
    C2dFrame::Update();
    if (cdPollTicks % 100 == 0) KeepCdPlaying();
    // Polls at 0, 100, 200 and so on; after 2147483599 the counter returns to 0, which keeps the
    // 100-tick cadence.
    cdPollTicks = cdPollTicks >= kCdPollWrap - 1 ? 0 : cdPollTicks + 1;
  } else {
    ++tickCount;
    if (view) view->UpdateCamera();
  }
}

void CGameFrame::UpdateMenu() {
  const int entries = MenuEntries();
  if (IsPress(PadState(PB_UP))) {
    PlayWave("select.wav");
    menuSelection = menuSelection <= 0 ? entries - 1 : menuSelection - 1;
  }
  if (IsPress(PadState(PB_DOWN))) {
    PlayWave("select.wav");
    menuSelection = menuSelection >= entries - 1 ? 0 : menuSelection + 1;
  }
  if (PadState(PB_A) != BS_PRESSED) return;
  PlayWave("jump.wav");
  // 0 resumes, 1 goes to the title, 2 quits, and 3 returns to the map with mapResult 2; entry 3
  // can be reached only when MenuEntries gives 4.
  switch (menuSelection) {
    case 0:
      menuOpen = 0;
      break;
    case 1:
      TheFrameManager.ChangeFrame("title");
      break;
    case 2:
      TheFrameManager.QuitGame();
      break;
    case 3:
      GameState.mapResult = 2;
      TheFrameManager.ChangeFrame(StageWorldMap(GameState.curStage));
      break;
    default:
      break;
  }
}

void CGameFrame::UpdateMode() {
  switch (mode) {
    case SM_HINT_OPENING:
      if (++modeTimer >= kHintBoxTicks) mode = SM_HINT_SHOWN;
      break;
    case SM_HINT_SHOWN:
      if (PadState(PB_A) == BS_PRESSED) {
        mode = SM_HINT_CLOSING;
        modeTimer = 0;
      }
      break;
    case SM_HINT_CLOSING:
      if (++modeTimer >= kHintBoxTicks) mode = SM_PLAY;
      break;
    case SM_GAME_OVER:
      if (modeTimer < INT32_MAX) ++modeTimer;
      if (modeTimer >= kGameOverTicks || PadState(PB_A) == BS_PRESSED) TheFrameManager.ChangeFrame("title");
      break;
    default:
      break;
  }
}

void CGameFrame::PostUpdate() {
  // Not during the stage end, and each opening starts at the first entry.
  if (menuOpen == 0 && stageEnding == 0 && EscapeDown()) {
    menuOpen = 1;
    menuSelection = 0;
  }
}

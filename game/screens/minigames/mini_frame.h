// The shape that the four mini games share: a help box that opens, stands
// until a button closes it and closes again; the game itself; an end screen
// of four closing panels with a title, the game's results and a medal; then
// the reward in lives and the way back to the world map, the mini point
// marked cleared. Each game derives its frame from CMiniFrame (the star-coin
// and jump games through CCountdownFrame), writes its own Init, Update and
// OnEvent around the helpers below, and fills the drawing hooks that Draw
// calls in their places.
#pragma once

#include <cstdint>

#include "engine/2d/context_2d.h"
#include "engine/2d/frame_2d.h"
#include "engine/platform/controller.h"

class CAct;
class CSpr;

// The state of a mini-game frame. 1 and 2 mean something per game.
enum MiniState {
  MS_INTRO = -3,         // the help box opens
  MS_HELP = -2,          // the help text stands until a press closes it
  MS_HELP_CLOSING = -1,  // the help box closes
  MS_PLAY = 0,
  MS_END = 3,            // end screen, reward, return
};

// Ticks of the help box's opening and closing pictures.
constexpr int32_t kHelpBoxTicks = 18;
// The end screen's timer: panels from 50 to 150, the end sound at 200,
// results after it, the world map after 400.
constexpr int32_t kEndPanelsTick = 50;
constexpr int32_t kEndPanelsClosedTick = 150;
constexpr int32_t kEndSoundTick = 200;
constexpr int32_t kEndLeaveTick = 400;
// The pause before the end screen in the star-coin and jump games; star
// coins also stop their hero once the end screen's timer passes it.
constexpr int32_t kEndPauseTicks = 100;
constexpr int kHelpLines = 5;

// What the shared shape needs to know of a game.
struct MiniGameInfo {
  int32_t miniGame;         // its GameState::miniGameOpen element, 0..3
  const char* worldMap;     // the frame it returns to, "theme1".."theme4"
  const char* introSound;   // played when the help text comes up; null: none
  bool bClosesHelp;         // B closes the help box as A does
  const char* help[kHelpLines];
};

class CMiniFrame : public C2dFrame {
 public:
  // Only the four games are made.
  CObject* CreateObject() const override = 0;
  // The view, the game's status, the help box or the end screen by state.
  void Draw() override;

  // The lives this visit has won so far; paid when the end screen is over.
  virtual int32_t Reward() const = 0;
  virtual const MiniGameInfo& Info() const = 0;

  int32_t state = MS_INTRO;
  int32_t timer = 0;

 protected:
  // Init's common step after the actors: CD track, palette, blend table and
  // frame rate.
  void StartScreen();
  // The common rule of the three help-box states; other states are left alone.
  void UpdateHelpBox();
  // MS_END's common rule: once timer passes 400, the reward, the mini game
  // closed, mapResult 1 and the change to the world map.
  void UpdateEnd();
  // The last step of every Update.
  void AdvanceTimer();
  // Makes an actor of the game by script name on the frame's context: null
  // (and nothing kept) when the name makes no T.
  template <class T>
  T* MakeActor(const char* scriptName) {
    C2dContext* field = dynamic_cast<C2dContext*>(context);
    return field ? dynamic_cast<T*>(field->CreateActor(scriptName)) : nullptr;
  }
  // Appends the actor that the others test for contact to the context's
  // players, the list's only entry; nothing for null.
  void AddToPlayers(C2dActor* actor);
  // The start of a game's hero: made by script name, appended to the
  // players and reading the active pad; null when the name makes no T.
  template <class T>
  T* MakeHero(const char* scriptName) {
    T* hero = MakeActor<T>(scriptName);
    if (hero) {
      AddToPlayers(hero);
      hero->controller = ActivePad;
    }
    return hero;
  }

  // Drawing hooks, called by Draw with the back buffer locked.
  // Before the state's pictures: the game's clock and counters.
  virtual void DrawStatus() {}
  // The end screen's first step, before a held A speeds it up.
  virtual void DrawEndFirst() {}
  // On the end-screen picture whose timer is exactly 200.
  virtual void DrawEndSound() {}
  // After the end screen's title, once timer passes 200.
  virtual void DrawResults() {}

  // Result pictures shared by the games, from "goodies".
  // A count ending at (280, 185) in the large digits, with its label.
  void DrawResultCount(int32_t value) const;
  // The medal of frame `medal` at (320, 400).
  void DrawMedal(int32_t medal) const;
  // The picture of a game lost, at (320, 220).
  void DrawLostPicture() const;
  const CSpr* Goodies() const;
  const CAct* GoodiesAct() const;

 private:
  void DrawEndScreen();
};

// States 1 and 2 of the star-coin and jump games: both pause before the end
// screen; 2 is the game lost.
enum CountdownState {
  CS_PAUSE = 1,
  CS_LOST = 2,
};

// What the star-coin and jump games set apart in their common rules.
struct CountdownRules {
  int32_t start;         // the countdown during the help box and at the start
  int32_t stepTicks;     // a step when the timer passes it
  int32_t timeUpState;   // the state when the countdown reaches 0
  const char* winSound;  // the end sound with a reward; "fail.wav" without
};

// The star-coin and jump games: a countdown of steps runs while the game is
// played, the help box holding it at its start; the game's end, by the
// countdown or by what happens in play, leads to state 1 or 2, which pause
// 100 ticks before the end screen; the end sound and the medal follow the
// reward.
class CCountdownFrame : public CMiniFrame {
 public:
  // `rules` outlives the frame (a constant of the game).
  explicit CCountdownFrame(const CountdownRules& rules) : countdown(rules.start), countdownRules(rules) {}
  int32_t Medal() const { return Reward(); }

  int32_t countdown;

 protected:
  // State MS_INTRO, timer 0 and the countdown at its start.
  void StartCountdown();
  // The rules of a tick by state, all but the timer's advance.
  void UpdateRules();
  // MS_PLAY's rule; the countdown alone unless the game has more.
  virtual void UpdatePlay() { StepCountdown(); }
  // A step when the timer passes the rules' step ticks; at 0, the time-up
  // state with timer 0.
  void StepCountdown();
  // The count the game's result stands on: state 2, a lost game, sets it to
  // 0 once its pause is over, and the end screen shows the picture of a game
  // lost when it is 0.
  virtual int32_t& ResultCount() = 0;
  // The countdown ending at (310, 15) in the large digits.
  void DrawCountdown() const;
  void DrawEndSound() override;
  void DrawResults() override;

 private:
  const CountdownRules& countdownRules;
};

// Button states of the active pad as the mini games read them: a press is
// state 1 only (a second press soon after reads 4 and does not count).
bool MiniPressed(int button);
// Anything but up: pressed, held, released or pressed again.
bool MiniButtonDown(int button);
// Adds one to a tick counter read modulo 60, wrapping at a multiple of 60
// instead of overflowing, so that its every-60th cadence holds.
int32_t NextMinuteTick(int32_t ticks);

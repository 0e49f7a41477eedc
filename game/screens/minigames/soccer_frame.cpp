/*
 * Runs the soccer mini game on the shared mini-game frame. Init makes the ball, which is the only
 * entry in the players list, then three keeps, the post and the board, and starts in the help-box
 * state. During play, Update waits for a kick. The goal's FM_SUCCESS leads to a pause and a new
 * round; a barrier's FM_FAIL leads to the end screen. Two second counters run in every state but
 * MS_END: totalSeconds drives the clock on screen, and roundSeconds restarts each round and ends
 * the game when a kick or a round takes too long.
 */
#include "game/screens/minigames/soccer_frame.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/stage/number_draw.h"

static const RegisterClass<CMiniFrame1> kRegMiniFrame1;

int32_t soccerTicks = 0;

// The barriers' keepIndex is reset here too, which Init does not do.
void ResetSoccerCounters() {
  soccerTicks = 0;
  soccerGoals = 0;
  CKeep::keepIndex = 0;
}

namespace {

// Mini game 0, returning to "theme1", playing "info.wav" with the help text; only A closes the
// help box.
const MiniGameInfo kSoccer = {
    0,
    "theme1",
    "info.wav",
    false,
    {"Soccer game", "Press jump key to roll the ball.", "Whenever you score a goal, speed of barrier",
     "will be faster. Since you have only one", "chance, you should carefully use the shoot."},
};

// A kick is taken only once the play timer passes 50; the board shows its kick sign until timer
// 100 and its wait sign after.
constexpr int32_t kKickFromTick = 50;
constexpr int32_t kKickSignTicks = 100;
constexpr int32_t kGoalPauseTicks = 200;

// A missing actor is skipped; messages go out with no sender.
void Tell(C2dActor* actor, int32_t code) {
  if (actor) actor->OnEvent(nullptr, code, 0, 0, 0);
}

}  // namespace

CObject* CMiniFrame1::CreateObject() const { return new (std::nothrow) CMiniFrame1; }

const MiniGameInfo& CMiniFrame1::Info() const { return kSoccer; }

void CMiniFrame1::Init() {
  C2dFrame::Init();
  ball = MakeActor<CBall>("ball");
  // The ball, not a hero, is what the other actors test for contact.
  AddToPlayers(ball.Get());
  for (ActorRef<CKeep>& keep : keeps) keep = MakeActor<CKeep>("keep");
  post = MakeActor<CPost>("post");
  board = MakeActor<CBoard>("board");
  StartScreen();
  state = MS_INTRO;
  timer = 0;
  goals = 0;
  soccerTicks = 0;
  // soccerGoals is zeroed for each visit, while CKeep::keepIndex is left as it was.
  soccerGoals = 0;
  totalSeconds = 0;
  roundSeconds = 0;
  PlayWave("start.wav");
}

void CMiniFrame1::Update() {
  C2dFrame::Update();
  switch (state) {
    case MS_INTRO:
    case MS_HELP:
    case MS_HELP_CLOSING:
      totalSeconds = 0;
      roundSeconds = 0;
      UpdateHelpBox();
      break;
    case MS_PLAY:
      UpdateKick();
      break;
    case SOCCER_GOAL:
      UpdateAfterGoal();
      break;
    case MS_END:
      UpdateEnd();
      break;
    default:
      break;
  }
  if (state != MS_END) {
    // Same cadence as the basketball clock: a second on each multiple of 60, including the first
    // update.
    if (soccerTicks % kSoccerSecondTicks == 0) {
      totalSeconds = SaturateToInt32(int64_t{totalSeconds} + 1);
      roundSeconds = SaturateToInt32(int64_t{roundSeconds} + 1);
    }
    // A ball that reaches neither a barrier nor the goal in half a minute
    // ends the game quietly, goals kept; the clock on the screen may by then
    // have run below 0, as it does in any long game.
    if (roundSeconds > kSoccerRoundSeconds) {
      state = MS_END;
      timer = 0;
    }
  }
  AdvanceTimer();
  soccerTicks = NextMinuteTick(soccerTicks);
}

void CMiniFrame1::UpdateKick() {
  if (timer > kKickFromTick) {
    // The board is told every tick after 50, so its sign follows the timer.
    TellBoard(timer < kKickSignTicks ? BOARD_KICK : BOARD_WAIT);
    if (MiniPressed(PB_A) || MiniPressed(PB_B)) {
      Tell(ball.Get(), BALL_KICK);
      // SOCCER_ROLLING has no case of its own in Update; it ends with a message from the goal or a
      // barrier, or with the round limit.
      state = SOCCER_ROLLING;
      timer = 0;
    }
  }
  // Checked whether or not the ball was just kicked: waiting too long
  // forfeits the whole game.
  if (roundSeconds > kSoccerKickSeconds) {
    // Earlier goals are wiped as well, so a forfeit wins nothing.
    goals = 0;
    PlayWave("fail.wav");
    state = MS_END;
    timer = 0;
  }
}

void CMiniFrame1::UpdateAfterGoal() {
  // A fresh press of A or B starts the next round early; otherwise it starts on the 201st tick.
  if (!(MiniPressed(PB_A) || MiniPressed(PB_B) || timer > kGoalPauseTicks)) return;
  Tell(ball.Get(), BALL_NEW_ROUND);
  Tell(post.Get(), kSoccerNewRound);
  // Only the first of the three keeps gets the new-round message.
  Tell(keeps[0].Get(), kSoccerNewRound);
  TellBoard(BOARD_WAIT);
  state = MS_PLAY;
  timer = 0;
  // Resetting roundSeconds gives each round its own 10-second kick limit and 30-second round
  // limit.
  roundSeconds = 0;
  PlayWave("go.wav");
}

void CMiniFrame1::TellBoard(int32_t code) { Tell(board.Get(), code); }

void CMiniFrame1::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case FM_SUCCESS:
      PlayWave("success.wav");
      state = SOCCER_GOAL;
      timer = 0;
      TellBoard(BOARD_GOAL);
      // The frame's count decides this visit's reward, and the global count is increased alongside
      // it.
      goals = SaturateToInt32(int64_t{goals} + 1);
      soccerGoals = SaturateToInt32(int64_t{soccerGoals} + 1);
      break;
    case FM_FAIL:
      // Every report of a barrier still touching the ball starts the end
      // screen again.
      PlayWave("fail.wav");
      state = MS_END;
      timer = 0;
      TellBoard(BOARD_BLOCKED);
      break;
    default:
      break;
  }
}

int32_t CMiniFrame1::Reward() const {
  // 8 or more goals win 3 lives, 4 to 7 win 2, 2 or 3 win 1, and 0 or 1 win none.
  if (goals >= 8) return 3;
  if (goals >= 4) return 2;
  if (goals >= 2) return 1;
  return 0;
}

int32_t CMiniFrame1::Medal() const { return Reward(); }

void CMiniFrame1::DrawStatus() {
  // Unlike basketball, the clock is drawn in every state: during the help box, where totalSeconds
  // is held at 0 or 1, it shows 30 or 29.
  DrawLargeNumberRight(410, 15, SaturateToInt32(int64_t{kSoccerClockStart} - totalSeconds), Goodies());
}

void CMiniFrame1::DrawResults() {
  // The goal count with its label, then the medal for the reward.
  DrawResultCount(goals);
  DrawMedal(Medal());
}

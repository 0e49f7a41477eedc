// The soccer game on probe data: reward and medal, the kick's timing, the
// forfeit, the barriers' speeds and places, the 30-second round limit, goals
// and new rounds, and a barrier that goes on touching the ball.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/minigames/soccer_actors.h"
#include "game/screens/minigames/soccer_frame.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/mini_frame_probe.h"

namespace {

using miniprobe::Drawn;
using miniprobe::kGameSet;
using miniprobe::kGoodies;

class Soccer : public MiniFrameProbe {
 protected:
  void SetUp() override {
    MiniFrameProbe::SetUp();
    frame = Start<CMiniFrame1>("mini1");
    ASSERT_NE(frame, nullptr);
    ball = frame->ball.Get();
    ASSERT_NE(ball, nullptr);
    for (const ActorRef<CKeep>& keep : frame->keeps) ASSERT_TRUE(keep);
    ASSERT_TRUE(frame->post);
    ASSERT_TRUE(frame->board);
  }
  // Into play, the ball at rest on the lane.
  void ToPlay() {
    ThroughHelp();
    ASSERT_EQ(frame->state, MS_PLAY);
  }
  // The barriers out of the lane's way for a while.
  void ClearLane() {
    for (const ActorRef<CKeep>& keep : frame->keeps) keep->y = 500.0f;
  }
  std::vector<std::string> SoundsSince(size_t from) const {
    std::vector<std::string> s = miniprobe::SoundsPlayed();
    s.erase(s.begin(), s.begin() + static_cast<long>(from));
    return s;
  }

  CMiniFrame1* frame = nullptr;
  CBall* ball = nullptr;
};

TEST_F(Soccer, RewardAndMedalByGoals) {
  struct Row {
    int32_t goals, lives, medal;
  };
  const Row rows[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 1}, {4, 2, 2}, {7, 2, 2}, {8, 3, 3}, {12, 3, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.goals);
    frame->goals = row.goals;
    EXPECT_EQ(frame->Reward(), row.lives);
    frame->state = MS_END;
    frame->timer = 201;
    DrawPicture();
    EXPECT_TRUE(LargeNumberAt(280, 185, row.goals));
    EXPECT_EQ(At(350, 220), (Drawn{kGoodies, 9, 0}));
    EXPECT_EQ(At(320, 400), (Drawn{kGoodies, 13, row.medal}));
  }
}

// A kick needs a press of A or B after the 50th tick of the round; the
// board shows "kick" from tick 51 to 99 and waits again from 100.
TEST_F(Soccer, KickTiming) {
  struct Case {
    const char* name;
    int32_t timer;  // the round's timer before the update with the button
    int button;
    int buttonState;
    bool kicks;
  };
  const Case cases[] = {
      {"A at 50", 50, PB_A, BS_PRESSED, false},          {"A at 51", 51, PB_A, BS_PRESSED, true},
      {"B at 51", 51, PB_B, BS_PRESSED, true},           {"A held", 80, PB_A, BS_HELD, false},
      {"A again soon", 80, PB_A, BS_PRESSED_AGAIN, false}, {"B released", 80, PB_B, BS_RELEASED, false},
      {"A at 300", 300, PB_A, BS_PRESSED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start<CMiniFrame1>("mini1");
    frame = dynamic_cast<CMiniFrame1*>(Frame());
    ToPlay();
    ClearLane();
    while (frame->timer < c.timer) Step();
    Press(c.button, c.buttonState);
    Step();
    Release();
    EXPECT_EQ(frame->state, c.kicks ? static_cast<int32_t>(SOCCER_ROLLING) : static_cast<int32_t>(MS_PLAY));
    EXPECT_EQ(frame->ball->state, c.kicks ? BALL_ROLLING : BALL_AT_REST);
    if (c.kicks) {
      EXPECT_EQ(frame->timer, 1);
      EXPECT_EQ(frame->ball->action, 1);
    }
  }
  // The board during the wait.
  Start<CMiniFrame1>("mini1");
  frame = dynamic_cast<CMiniFrame1*>(Frame());
  ToPlay();
  ClearLane();
  while (frame->timer <= 51) Step();
  EXPECT_EQ(frame->board->action, 6);
  while (frame->timer <= 100) Step();
  EXPECT_EQ(frame->board->action, 5);
}

// More than 10 seconds without a kick end the game with no goals, whatever
// the earlier rounds scored; checked before the clock step of the same update.
TEST_F(Soccer, TheForfeitTakesEveryGoal) {
  ToPlay();
  ClearLane();
  frame->goals = 5;
  while (frame->roundSeconds <= 10 && frame->state == MS_PLAY) {
    for (const ActorRef<CKeep>& keep : frame->keeps) keep->y = 500.0f;
    Step();
  }
  EXPECT_EQ(frame->roundSeconds, 11);
  EXPECT_EQ(frame->state, MS_PLAY);
  const size_t before = miniprobe::SoundsPlayed().size();
  Step();
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->goals, 0);
  EXPECT_EQ(frame->Reward(), 0);
  EXPECT_EQ(SoundsSince(before), std::vector<std::string>{"fail.wav"});
}

TEST_F(Soccer, BarrierSpeedsGrowWithTheGoals) {
  struct Row {
    int32_t goals;
    float speed;
  };
  for (const Row& row : {Row{0, 1.8f}, Row{1, 2.4f}, Row{8, 6.6f}}) {
    SCOPED_TRACE(row.goals);
    soccerGoals = row.goals;
    CKeep* keep = frame->keeps[1].Get();
    keep->y = 300.0f;
    Step();
    EXPECT_NEAR(keep->y - 300.0f, row.speed, 1e-4);
  }
  // Past 600 back to the top of the band, in every state of the frame.
  soccerGoals = 0;
  frame->state = MS_END;
  frame->timer = 0;
  CKeep* keep = frame->keeps[2].Get();
  keep->y = 598.0f;
  Step();
  EXPECT_NEAR(keep->y, 599.8f, 1e-3);
  Step();
  EXPECT_EQ(keep->y, 0.0f);
}

TEST_F(Soccer, TheBarriersStartAt95295And495OnEveryVisit) {
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    CMiniFrame1* f = visit == 0 ? frame : Start<CMiniFrame1>("mini1");
    const float expected[3] = {95.0f, 295.0f, 495.0f};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(f->keeps[k]->y, expected[k]);
      EXPECT_EQ(f->keeps[k]->x, 448.0f);
    }
  }
  EXPECT_EQ(CKeep::keepIndex, 0);
}

// Left to us: the round's 30 seconds. A round in which the ball reaches
// neither a barrier nor the goal ends the game right after the clock step
// that makes it 31, quietly and with the goals kept; the clock itself is
// never stopped and may show less than 0.
TEST_F(Soccer, ARoundOfMoreThanThirtySecondsEndsTheGameWithItsGoals) {
  ToPlay();
  while (soccerTicks % kSoccerSecondTicks != 59) Step();
  frame->state = SOCCER_ROLLING;
  frame->goals = 3;
  frame->roundSeconds = 30;
  frame->totalSeconds = 31;
  DrawPicture();
  EXPECT_TRUE(LargeNumberAt(410, 15, -1));
  Step();
  EXPECT_EQ(frame->state, SOCCER_ROLLING);
  const size_t before = miniprobe::SoundsPlayed().size();
  Step();
  EXPECT_EQ(frame->roundSeconds, 31);
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->timer, 1);
  EXPECT_EQ(frame->goals, 3);
  EXPECT_TRUE(SoundsSince(before).empty());
  // In MS_END the clock stands.
  Step(120);
  EXPECT_EQ(frame->totalSeconds, 32);
}

TEST_F(Soccer, AGoalAndTheNextRound) {
  ToPlay();
  ClearLane();
  frame->roundSeconds = 4;
  // The ball in the goal's box.
  ball->x = 560.0f;
  ball->y = 415.0f;
  const size_t before = miniprobe::SoundsPlayed().size();
  Step();
  EXPECT_EQ(frame->state, SOCCER_GOAL);
  EXPECT_EQ(frame->goals, 1);
  EXPECT_EQ(soccerGoals, 1);
  EXPECT_EQ(SoundsSince(before), std::vector<std::string>{"success.wav"});
  EXPECT_EQ(ball->state, BALL_IN_GOAL);
  EXPECT_EQ(frame->post->state, 1);
  EXPECT_EQ(frame->post->action, 4);
  EXPECT_EQ(frame->board->action, 7);
  // The goal reports once: in state 1 it tests nothing.
  Step(3);
  EXPECT_EQ(frame->goals, 1);
  EXPECT_EQ(ball->hidden, 1);
  // 200 ticks of cheering, then a new round on the update of timer 201.
  int32_t timerBefore = -1;
  while (frame->state == SOCCER_GOAL && frame->timer < 300) {
    ClearLane();
    timerBefore = frame->timer;
    Step();
  }
  EXPECT_EQ(timerBefore, 201);
  EXPECT_EQ(frame->state, MS_PLAY);
  EXPECT_EQ(frame->timer, 1);
  EXPECT_LE(frame->roundSeconds, 1);  // 0, or 1 when the clock stepped on that update
  EXPECT_EQ(ball->x, 16.0f);
  EXPECT_EQ(ball->hidden, 0);
  EXPECT_EQ(ball->state, BALL_AT_REST);
  EXPECT_EQ(frame->post->state, 0);
  EXPECT_EQ(frame->post->action, 3);
  EXPECT_EQ(frame->board->action, 5);
  EXPECT_EQ(SoundsSince(before), (std::vector<std::string>{"success.wav", "go.wav"}));
}

TEST_F(Soccer, AorBStartsTheNextRoundAtOnce) {
  for (int button : {PB_A, PB_B}) {
    Start<CMiniFrame1>("mini1");
    frame = dynamic_cast<CMiniFrame1*>(Frame());
    ToPlay();
    frame->OnEvent(nullptr, FM_SUCCESS, 0, 0, 0);
    Step(5);
    ASSERT_EQ(frame->state, SOCCER_GOAL);
    Press(button);
    Step();
    Release();
    EXPECT_EQ(frame->state, MS_PLAY);
  }
}

// Kept: OnEvent does not look at the state, so a barrier still touching the
// blocked ball reports on every tick, and each report starts the end screen,
// its sound and the board's animation again.
TEST_F(Soccer, ABarrierTouchingTheBallAgainRestartsTheEndScreen) {
  ToPlay();
  CKeep* keep = frame->keeps[0].Get();
  for (const ActorRef<CKeep>& other : frame->keeps)
    if (other.Get() != keep) other->y = 500.0f;
  keep->y = 150.0f;
  ball->x = 448.0f;
  const size_t before = miniprobe::SoundsPlayed().size();
  int contacts = 0;
  Step();
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(ball->state, BALL_STOPPED);
  while (frame->timer == 1 && contacts < 50) {
    ++contacts;
    EXPECT_EQ(frame->board->action, 8);
    EXPECT_EQ(frame->board->frame, 0);
    Step();
  }
  EXPECT_GT(contacts, 1);
  EXPECT_EQ(frame->timer, 2);
  EXPECT_EQ(SoundsSince(before), std::vector<std::string>(static_cast<size_t>(contacts), "fail.wav"));
}

TEST_F(Soccer, TheBallsMoves) {
  ToPlay();
  ClearLane();
  Field()->earthFriction = 0.0f;
  Field()->airFriction = 0.0f;
  frame->timer = 60;
  Press(PB_A);
  Step();
  Release();
  ASSERT_EQ(ball->state, BALL_ROLLING);
  EXPECT_EQ(ball->vx, 1.0f);
  // The push: 0.3 for ticks 0..9 of the roll, 0.4 to 29, 0.2 after.
  float vx = ball->vx;
  for (int t = 0; t < 40; ++t) {
    ClearLane();
    Step();
    const float push = t < 10 ? 0.3f : t < 30 ? 0.4f : 0.2f;
    EXPECT_NEAR(ball->vx - vx, push, 1e-4) << t;
    vx = ball->vx;
  }
  // Blocked: back 2 a tick, falling through everything.
  ball->OnEvent(nullptr, BALL_BLOCKED, 0, 0, 0);
  ball->vy = 0.0f;
  const float x0 = ball->x, y0 = ball->y;
  for (const ActorRef<CKeep>& keep : frame->keeps) keep->y = 0.0f;
  Step(3);
  EXPECT_FLOAT_EQ(ball->x, x0 - 6.0f);
  EXPECT_FLOAT_EQ(ball->y, y0 + 6.0f);
}

}  // namespace

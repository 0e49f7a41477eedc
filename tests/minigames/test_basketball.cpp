// The basketball game on probe data: reward and medal, the hero's states and
// jump power, the white line, the throw's release point, the ball's flight,
// the basket's course and its net-before-rim test, the results and the clock,
// and what the game does without animation data or with its actors gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/minigames/basket_actors.h"
#include "game/actors/minigames/mini2_player.h"
#include "game/screens/minigames/basket_frame.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/mini_frame_probe.h"

namespace {

using miniprobe::Drawn;
using miniprobe::kGameSet;
using miniprobe::kGoodies;

class Basketball : public MiniFrameProbe {
 protected:
  void SetUp() override {
    MiniFrameProbe::SetUp();
    Begin();
  }
  void Begin() {
    frame = Start<CMiniFrame2>("mini2");
    ASSERT_NE(frame, nullptr);
    hero = frame->player.Get();
    ball = frame->ball.Get();
    basket = frame->basket.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(basket, nullptr);
  }
  // Into play with the hero standing at the start with the ball.
  void ToPlay() {
    ThroughHelp();
    while (hero->state != M2_STAND) Step();
    ASSERT_EQ(frame->state, MS_PLAY);
    hero->x = kMini2StartX;
  }
  // The basket out of the way: the ball is never near it.
  void ParkBasket() {
    basket->x = -1000.0f;
    basket->y = -1000.0f;
  }
  std::vector<std::string> SoundsSince(size_t from) const {
    std::vector<std::string> s = miniprobe::SoundsPlayed();
    s.erase(s.begin(), s.begin() + static_cast<long>(from));
    return s;
  }

  CMiniFrame2* frame = nullptr;
  CMini2Player* hero = nullptr;
  CBall2* ball = nullptr;
  CBasket* basket = nullptr;
};

TEST_F(Basketball, RewardAndMedalByBaskets) {
  const int32_t lives[] = {0, 0, 1, 2, 3, 3};
  for (int32_t baskets = 0; baskets <= 5; ++baskets) {
    SCOPED_TRACE(baskets);
    frame->baskets = baskets;
    EXPECT_EQ(frame->Reward(), lives[baskets]);
    frame->state = MS_END;
    frame->timer = 201;
    DrawPicture();
    EXPECT_TRUE(LargeNumberAt(280, 185, baskets));
    EXPECT_EQ(At(350, 220), (Drawn{kGoodies, 9, 0}));
    EXPECT_EQ(At(320, 400), (Drawn{kGoodies, 13, lives[baskets]}));
  }
}

TEST_F(Basketball, TheStatusShowsTheClockTheShotsLeftAndTheBaskets) {
  ToPlay();
  frame->shotsLeft = 3;
  frame->baskets = 2;
  frame->seconds = 7;
  DrawPicture();
  EXPECT_TRUE(LargeNumberAt(500, 17, 23));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(At(20 + 47 * i, 20), i < 3 ? std::optional<Drawn>(Drawn{kGameSet, 10, -1}) : std::nullopt) << i;
  EXPECT_EQ(At(256, 31), (Drawn{kGameSet, 0, -1}));
  EXPECT_EQ(At(320, 31), (Drawn{kGameSet, 2, -1}));
}

TEST_F(Basketball, TheHerosStates) {
  struct Row {
    int32_t state, action, ticksPerFrame, playMode;
    const char* sound;
  };
  const Row rows[] = {
      {M2_STAND, 13, 3, PM_LOOP, nullptr},     {M2_WALK, 15, 2, PM_LOOP, nullptr},
      {M2_RISE, 17, 3, PM_LOOP, nullptr},      {M2_FALL, 19, 3, PM_LOOP, nullptr},
      {M2_LAND, 20, 3, PM_ONCE, nullptr},      {M2_AIR_THROW, 32, 3, PM_ONCE, "throw.wav"},
      {M2_THROW, 14, 3, PM_ONCE, "throw.wav"}, {M2_STAND_EMPTY, 0, 3, PM_LOOP, nullptr},
      {M2_FALL_EMPTY, 6, 3, PM_LOOP, nullptr}, {M2_LAND_EMPTY, 7, 3, PM_ONCE, nullptr},
      {M2_TAKE_OFF, 16, 3, PM_ONCE, "jump.wav"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    hero->vx = 2.0f;
    hero->vy = 1.0f;
    hero->airborne = false;
    hero->jumpPower = 3;
    const size_t before = miniprobe::SoundsPlayed().size();
    hero->SetState(row.state);
    EXPECT_EQ(hero->state, row.state);
    EXPECT_EQ(hero->stateTicks, 0);
    EXPECT_EQ(hero->action, row.action);
    EXPECT_EQ(hero->ticksPerFrame, row.ticksPerFrame);
    EXPECT_EQ(hero->playMode, row.playMode);
    EXPECT_EQ(hero->frame, 0);
    EXPECT_EQ(SoundsSince(before), row.sound ? std::vector<std::string>{row.sound} : std::vector<std::string>{});
    const bool stops = row.state == M2_STAND_EMPTY || row.state == M2_TAKE_OFF;
    EXPECT_EQ(hero->vx, stops ? 0.0f : 2.0f);
    EXPECT_EQ(hero->vy, row.state == M2_RISE ? -8.5f : 1.0f);
    EXPECT_EQ(hero->airborne, row.state == M2_RISE || row.state == M2_FALL);
    EXPECT_EQ(hero->jumpPower, row.state == M2_TAKE_OFF ? 0 : 3);
  }
}

// The jump's power grows on the take-off's ticks up to 5 while A is not up;
// the take-off's first update is its tick 1 (its state was set, then the
// animation stepped, in the update of the press), so the power reaches 5.
TEST_F(Basketball, JumpPowerWhileAIsHeld) {
  struct Row {
    int heldTicks;
    int32_t power;
  };
  for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{3, 3}, Row{5, 5}, Row{20, 5}}) {
    SCOPED_TRACE(row.heldTicks);
    Begin();
    ToPlay();
    ParkBasket();
    Press(PB_A);
    Step();
    ASSERT_EQ(hero->state, M2_TAKE_OFF);
    Press(PB_A, BS_HELD);
    for (int t = 0; t < row.heldTicks && hero->state == M2_TAKE_OFF; ++t) Step();
    Release();
    while (hero->state == M2_TAKE_OFF) Step();
    EXPECT_EQ(hero->state, M2_RISE);
    EXPECT_EQ(hero->jumpPower, row.power);
  }
}

// Walking over x 280 with the ball throws it from there, standing; the ball
// leaves on the throw's 14th tick from the hand of that tick's picture.
TEST_F(Basketball, TheWhiteLineForcesAThrow) {
  ToPlay();
  ParkBasket();
  pad.direction = PD_RIGHT;
  int steps = 0;
  while (hero->state != M2_THROW && steps < 200) {
    Step();
    ++steps;
  }
  ASSERT_EQ(hero->state, M2_THROW);
  EXPECT_GT(hero->x, 280.0f);
  EXPECT_LT(hero->x, 290.0f);
  Release();
  while (hero->stateTicks < kThrowReleaseTick) {
    Step();
    EXPECT_EQ(ball->state, BALL2_IN_HAND);
  }
  const float x = hero->x, y = hero->y;
  // Frame 4 of action 14 holds the hand at (-14, -24); facing right mirrors it.
  ASSERT_EQ(hero->frame, 4);
  Step();
  EXPECT_EQ(ball->state, BALL2_FLYING);
  EXPECT_EQ(ball->facing, 1);
  EXPECT_EQ(ball->action, 2);
  // Placed after its own update of the tick (the ball is made before the hero).
  EXPECT_EQ(ball->x, static_cast<float>(static_cast<int>(x + 14.0f)));
  EXPECT_EQ(ball->y, static_cast<float>(static_cast<int>(y - 24.0f + 4.0f)));
  while (hero->state == M2_THROW) Step();
  EXPECT_EQ(hero->state, M2_STAND_EMPTY);
}

TEST_F(Basketball, AJumpCarriesTheHeroOverTheLineAndTheLandingThrows) {
  ToPlay();
  ParkBasket();
  hero->x = 250.0f;
  Press(PB_A);
  Step();
  Press(PB_A, BS_HELD);
  pad.direction = PD_RIGHT;
  bool overInTheAir = false;
  int steps = 0;
  while (hero->state != M2_THROW && steps < 300) {
    Step();
    ++steps;
    if (hero->airborne && hero->x > 280.0f) {
      overInTheAir = true;
      EXPECT_NE(hero->state, M2_THROW);
    }
    if (hero->state == M2_LAND) Release();
  }
  EXPECT_TRUE(overInTheAir);
  // Thrown only once the landing is over and the hero stands with the ball.
  EXPECT_EQ(hero->state, M2_THROW);
  EXPECT_FALSE(hero->airborne);
}

TEST_F(Basketball, TheBallTurnsBackPast600) {
  ToPlay();
  ParkBasket();
  ball->OnEvent(hero, BALL2_THROWN, 1, 0, 0);
  ball->Place(598, 100, 1, 0, 0);
  Step();
  EXPECT_GT(ball->x, 600.0f);
  EXPECT_EQ(ball->facing, 1);
  Step();
  EXPECT_EQ(ball->facing, 0);
  const float x = ball->x;
  Step();
  EXPECT_LT(ball->x, x);
}

TEST_F(Basketball, TheBasketBobs92PixelsFirstThen91) {
  const float start = basket->y;
  EXPECT_EQ(start, 223.0f);
  float lowest = start, highest = start;
  for (int t = 0; t < 92; ++t) Step();
  lowest = basket->y;
  EXPECT_EQ(lowest, 315.0f);
  EXPECT_EQ(basket->state, 1);
  for (int t = 0; t < 91; ++t) Step();
  highest = basket->y;
  EXPECT_EQ(highest, 224.0f);
  EXPECT_EQ(basket->state, 0);
  for (int t = 0; t < 91; ++t) Step();
  EXPECT_EQ(basket->y, 315.0f);
  EXPECT_EQ(basket->state, 1);
}

// The ball's box shrunk by 10 on each side against the net (second box)
// first, then the rim (first box); the frame hears of it at once.
TEST_F(Basketball, TheNetIsTestedBeforeTheRim) {
  struct Case {
    const char* name;
    float dx, dy;  // the ball's point from the basket's
    int32_t ballState;
    int32_t frameState;
  };
  // Net box {-24, -34, 8, -14}; rim box {-40, -40, -28, -28}; the ball's
  // shrunk box is x - 7 .. x + 7 by y - 24 .. y - 10.
  const Case cases[] = {
      {"in the net", -8.0f, 0.0f, BALL2_THROUGH_NET, BASKET_MADE},
      {"net and rim", -28.0f, -12.0f, BALL2_THROUGH_NET, BASKET_MADE},
      {"rim only", -40.0f, -12.0f, BALL2_OFF_RIM, BASKET_MISSED},
      {"net's left edge", -31.0f, 0.0f, BALL2_THROUGH_NET, BASKET_MADE},
      {"just left of everything", -48.0f, -12.0f, BALL2_FLYING, MS_PLAY},
      {"under the net", -8.0f, 11.0f, BALL2_FLYING, MS_PLAY},
      {"net's bottom edge", -8.0f, 10.0f, BALL2_THROUGH_NET, BASKET_MADE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    ToPlay();
    ball->OnEvent(hero, BALL2_THROWN, 1, 0, 0);
    basket->state = 2;  // still: no bobbing
    basket->x = 400.0f;
    basket->y = 200.0f;
    ball->x = basket->x + c.dx;
    ball->y = basket->y + c.dy;
    // The test of this tick: the basket is updated after the ball, which
    // moves 6 to the right and starts to rise.
    ball->x -= 6.0f;
    ball->vy = 0.0f;
    ball->airborne = true;
    Field()->stdGravity = 0.0f;
    const size_t before = miniprobe::SoundsPlayed().size();
    Step();
    EXPECT_EQ(ball->state, c.ballState);
    EXPECT_EQ(frame->state, c.frameState);
    const char* sound = c.frameState == BASKET_MADE ? "success.wav" : c.frameState == BASKET_MISSED ? "fail.wav" : nullptr;
    EXPECT_EQ(SoundsSince(before), sound ? std::vector<std::string>{sound} : std::vector<std::string>{});
  }
}

TEST_F(Basketball, AMissOffTheFloorIsReported100TicksAfterTheLanding) {
  ToPlay();
  ParkBasket();
  ball->OnEvent(hero, BALL2_THROWN, 1, 0, 0);
  ball->Place(200, 380, 1, 0, 0);
  int steps = 0;
  while (ball->state == BALL2_FLYING && steps < 100) {
    Step();
    ++steps;
  }
  ASSERT_EQ(ball->state, BALL2_ON_FLOOR);
  EXPECT_EQ(ball->vy, -3.0f);
  for (int t = 0; t < 100; ++t) {
    EXPECT_EQ(frame->state, MS_PLAY) << t;
    Step();
  }
  EXPECT_EQ(frame->state, BASKET_MISSED);
  EXPECT_EQ(frame->shotsLeft, 4);
}

TEST_F(Basketball, TheFifthBasketEndsAtOnceTheFifthMissAfterItsPause) {
  ToPlay();
  frame->shotsLeft = 1;
  frame->OnEvent(basket, FM_SUCCESS, 0, 0, 0);
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->shotsLeft, 0);
  EXPECT_EQ(frame->baskets, 1);

  Begin();
  ToPlay();
  ParkBasket();
  frame->shotsLeft = 1;
  frame->OnEvent(ball, FM_FAIL, 0, 0, 0);
  EXPECT_EQ(frame->state, BASKET_MISSED);
  // A and B do not shorten the pause: the update of timer 101 ends it.
  Press(PB_A);
  Step(50);
  Press(PB_B);
  Step(51);
  Release();
  EXPECT_EQ(frame->state, BASKET_MISSED);
  EXPECT_EQ(frame->timer, 101);
  Step();
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->timer, 1);
}

TEST_F(Basketball, ResultsAreIgnoredInTheirPausesAndAtTheEnd) {
  ToPlay();
  for (int32_t state : {static_cast<int32_t>(BASKET_MADE), static_cast<int32_t>(BASKET_MISSED),
                        static_cast<int32_t>(MS_END)}) {
    SCOPED_TRACE(state);
    frame->state = state;
    frame->OnEvent(basket, FM_SUCCESS, 0, 0, 0);
    frame->OnEvent(basket, FM_FAIL, 0, 0, 0);
    EXPECT_EQ(frame->state, state);
    EXPECT_EQ(frame->shotsLeft, 5);
    EXPECT_EQ(frame->baskets, 0);
  }
  // A ball in the hand ignores the basket, whose reports count all the same.
  frame->state = MS_PLAY;
  ball->OnEvent(basket, BALL2_IN_NET, 0, 0, 0);
  ball->OnEvent(basket, BALL2_ON_RIM, 0, 0, 0);
  EXPECT_EQ(ball->state, BALL2_IN_HAND);
  frame->OnEvent(basket, FM_SUCCESS, 0, 0, 0);
  EXPECT_EQ(frame->baskets, 1);
}

// Time runs out after 30 seconds of play also in the pause after a result,
// and the end screen's clock then shows -1.
TEST_F(Basketball, TimeUpInAPause) {
  ToPlay();
  ParkBasket();
  while (basketTicks % kBasketSecondTicks != 59) Step();
  frame->seconds = 30;
  frame->OnEvent(ball, FM_FAIL, 0, 0, 0);
  Step();
  EXPECT_EQ(frame->state, BASKET_MISSED);
  Step();
  EXPECT_EQ(frame->seconds, 31);
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->timer, 1);
  DrawPicture();
  EXPECT_TRUE(LargeNumberAt(500, 17, -1));
  // The clock stands in MS_END.
  Step(70);
  EXPECT_EQ(frame->seconds, 31);
}

TEST_F(Basketball, ABasketGoesOnOnAorBOrAfter100Ticks) {
  for (int button : {int{PB_A}, int{PB_B}, -1}) {
    SCOPED_TRACE(button);
    Begin();
    ToPlay();
    hero->SetState(M2_STAND_EMPTY);
    ball->OnEvent(hero, BALL2_THROWN, 1, 0, 0);
    frame->OnEvent(basket, FM_SUCCESS, 0, 0, 0);
    ASSERT_EQ(frame->state, BASKET_MADE);
    if (button >= 0) {
      Step(3);
      Press(button);
      Step();
      Release();
    } else {
      Step(101);
      EXPECT_EQ(frame->state, BASKET_MADE);
      Step();
    }
    EXPECT_EQ(frame->state, MS_PLAY);
    EXPECT_EQ(hero->state, M2_STAND);
    EXPECT_EQ(hero->x, kMini2StartX);
    EXPECT_EQ(ball->state, BALL2_IN_HAND);
    EXPECT_EQ(ball->depth, 0.0f);
  }
}

// Kept: B closes the help box and, the actors running under it, the hero
// throws; the throw's result counts.
TEST_F(Basketball, BClosingTheHelpThrowsAndCounts) {
  StepUntilStateChanges();
  ASSERT_EQ(frame->state, MS_HELP);
  while (hero->state != M2_STAND) Step();
  ParkBasket();
  Press(PB_B);
  Step();
  Release();
  EXPECT_EQ(frame->state, MS_HELP_CLOSING);
  EXPECT_EQ(hero->state, M2_THROW);
  int steps = 0;
  while (frame->state != BASKET_MISSED && steps < 400) {
    Step();
    ++steps;
  }
  EXPECT_EQ(frame->state, BASKET_MISSED);
  EXPECT_EQ(frame->shotsLeft, 4);
}

// Without a current animation frame the basket tests nothing and the hand is
// at (0, 0); a ball or hero gone leaves the others standing.
TEST_F(Basketball, NoAnimationFrameAndActorsGone) {
  ToPlay();
  basket->act = nullptr;
  ball->OnEvent(hero, BALL2_THROWN, 1, 0, 0);
  ball->x = basket->x - 8.0f;
  ball->y = basket->y;
  Field()->stdGravity = 0.0f;
  Step();
  EXPECT_EQ(ball->state, BALL2_FLYING);
  EXPECT_EQ(frame->state, MS_PLAY);

  Begin();
  ToPlay();
  ParkBasket();
  hero->act = nullptr;
  Step();
  EXPECT_EQ(ball->x, hero->x);
  EXPECT_EQ(ball->y, hero->y + 4.0f);
  hero->SetState(M2_THROW);
  while (hero->stateTicks < kThrowReleaseTick) Step();
  const float x = hero->x, y = hero->y;
  Field()->stdGravity = 0.0f;
  Field()->earthFriction = 0.0f;
  Step();
  ASSERT_EQ(ball->state, BALL2_FLYING);
  EXPECT_EQ(ball->x, static_cast<float>(static_cast<int>(x)));
  EXPECT_EQ(ball->y, static_cast<float>(static_cast<int>(y + 4.0f)));

  // The ball gone: the hero throws nothing, the frame goes on.
  Begin();
  ToPlay();
  Field()->Clear();
  EXPECT_FALSE(frame->ball);
  EXPECT_FALSE(frame->player);
  frame->OnEvent(nullptr, FM_FAIL, 0, 0, 0);
  Step(102);
  EXPECT_EQ(frame->state, MS_PLAY);
  DrawPicture();
}

TEST_F(Basketball, AHeroWithoutABallAndABallWithoutAHero) {
  ToPlay();
  ParkBasket();
  // Made by name as a script would make them: no links.
  auto* lone = dynamic_cast<CMini2Player*>(Field()->CreateActor("mini2player"));
  auto* loose = dynamic_cast<CBall2*>(Field()->CreateActor("ball2"));
  ASSERT_NE(lone, nullptr);
  ASSERT_NE(loose, nullptr);
  lone->SetState(M2_THROW);
  loose->x = 50.0f;
  loose->y = 300.0f;
  Step(30);
  EXPECT_EQ(lone->state, M2_STAND_EMPTY);
  EXPECT_EQ(loose->state, BALL2_IN_HAND);
  EXPECT_EQ(loose->x, 50.0f);
  EXPECT_EQ(loose->y, 300.0f);
  // The frame's own ball never left the hand.
  EXPECT_EQ(ball->state, BALL2_IN_HAND);
}

}  // namespace

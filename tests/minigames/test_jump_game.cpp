// The jump game: its set-up from the level script, the countdown, a fly's
// bounce and hit by the hero's place (bounds included), the nails, the goal
// box (bounds excluded) and its message 51 ticks later, the hero knocked down,
// the frame that listens only during play; and the mends: a code 1 without a
// fly, a level script naming any actor in the plain 2D context, missing files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/view_2d.h"
#include "engine/core/object.h"
#include "engine/res/spr.h"
#include "game/actors/base/part.h"
#include "tests/fixtures/star_jump_probe.h"

namespace {

using miniprobe::Drawn;
using miniprobe::kGoodies;
using starjump::Placed;

class JumpGame : public StarJumpProbe {
 protected:
  // Through the help box; the hero back on its feet after the jump of the A
  // that closed it, the countdown where play started.
  CMiniFrame4* EnterPlay() {
    CMiniFrame4* frame = StartJump();
    ThroughHelp();
    StepUntilHero(JS_STAND);
    frame->countdown = kJumpCountdown;
    frame->timer = 1;
    return frame;
  }
  CMini4Player* Hero() const { return Jump()->player.Get(); }
  int StepUntilHero(int32_t s, int limit = 500) {
    int n = 0;
    while (Hero() && Hero()->state != s && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
  int StepUntilFrame(int32_t s, int limit = 7000) {
    int n = 0;
    while (Jump()->state != s && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
};

TEST_F(JumpGame, InitMakesTheHeroFollowsItAndRunsTheScript) {
  starjump::WriteScript({{"minifly", 200, 3000}, {"mininail", 400, 3100}, {"minifly", 100, 2900}});
  CMiniFrame4* frame = StartJump();
  ASSERT_NE(frame, nullptr);
  // No sound at Init.
  EXPECT_TRUE(miniprobe::SoundsPlayed().empty());
  EXPECT_EQ(frame->state, MS_INTRO);
  EXPECT_EQ(frame->countdown, 180);
  CMini4Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(Field()->players.size(), 1u);
  EXPECT_EQ(Field()->players.front(), hero);
  EXPECT_EQ(hero->controller, &pad);
  EXPECT_EQ(dynamic_cast<C2dView*>(frame->GetView())->target.Get(), hero);
  EXPECT_FLOAT_EQ(hero->x, 304.0f);
  EXPECT_FLOAT_EQ(hero->y, 3167.0f);
  EXPECT_FLOAT_EQ(hero->width, 34.0f);
  EXPECT_FLOAT_EQ(hero->height, 34.0f);
  EXPECT_EQ(hero->facing, 1);
  EXPECT_EQ(hero->state, JS_STAND);
  EXPECT_EQ(hero->hp, 0);
  const std::vector<CMiniFly*> flies = All<CMiniFly>();
  const std::vector<CMiniNail*> nails = All<CMiniNail>();
  ASSERT_EQ(flies.size(), 2u);
  ASSERT_EQ(nails.size(), 1u);
  EXPECT_FLOAT_EQ(flies[0]->x, 200.0f);
  EXPECT_FLOAT_EQ(flies[0]->y, 3000.0f);
  EXPECT_FLOAT_EQ(flies[0]->width, 32.0f);
  EXPECT_FLOAT_EQ(flies[0]->height, 40.0f);
  EXPECT_EQ(flies[0]->playMode, PM_LOOP);
  EXPECT_EQ(flies[0]->ticksPerFrame, 3);
  EXPECT_EQ(flies[0]->spr, dynamic_cast<CSpr*>(frame->GetRes("fly.spr")));
  EXPECT_FLOAT_EQ(nails[0]->x, 400.0f);
  EXPECT_FLOAT_EQ(nails[0]->width, 34.0f);
  EXPECT_EQ(nails[0]->ticksPerFrame, 6);
  EXPECT_EQ(nails[0]->spr, dynamic_cast<CSpr*>(frame->GetRes("mini4.spr")));
  // The hero, made in the air, lands first; the intro sound is "start.wav",
  // when the text comes up.
  StepUntilStateChanges();
  EXPECT_EQ(miniprobe::SoundsPlayed(), (std::vector<std::string>{"step.wav", "start.wav"}));
  // The hit points stay as they were made.
  Step(100);
  EXPECT_EQ(hero->hp, 0);
}

// A step every 31 updates of play; at 0 the game is lost and the clock goes.
TEST_F(JumpGame, TheCountdownStepsEveryThirtyOneTicksAndEndsTheGameAtZero) {
  CMiniFrame4* frame = StartJump();
  StepUntilStateChanges();
  DrawPicture();
  EXPECT_TRUE(LargeNumberAt(310, 15, 180));
  EnterPlay();
  frame->countdown = 2;
  Step(30);
  EXPECT_EQ(frame->countdown, 2);
  Step();
  EXPECT_EQ(frame->countdown, 1);
  DrawPicture();
  EXPECT_TRUE(LargeNumberAt(310, 15, 1));
  Step(30);
  EXPECT_EQ(frame->state, MS_PLAY);
  Step();
  EXPECT_EQ(frame->countdown, 0);
  EXPECT_EQ(frame->state, JUMP_LOST);
  DrawPicture();
  EXPECT_EQ(At(310 - LargeNumberWidth(0), 15), std::nullopt);
  Step(100);
  EXPECT_EQ(frame->state, JUMP_LOST);
  Step();
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->Reward(), 0);
}

struct FlyRow {
  const char* name;
  float dx, dy;  // hero.x - fly.x, hero.y - fly.y
  int32_t heroState;
  enum { kBounce, kHit, kNothing } result;
};

std::ostream& operator<<(std::ostream& out, const FlyRow& row) { return out << row.name; }

class JumpFly : public JumpGame, public ::testing::WithParamInterface<FlyRow> {};

TEST_P(JumpFly, ABounceFromAboveOrAHit) {
  const FlyRow& row = GetParam();
  EnterPlay();
  CMini4Player* hero = Hero();
  CMiniFly* fly = dynamic_cast<CMiniFly*>(Field()->CreateActor("minifly"));
  ASSERT_NE(fly, nullptr);
  fly->x = 300.0f;
  fly->y = 2000.0f;
  hero->SetState(row.heroState);
  hero->x = fly->x + row.dx;
  hero->y = fly->y + row.dy;
  hero->jumpPower = 3;
  hero->vx = 2.0f;
  const size_t parts = All<CPart>().size();
  const size_t mark = SoundMark();
  hero->OnEvent(fly, M4_FLY, 0, 0, 0);
  switch (row.result) {
    case FlyRow::kBounce: {
      EXPECT_EQ(hero->state, JS_TAKE_OFF);
      EXPECT_EQ(hero->jumpPower, 0);
      EXPECT_FLOAT_EQ(hero->vx, 0.0f);
      EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"press.wav"});
      ASSERT_EQ(All<CPart>().size(), parts + 1);
      const CPart* flash = All<CPart>().back();
      EXPECT_EQ(flash->action, 0);
      EXPECT_EQ(flash->mode, PART_ONCE_B);
      EXPECT_FLOAT_EQ(flash->x, static_cast<float>(static_cast<int>(hero->x)));
      break;
    }
    case FlyRow::kHit:
      EXPECT_EQ(hero->state, M4_HIT);
      EXPECT_EQ(hero->action, 50);
      EXPECT_EQ(hero->playMode, PM_LOOP);
      EXPECT_FLOAT_EQ(hero->vy, -5.0f);
      EXPECT_TRUE(hero->airborne);
      EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"zibbohit.wav"});
      break;
    case FlyRow::kNothing:
      EXPECT_EQ(hero->state, row.heroState);
      EXPECT_EQ(hero->jumpPower, 3);
      EXPECT_TRUE(SoundsSince(mark).empty());
      EXPECT_EQ(All<CPart>().size(), parts);
      break;
  }
}

const FlyRow kFlyRows[] = {
    {"Above", 0.0f, -30.0f, JS_FALL, FlyRow::kBounce},
    {"LeftEdgeInside", -34.9f, -10.0f, JS_FALL, FlyRow::kBounce},
    {"LeftEdge", -35.0f, -10.0f, JS_FALL, FlyRow::kHit},
    {"RightEdgeInside", 34.9f, -10.0f, JS_FALL, FlyRow::kBounce},
    {"RightEdge", 35.0f, -10.0f, JS_FALL, FlyRow::kHit},
    {"FeetJustAboveTheLine", 0.0f, 3.9f, JS_FALL, FlyRow::kBounce},
    {"FeetOnTheLine", 0.0f, 4.0f, JS_FALL, FlyRow::kHit},
    {"FeetBelow", 0.0f, 20.0f, JS_RISE, FlyRow::kHit},
    {"StandingOnIt", 0.0f, -40.0f, JS_STAND, FlyRow::kBounce},
    {"InGoal", 0.0f, -10.0f, M4_GOAL, FlyRow::kBounce},
    {"TakeOffAbove", 0.0f, -10.0f, JS_TAKE_OFF, FlyRow::kNothing},
    {"TakeOffBeside", 40.0f, -10.0f, JS_TAKE_OFF, FlyRow::kHit},
    {"HitAlready", 40.0f, -10.0f, M4_HIT, FlyRow::kNothing},
    {"DownAlready", 0.0f, -10.0f, M4_DOWN, FlyRow::kNothing},
};

INSTANTIATE_TEST_SUITE_P(Places, JumpFly, ::testing::ValuesIn(kFlyRows),
                         [](const ::testing::TestParamInfo<FlyRow>& info) { return std::string(info.param.name); });

// The fly and the nail tell the hero on every tick of contact; a nail always
// knocks it down, once.
TEST_F(JumpGame, TouchesComeFromTheObstaclesEveryTick) {
  CMiniFrame4* frame = EnterPlay();
  CMini4Player* hero = Hero();
  CMiniNail* nail = dynamic_cast<CMiniNail*>(Field()->CreateActor("mininail"));
  ASSERT_NE(nail, nullptr);
  nail->x = hero->x + 20.0f;
  nail->y = hero->y;
  const size_t mark = SoundMark();
  Step();
  EXPECT_EQ(hero->state, M4_HIT);
  Step(3);
  // Still touching: nothing more.
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"zibbohit.wav"});
  const int landed = StepUntilHero(M4_DOWN);
  EXPECT_GT(landed, 3);
  EXPECT_EQ(SoundsSince(mark), (std::vector<std::string>{"zibbohit.wav", "zibbodie.wav", "step.wav"}));
  EXPECT_FLOAT_EQ(hero->vx, 0.0f);
  // The 50th tick down: the death flash and the message; the 80th: hidden.
  const size_t parts = All<CPart>().size();
  Step(49);
  EXPECT_EQ(frame->state, MS_PLAY);
  EXPECT_EQ(All<CPart>().size(), parts);
  Step();
  EXPECT_EQ(frame->state, JUMP_LOST);
  ASSERT_EQ(All<CPart>().size(), parts + 1);
  EXPECT_EQ(All<CPart>().back()->action, 16);
  EXPECT_EQ(hero->hidden, 0);
  Step(29);
  EXPECT_EQ(hero->hidden, 0);
  Step();
  EXPECT_EQ(hero->hidden, 1);
  // The rest of the lost pause, and the end with nothing won.
  EXPECT_EQ(StepUntilFrame(MS_END), 71);
  EXPECT_EQ(frame->countdown, 0);

  // A fly reports every tick too (a bounce each time the take-off is over).
  nail->x = -1000.0f;
  CMiniFly* fly = dynamic_cast<CMiniFly*>(Field()->CreateActor("minifly"));
  ASSERT_NE(fly, nullptr);
  hero->SetState(JS_FALL);
  hero->hidden = 0;
  fly->x = hero->x;
  fly->y = hero->y + 20.0f;
  const size_t bounce = SoundMark();
  Step();
  EXPECT_EQ(hero->state, JS_TAKE_OFF);
  EXPECT_EQ(SoundsSince(bounce), std::vector<std::string>{"press.wav"});
}

struct GoalRow {
  const char* name;
  float x, y;
  int32_t heroState;
  bool entersGoal;
};

std::ostream& operator<<(std::ostream& out, const GoalRow& row) { return out << row.name; }

class JumpGoalBox : public JumpGame, public ::testing::WithParamInterface<GoalRow> {};

TEST_P(JumpGoalBox, StrictBoundsInEveryStateButTheGoal) {
  const GoalRow& row = GetParam();
  EnterPlay();
  CMini4Player* hero = Hero();
  hero->SetState(row.heroState);
  hero->x = row.x;
  hero->y = row.y;
  hero->vx = 1.0f;
  hero->vy = 0.0f;
  const size_t mark = SoundMark();
  Step();
  if (row.entersGoal) {
    EXPECT_EQ(hero->state, M4_GOAL);
    EXPECT_EQ(hero->action, 28);
    EXPECT_EQ(hero->stateTicks, 1);
    EXPECT_FLOAT_EQ(hero->vx, 0.0f);
    std::vector<std::string> sounds = SoundsSince(mark);
    EXPECT_EQ(sounds.back(), "nextstg.wav");
  } else {
    EXPECT_NE(hero->state, M4_GOAL);
    for (const std::string& sound : SoundsSince(mark)) EXPECT_NE(sound, "nextstg.wav");
  }
}

const GoalRow kGoalRows[] = {
    {"Inside", 300.0f, 220.0f, JS_FALL, true},
    {"LeftBound", 250.0f, 220.0f, JS_FALL, false},
    {"JustRightOfTheLeftBound", 250.5f, 220.0f, JS_FALL, true},
    {"RightBound", 350.0f, 220.0f, JS_FALL, false},
    {"JustLeftOfTheRightBound", 349.9f, 220.0f, JS_FALL, true},
    {"TopBound", 300.0f, 180.0f, JS_RISE, false},
    {"JustBelowTheTop", 300.0f, 180.5f, JS_RISE, true},
    {"BottomBound", 300.0f, 270.0f, JS_FALL, false},
    {"JustAboveTheBottom", 300.0f, 269.9f, JS_FALL, true},
    {"WhileHit", 300.0f, 220.0f, M4_HIT, true},
    {"WhileDown", 300.0f, 220.0f, M4_DOWN, true},
    {"Standing", 300.0f, 220.0f, JS_STAND, true},
};

INSTANTIATE_TEST_SUITE_P(Places, JumpGoalBox, ::testing::ValuesIn(kGoalRows),
                         [](const ::testing::TestParamInfo<GoalRow>& info) { return std::string(info.param.name); });

// In the goal the hero starts again nothing; its message comes 51 ticks after
// it entered and then on every tick; the frame takes the first in play.
TEST_F(JumpGame, TheGoalMessageComesFiftyOneTicksLater) {
  CMiniFrame4* frame = EnterPlay();
  CMini4Player* hero = Hero();
  hero->x = 300.0f;
  hero->y = 220.0f;
  hero->SetState(JS_FALL);
  Step();
  ASSERT_EQ(hero->state, M4_GOAL);
  const int32_t countdown = frame->countdown;
  Step(10);
  EXPECT_EQ(hero->stateTicks, 11);
  Step(40);
  EXPECT_EQ(frame->state, MS_PLAY);
  Step();
  EXPECT_EQ(frame->state, JUMP_GOAL);
  EXPECT_EQ(frame->timer, 1);
  EXPECT_EQ(frame->countdown, countdown - 1);  // one step passed in the 51 ticks
  Step(100);
  EXPECT_EQ(frame->state, JUMP_GOAL);
  Step();
  EXPECT_EQ(frame->state, MS_END);
  EXPECT_EQ(frame->Reward(), 1);
  EXPECT_NE(frame->countdown, 0);
}

// A countdown that runs out inside the goal's 51 ticks loses the game: the
// frame no longer hears the goal.
TEST_F(JumpGame, ACountdownEndingInTheGoalsFiftyOneTicksLoses) {
  CMiniFrame4* frame = EnterPlay();
  CMini4Player* hero = Hero();
  frame->countdown = 1;
  hero->x = 300.0f;
  hero->y = 220.0f;
  hero->SetState(JS_FALL);
  Step();
  ASSERT_EQ(hero->state, M4_GOAL);
  StepUntilFrame(JUMP_LOST, 60);
  EXPECT_EQ(frame->state, JUMP_LOST);
  Step(60);
  EXPECT_GT(hero->stateTicks, 51);
  EXPECT_EQ(frame->state, JUMP_LOST);
  StepUntilFrame(MS_END, 200);
  EXPECT_EQ(frame->countdown, 0);
  EXPECT_EQ(frame->Reward(), 0);
}

struct JumpRewardRow {
  const char* name;
  int32_t countdown;
  int32_t lives, medal;
  bool lostPicture;
  const char* endSound;
};

std::ostream& operator<<(std::ostream& out, const JumpRewardRow& row) { return out << row.name; }

class JumpReward : public JumpGame, public ::testing::WithParamInterface<JumpRewardRow> {};

TEST_P(JumpReward, ALifeWhenTimeIsLeft) {
  const JumpRewardRow& row = GetParam();
  CMiniFrame4* frame = EnterPlay();
  frame->countdown = row.countdown;
  frame->state = MS_END;
  frame->timer = 0;
  GameState.lives = 2;
  Step(200);
  const size_t mark = SoundMark();
  DrawPicture();
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{row.endSound});
  Step();
  DrawPicture();
  EXPECT_EQ(At(320, 400), (Drawn{kGoodies, 13, row.medal}));
  if (row.lostPicture) {
    EXPECT_EQ(At(320, 220), (Drawn{kGoodies, 12, 0}));
  } else {
    EXPECT_EQ(At(320, 220), std::nullopt);
  }
  // The steps left stay on the end screen's clock.
  EXPECT_EQ(LargeNumberAt(310, 15, row.countdown), row.countdown > 0);
  Step(201);
  EXPECT_FALSE(frame->running);
  EXPECT_EQ(GameState.lives, 2 + row.lives);
  EXPECT_EQ(TheFrameManager.Next(), "theme4");
}

const JumpRewardRow kJumpRewardRows[] = {
    {"TimeLeft", 37, 1, 1, false, "success.wav"},
    {"OneStepLeft", 1, 1, 1, false, "success.wav"},
    {"TimeUp", 0, 0, 0, true, "fail.wav"},
};

INSTANTIATE_TEST_SUITE_P(Countdowns, JumpReward, ::testing::ValuesIn(kJumpRewardRows),
                         [](const ::testing::TestParamInfo<JumpRewardRow>& info) {
                           return std::string(info.param.name);
                         });

// The frame listens only during play. Kept: a hero knocked down under the
// help box has told a frame that did not listen, and lies there until the
// countdown runs out.
TEST_F(JumpGame, AHeroDownedUnderTheHelpBoxWaitsForTheCountdown) {
  starjump::WriteScript({{"mininail", 304, 3167}});
  CMiniFrame4* frame = StartJump();
  CMini4Player* hero = Hero();
  StepUntilStateChanges();
  ASSERT_EQ(frame->state, MS_HELP);
  StepUntilHero(M4_DOWN);
  Step(100);
  EXPECT_EQ(hero->state, M4_DOWN);
  EXPECT_EQ(hero->hidden, 1);
  EXPECT_EQ(frame->state, MS_HELP);
  Press(PB_A);
  Step();
  Release();
  StepUntilStateChanges();
  ASSERT_EQ(frame->state, MS_PLAY);
  frame->countdown = 3;
  const int updates = StepUntilFrame(JUMP_LOST);
  EXPECT_EQ(updates, 3 * 31);
  EXPECT_EQ(frame->countdown, 0);
  // Messages outside play change nothing.
  frame->state = MS_HELP;
  frame->OnEvent(hero, JUMP_REACHED_GOAL, 0, 0, 0);
  frame->OnEvent(hero, JUMP_HERO_DOWN, 0, 0, 0);
  EXPECT_EQ(frame->state, MS_HELP);
}

// Mend: the code of a fly taken from no sender, or from one that is no 2D
// actor, finds no fly and does nothing.
TEST_F(JumpGame, AFlyCodeWithoutAFlyIsIgnored) {
  CMiniFrame4* frame = EnterPlay();
  CMini4Player* hero = Hero();
  hero->SetState(JS_FALL);
  const size_t mark = SoundMark();
  hero->OnEvent(nullptr, M4_FLY, 0, 0, 0);
  hero->OnEvent(frame, M4_FLY, 0, 0, 0);
  EXPECT_EQ(hero->state, JS_FALL);
  EXPECT_TRUE(SoundsSince(mark).empty());
  // Other codes are ignored too; a nail needs no sender.
  for (int32_t code : {0, 3, 12, 13}) hero->OnEvent(nullptr, code, 5, 0, 0);
  EXPECT_EQ(hero->state, JS_FALL);
  EXPECT_EQ(hero->hp, 0);
  hero->OnEvent(nullptr, M4_NAIL, 0, 0, 0);
  EXPECT_EQ(hero->state, M4_HIT);
}

// Mend: the level script may name any actor. Every script name of the game,
// stage classes included, placed in the plain 2D context beside the hero and
// on its way up, plays through the help box and into play without harm.
TEST_F(JumpGame, ALevelScriptMayNameAnyActor) {
  std::vector<Placed> script;
  for (const auto& [name, type] : GetActorNameRegistry())
    for (const Placed& at : {Placed{name, 304, 3167}, Placed{name, 330, 3100}, Placed{name, 280, 3167}})
      script.push_back(at);
  ASSERT_GT(script.size(), 150u);
  starjump::WriteScript(script);
  CMiniFrame4* frame = StartJump();
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(Field()->Actors().size(), 150u);
  for (int tick = 0; tick < 150 && frame->running; ++tick) {
    if (tick == 30) Press(PB_A);
    if (tick == 31) Release();
    if (tick == 60) pad.direction = PD_RIGHT;
    Step();
    DrawPicture();
  }
  EXPECT_TRUE(frame->running);
  EXPECT_NE(Hero(), nullptr);
  EXPECT_TRUE(buffer.GuardsIntact());
}

// Missing files draw and play nothing; the game still runs its course.
TEST_F(JumpGame, MissingFilesDrawAndPlayNothing) {
  GetGlobalResourceTable().ClearResources();
  for (const char* game : {"mini3", "mini4"}) {
    SCOPED_TRACE(game);
    datakit::SaveText(std::string(game) + ".ini", "set track 17\n");
    CMiniFrame* frame = Start(game);
    ASSERT_NE(frame, nullptr);
    int updates = 0;
    while (frame->running && updates < 7000) {
      if (frame->state == MS_HELP) Press(PB_A);
      // The jump game's countdown cut short.
      auto* jump = dynamic_cast<CMiniFrame4*>(frame);
      if (jump && jump->state == MS_PLAY && jump->countdown > 2) jump->countdown = 2;
      Step();
      Release();
      DrawPicture();
      ++updates;
    }
    EXPECT_FALSE(frame->running);
    EXPECT_TRUE(miniprobe::SoundsPlayed().empty());
    EXPECT_TRUE(buffer.GuardsIntact());
  }
}

// Without its hero the jump frame runs on: the camera follows nothing and the
// countdown ends the game.
TEST_F(JumpGame, AHeroGoneLeavesTheFrameRunning) {
  CMiniFrame4* frame = EnterPlay();
  Field()->Clear();
  EXPECT_EQ(frame->player.Get(), nullptr);
  EXPECT_EQ(dynamic_cast<C2dView*>(frame->GetView())->target.Get(), nullptr);
  frame->countdown = 1;
  Step(31);
  EXPECT_EQ(frame->state, JUMP_LOST);
  DrawPicture();
}

}  // namespace

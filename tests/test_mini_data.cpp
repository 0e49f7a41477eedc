// The demo data of the soccer and basketball games: the fields the rules
// assume, every action and frame the games draw, and their sounds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/2d/context_2d.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "tests/mini_demo_fixture.h"

namespace {

const CAct* Act(const char* name) { return dynamic_cast<const CAct*>(CurrentFrame->GetRes(name)); }
const CSpr* Spr(const char* name) { return dynamic_cast<const CSpr*>(CurrentFrame->GetRes(name)); }

C2dContext* Field() { return dynamic_cast<C2dContext*>(CurrentFrame->GetContext()); }

// The soccer field: a lane whose top row is y 160 from x 0 past the barriers
// (x 418..478), open above it, ending before the goal's box (x 526..594),
// which stands on the floor at y 416.
TEST_F(MiniOnDemoData, TheSoccerField) {
  ASSERT_NE(Start("mini1"), nullptr);
  C2dContext* field = Field();
  for (int x = 0; x < 512; x += 4) {
    EXPECT_EQ(field->AttrAt(x, 160), 2) << x;
    EXPECT_EQ(field->AttrAt(x, 159), 0) << x;
    EXPECT_EQ(field->AttrAt(x, 100), 0) << x;
  }
  for (int x = 512; x < 640; x += 4) {
    EXPECT_EQ(field->AttrAt(x, 160), 0) << x;
    EXPECT_EQ(field->AttrAt(x, 415), 0) << x;
    EXPECT_EQ(field->AttrAt(x, 416), 2) << x;
  }
  EXPECT_EQ(CurrentFrame->GetSettingInt("track"), 17);
  // Every action the ball, barriers, goal and board play.
  const CAct* act = Act("mini1.act");
  ASSERT_NE(act, nullptr);
  ASSERT_NE(Spr("mini1.spr"), nullptr);
  for (int a = 0; a <= 8; ++a) EXPECT_GT(act->Action(a) ? act->Action(a)->frameCount : 0, 0) << a;
  // The ball rolls once for as long as it takes to the goal.
  EXPECT_GE(act->Action(1)->frameCount * 3, 124);
}

// The court: a floor whose top row is y 416 between walls, open above.
TEST_F(MiniOnDemoData, TheBasketballCourt) {
  ASSERT_NE(Start("mini2"), nullptr);
  C2dContext* field = Field();
  for (int x = 32; x < 608; x += 4) {
    EXPECT_EQ(field->AttrAt(x, 416), 2) << x;
    EXPECT_EQ(field->AttrAt(x, 415), 0) << x;
    EXPECT_EQ(field->AttrAt(x, 100), 0) << x;
  }
  EXPECT_EQ(field->AttrAt(16, 300), 2);
  EXPECT_EQ(field->AttrAt(624, 300), 2);
  EXPECT_EQ(CurrentFrame->GetSettingInt("track"), 18);
  const CSpr* spr = Spr("mini2.spr");
  const CAct* act = Act("mini2.act");
  ASSERT_NE(spr, nullptr);
  ASSERT_NE(act, nullptr);
  // Frames 0..9 the digits, all different; 10 a ball.
  ASSERT_GE(spr->frameCount, 11);
  std::set<std::vector<uint8_t>> digits;
  for (int d = 0; d < 10; ++d) digits.insert(spr->Frame(d)->pixels);
  EXPECT_EQ(digits.size(), 10u);
  EXPECT_GT(spr->Frame(10)->width, 0);
  for (int a = 1; a <= 3; ++a) EXPECT_GT(act->Action(a) ? act->Action(a)->frameCount : 0, 0) << a;
  // The basket's rim (first box) and net (second box), left of the basket's
  // point and above its feet, the net below the rim's top.
  const ActionFrame* basket = act->Frame(3, 0);
  ASSERT_NE(basket, nullptr);
  const int32_t* rim = basket->spawnBox;
  const int32_t* net = basket->hitBox;
  EXPECT_LT(rim[0], rim[2]);
  EXPECT_LT(rim[1], rim[3]);
  EXPECT_LT(net[0], net[2]);
  EXPECT_LT(net[1], net[3]);
  EXPECT_LT(rim[0], net[0]);
  EXPECT_GT(net[1], rim[1]);
  EXPECT_LE(net[3], 0);
}

// The basketball hero's actions carry the hand as their first point, and the
// throws last past their releases (3 ticks a frame: 14 and 18).
TEST_F(MiniOnDemoData, TheBasketballHerosActions) {
  ASSERT_NE(Start("mini2"), nullptr);
  const CAct* act = Act("zibbo.act");
  ASSERT_NE(act, nullptr);
  for (int a : {0, 6, 7, 13, 14, 15, 16, 17, 19, 20, 32}) {
    SCOPED_TRACE(a);
    ASSERT_NE(act->Action(a), nullptr);
    for (int f = 0; f < act->Action(a)->frameCount; ++f)
      EXPECT_TRUE(act->Frame(a, f)->spawnBox[0] != 0 || act->Frame(a, f)->spawnBox[1] != 0);
  }
  EXPECT_GE(act->Action(14)->frameCount, 5);
  EXPECT_GE(act->Action(32)->frameCount, 6);
}

// The games' own sounds are loaded by their ini files and differ from each
// other and from the shared ones they play beside.
TEST_F(MiniOnDemoData, TheSoundsDiffer) {
  std::set<std::vector<uint8_t>> samples;
  const char* sounds[] = {"start.wav", "info.wav", "go.wav", "success.wav", "fail.wav",
                          "throw.wav", "jump.wav", "step.wav"};
  for (const char* sound : sounds) {
    const std::vector<uint8_t> bytes = DemoDataDir::SoundSamples(sound);
    EXPECT_FALSE(bytes.empty()) << sound;
    samples.insert(bytes);
  }
  EXPECT_EQ(samples.size(), std::size(sounds));
  for (const char* frame : {"mini1", "mini2"}) {
    ASSERT_NE(Start(frame), nullptr);
    for (const char* sound : {"start.wav", "info.wav", "go.wav", "success.wav", "fail.wav", "throw.wav", "jump.wav",
                              "step.wav"})
      EXPECT_NE(CurrentFrame->GetRes(sound), nullptr) << frame << " " << sound;
    CurrentFrame->Exit();
  }
}

}  // namespace

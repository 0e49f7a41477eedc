// The demo data of the four mini games: the fields the rules assume, every
// action and frame the games draw, and their sounds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/2d/context_2d.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/actors/minigames/jump_actors.h"
#include "game/screens/minigames/jump_frame.h"
#include "tests/fixtures/mini_demo_fixture.h"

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

// The sixteen sounds of the mini games differ from each other, and each game
// finds the ones it plays (by its ini file or "global.ini").
TEST_F(MiniOnDemoData, TheSoundsDiffer) {
  const std::vector<std::string> shared = {"start.wav", "info.wav", "go.wav", "success.wav", "fail.wav",
                                           "finscor.wav", "jump.wav", "step.wav"};
  const std::map<std::string, std::vector<std::string>> own = {
      {"mini1", {}},
      {"mini2", {"throw.wav"}},
      {"mini3", {"star.wav", "kwang.wav", "break1.wav", "zibbodie.wav"}},
      {"mini4", {"press.wav", "zibbohit.wav", "nextstg.wav", "zibbodie.wav"}},
  };
  std::set<std::string> names(shared.begin(), shared.end());
  for (const auto& [frame, sounds] : own) names.insert(sounds.begin(), sounds.end());
  EXPECT_EQ(names.size(), 16u);
  std::set<std::vector<uint8_t>> samples;
  for (const std::string& sound : names) {
    const std::vector<uint8_t> bytes = DemoDataDir::SoundSamples(sound);
    EXPECT_FALSE(bytes.empty()) << sound;
    samples.insert(bytes);
  }
  EXPECT_EQ(samples.size(), names.size());
  for (const auto& [frame, sounds] : own) {
    ASSERT_NE(Start(frame), nullptr);
    for (const std::string& sound : shared) EXPECT_NE(CurrentFrame->GetRes(sound), nullptr) << frame << " " << sound;
    for (const std::string& sound : sounds) EXPECT_NE(CurrentFrame->GetRes(sound), nullptr) << frame << " " << sound;
    CurrentFrame->Exit();
  }
}

int FramesOf(const CAct* act, int action) {
  const ActionList* list = act ? act->Action(action) : nullptr;
  return list ? list->frameCount : 0;
}

// The star-coin field: a floor whose top row is y 416 between walls in the
// first and last columns, open sky above; the bomb, the coin, the explosions
// and the hero's actions of the game.
TEST_F(MiniOnDemoData, TheStarCoinField) {
  ASSERT_NE(Start("mini3"), nullptr);
  C2dContext* field = Field();
  for (int x = 32; x < 608; x += 4) {
    EXPECT_EQ(field->AttrAt(x, 416), 2) << x;
    EXPECT_EQ(field->AttrAt(x, 415), 0) << x;
    EXPECT_EQ(field->AttrAt(x, 40), 0) << x;
  }
  for (int y = 0; y < 416; y += 8) {
    EXPECT_EQ(field->AttrAt(16, y), 2) << y;
    EXPECT_EQ(field->AttrAt(624, y), 2) << y;
  }
  EXPECT_EQ(CurrentFrame->GetSettingInt("track"), 19);
  EXPECT_GE(FramesOf(Act("mini3.act"), 0), 1);
  EXPECT_GE(FramesOf(Act("staritem.act"), 0), 1);
  for (int a : {0, 1, 16, 22}) EXPECT_GE(FramesOf(Act("effect.act"), a), 1) << a;
  const CAct* hero = Act("zibbo.act");
  for (int a : {0, 3, 4, 5, 6, 7, 25, 26, 28, 50}) EXPECT_GE(FramesOf(hero, a), 1) << a;
  // The take-off (3 ticks a frame) lasts the 6 ticks in which A adds power.
  EXPECT_GE(FramesOf(hero, 4) * 3, 6);
}

// The tower: the hero's start on the floor, a column of ledges that a jump
// passes through from below, each within a jump of the one under it, up to
// the goal ledge inside the goal box; flies and nails off the column, a nail
// on the floor right of the start.
TEST_F(MiniOnDemoData, TheJumpTower) {
  CMiniFrame4* jump = Start<CMiniFrame4>("mini4");
  ASSERT_NE(jump, nullptr);
  C2dContext* field = Field();
  EXPECT_EQ(CurrentFrame->GetSettingInt("track"), 20);
  EXPECT_EQ(field->AttrAt(304, 3168), 2);
  EXPECT_EQ(field->AttrAt(304, 3167), 0);
  // Ledges along x 304 from the floor up: no ceiling, at most 96 apart.
  std::vector<int> tops;
  for (int y = 3168; y >= 0; --y) {
    const int type = field->AttrAt(304, y);
    if (y < 3168) {
      EXPECT_NE(type, 2) << y;
    }
    if (type != 0 && field->AttrAt(304, y - 1) == 0) tops.push_back(y);
  }
  ASSERT_GE(tops.size(), 2u);
  for (size_t i = 1; i < tops.size(); ++i) EXPECT_LE(tops[i - 1] - tops[i], 96) << tops[i];
  // The highest ledge holds the hero inside the goal box.
  EXPECT_GT(tops.back() - 1, 180);
  EXPECT_LT(tops.back() - 1, 270);
  // The column is 160 wide around x 304 on every ledge.
  for (int top : tops) EXPECT_NE(field->AttrAt(232, top), 0) << top;
  for (int top : tops) EXPECT_NE(field->AttrAt(376, top), 0) << top;
  int flies = 0, nails = 0;
  bool floorNail = false;
  for (CActor* actor : field->Actors()) {
    auto* fly = dynamic_cast<CMiniFly*>(actor);
    auto* nail = dynamic_cast<CMiniNail*>(actor);
    C2dActor* obstacle = fly ? static_cast<C2dActor*>(fly) : nail;
    if (!obstacle) continue;
    (fly ? flies : nails) += 1;
    // No hero (34 wide) standing or jumping anywhere on the column touches it.
    EXPECT_TRUE(obstacle->x + obstacle->width / 2 < 224 - 17 || obstacle->x - obstacle->width / 2 > 384 + 17)
        << obstacle->x << " " << obstacle->y;
    if (nail && nail->y == 3167.0f && nail->x > 304.0f) floorNail = true;
  }
  EXPECT_GE(flies, 2);
  EXPECT_GE(nails, 2);
  EXPECT_TRUE(floorNail);
  EXPECT_GE(FramesOf(Act("mini4.act"), 0), 1);
  EXPECT_GE(FramesOf(Act("fly.act"), 0), 1);
}

}  // namespace

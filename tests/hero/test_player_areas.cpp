// The hero and the stage around it: harmful, sinking and deadly ground, dying
// with its one lost life, exits and doors, moving platforms, blocks, crouching
// and idling.
#include <gtest/gtest.h>

#include "engine/2d/view_2d.h"
#include "engine/core/frame_manager.h"
#include "engine/res/map.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/hero_world.h"

namespace {

TEST(HeroGround, HarmfulGroundKnocksTheHeroRightWhileItStandsOnIt) {
  HeroWorld w;
  w.RunTo(20);
  w.Ground(3, 4, 320, 3);
  w.Step();
  EXPECT_EQ(w.hero->state, PS_STAND) << "standing since update 19: the first ticks of a state are safe";
  w.RunTo(24);
  EXPECT_EQ(w.hero->state, PS_KNOCKBACK);
  EXPECT_EQ(w.FirstIn(PS_KNOCKBACK), 24);
  EXPECT_EQ(w.hero->knockDir, 2);
  EXPECT_EQ(w.hero->hp, 4);
  EXPECT_EQ(w.snaps[24].x, 113.0f);
  // Type 3 carries the hero: it lands on it again, safe for 100 ticks.
  w.RunTo(60);
  EXPECT_EQ(w.hero->hp, 4);
  EXPECT_FALSE(w.hero->airborne);
}

// Sinking ground (type 4) holds nothing up: the hero sinks through it and
// dies after 100 ticks, or at once where deadly ground (type 5) lies below.
TEST(HeroGround, SinkingGroundSwallowsTheHero) {
  for (uint8_t below : {1, 5}) {
    HeroWorld w;
    w.RunTo(20);
    for (int cx = 2; cx <= 5; ++cx) {
      w.SetCell(cx, 10, kMaskFull, 4);
      w.SetCell(cx, 11, kMaskFull, below);
    }
    w.Step();
    EXPECT_EQ(w.hero->state, PS_SINK);
    int32_t sinkFrame = 0;
    const int sinkDie = w.StepUntil(
        [&] {
          if (w.hero->state == PS_SINK) sinkFrame = w.hero->frame;
          return w.hero->state == PS_SINK_DIE;
        },
        200);
    ASSERT_NE(sinkDie, 0);
    // The sinking's animation goes on into the death.
    EXPECT_EQ(w.hero->action, 50);
    EXPECT_TRUE(w.hero->frame == sinkFrame || w.hero->frame == (sinkFrame + 1) % 4) << w.hero->frame;
    // Entered on update 21 after its animation step, the sinking ends on its
    // 101st tick; deadly ground ends it where the falling hero's feet reach row 11.
    EXPECT_EQ(sinkDie, below == 1 ? 21 + 102 : 30) << int(below);
    EXPECT_TRUE(HeroWorld::Has(w.snaps[sinkDie].sounds, "zibbodie.wav"));
    EXPECT_EQ(GameState.heroPower, 0);
  }
}

TEST(HeroGround, DeadlyGroundKillsOnceAndTheDeathCostsOneLife) {
  HeroWorld w;
  GameState.lives = 1;
  GameState.heroPower = 6;
  w.RunTo(20);
  w.Ground(3, 3, 320, 5);
  w.Step();
  ASSERT_EQ(w.hero->state, PS_DIE);
  EXPECT_EQ(GameState.heroPower, 0);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[21].sounds, "zibbodie.wav"));
  // Entered after the tick's animation step: stateTicks n on update 21 + n + 1.
  w.RunTo(21 + 51);
  EXPECT_EQ(w.snaps[21 + 51].parts, std::vector<int>{8});
  EXPECT_EQ(w.hero->hidden, 0);
  w.RunTo(21 + 72);
  EXPECT_EQ(w.snaps[21 + 71].hidden, 0);
  EXPECT_EQ(w.hero->hidden, 1);
  w.RunTo(21 + 201);
  EXPECT_TRUE(w.frame.messages.empty());
  w.RunTo(21 + 202);
  EXPECT_EQ(w.frame.messages, std::vector<int32_t>{FM_GAME_OVER});
  EXPECT_EQ(GameState.lives, 0);
  // The game-over screen keeps the actors running: still only one life lost.
  w.RunTo(21 + 400);
  EXPECT_EQ(w.frame.messages, std::vector<int32_t>{FM_GAME_OVER});
  EXPECT_EQ(GameState.lives, 0);
  EXPECT_EQ(w.hero->state, PS_DIE);
}

TEST(HeroGround, ADeathWithLivesLeftGoesToTheWorldMap) {
  HeroWorld w;
  GameState.lives = 3;
  GameState.curStage = 2;
  w.RunTo(20);
  w.hero->OnEvent(nullptr, EV_KILL, 0, 0, 0);
  w.RunTo(20 + 202);
  EXPECT_EQ(GameState.lives, 2);
  EXPECT_EQ(GameState.mapResult, 0);
  EXPECT_EQ(TheFrameManager.Next(), "theme1");
}

// An event area of the test's kind and arguments, placed in the context.
void AddArea(HeroWorld& w, std::vector<int32_t> args) {
  ScriptRecord record;
  record.command = "event";
  for (size_t i = 0; i < args.size() && i < 8; ++i) record.args[i] = args[i];
  w.context->AddEventArea(args[0], args[1], record);
}

TEST(HeroAreas, AnExitToAStageStoresThePowerAndGoesThere) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 8;
  AddArea(w, {150, 319, 1, 3});
  w.keys = {{PB_RIGHT, 21, 60}};
  const int exit = w.StepUntil([&] { return !TheFrameManager.Next().empty(); }, 60);
  ASSERT_NE(exit, 0);
  EXPECT_GT(w.snaps[exit - 1].x, 135.0f);
  EXPECT_EQ(TheFrameManager.Next(), "010203");
  EXPECT_EQ(GameState.curStage, 3);
  EXPECT_EQ(GameState.heroPower, 8);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[exit].sounds, "nextstg.wav"));
}

TEST(HeroAreas, AnExitToTheWorldMapClearsTheStage) {
  for (int32_t target : {0xFFFA, 0xFFFE}) {
    HeroWorld w;
    w.RunTo(20);
    AddArea(w, {100, 319, 1, target});
    w.Step();
    EXPECT_EQ(w.frame.messages, std::vector<int32_t>{FM_STAGE_CLEAR});
    EXPECT_TRUE(TheFrameManager.Next().empty());
  }
  HeroWorld w;
  w.RunTo(20);
  AddArea(w, {100, 319, 1, 0xFFFF});
  w.Step();
  EXPECT_TRUE(w.frame.messages.empty()) << "0xFFFF is a plain stage change";
  EXPECT_EQ(TheFrameManager.Next(), "theme6");
}

TEST(HeroAreas, NoExitForADyingOrIdlingHero) {
  for (int32_t s : {PS_DIE, PS_SINK_DIE, PS_IDLE2}) {
    HeroWorld w;
    w.RunTo(20);
    AddArea(w, {100, 319, 1, 0xFFFA});
    w.hero->SetState(s);
    w.Step();
    EXPECT_TRUE(w.frame.messages.empty()) << s;
  }
}

struct DoorWorld : HeroWorld {
  DoorWorld() {
    RunTo(20);
    frame.view = view = new C2dView;
    map.width = 60;
    map.height = 20;
    view->map = &map;
    view->viewWidth = 20;
    view->viewHeight = 15;
    // A door at x 120 leading to (900, 160) (feet at 192), facing left.
    AddArea(*this, {120, 319, 2, 900, 160, 0});
  }
  ~DoorWorld() {
    view->map = nullptr;
  }
  C2dView* view = nullptr;
  CMap map;
};

TEST(HeroAreas, ADoorTakesTheHeroAndTheCameraToItsTarget) {
  DoorWorld w;
  w.keys = {{PB_UP, 21, 21}};
  w.RunTo(21);
  EXPECT_EQ(w.hero->state, PS_DOOR);
  EXPECT_EQ(w.hero->doorAreaX, 120);
  // It walks to the door's x, then plays its animation out.
  const int arrived = w.StepUntil([&] { return w.hero->state == PS_STAND; }, 100);
  ASSERT_NE(arrived, 0);
  EXPECT_TRUE(HeroWorld::Has(w.snaps[arrived].sounds, "open.wav"));
  EXPECT_EQ(w.snaps[arrived].x, 900.0f);
  EXPECT_EQ(w.hero->facing, 0);
  EXPECT_EQ(w.view->scrollX, 900 - 320 + 100);
  EXPECT_EQ(w.view->scrollY, 0) << "192 - 300, raised to 0";
  EXPECT_EQ(w.hero->doorArrival, 0);
}

TEST(HeroAreas, ADoorOpensOnlyOnTheTickUpIsPressedWithEmptyHands) {
  DoorWorld w;
  w.pad.raw[PB_UP] = 1;
  w.pad.UpdateButtons();  // Up already down before: held from now on
  w.keys = {{PB_UP, 1, 40}};
  w.RunTo(40);
  EXPECT_EQ(w.FirstIn(PS_DOOR), 0);
  DoorWorld carrying;
  TestMonster* monster = carrying.AddMonster(110.0f, 319.5f);
  carrying.hero->OnEvent(monster, EV_GRABBED, 1, 0, 0);
  carrying.keys = {{PB_UP, 40, 40}};
  carrying.RunTo(45);
  EXPECT_EQ(carrying.FirstIn(PS_DOOR), 0);
}

// A platform that moves by (dx, dy) a tick and keeps the stomps it receives.
class TestPlatform : public CGameActor {
 public:
  bool Update() override {
    x += dx;
    y += dy;
    return !removed;
  }
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    if (code == EV_STOMP) stomps.push_back(a);
  }
  float dx = 0, dy = 0;
  bool removed = false;
  std::vector<int32_t> stomps;
};

TestPlatform* AddPlatform(HeroWorld& w, float x, float y) {
  TestPlatform* p = w.AddMonster<TestPlatform>(x, y);
  p->width = 64.0f;
  p->height = 16.0f;
  C2dContext::AddToList(w.context->platforms, p);
  return p;
}

TEST(HeroPlatform, TheHeroBoardsRidesAndFallsWhenThePlatformLeaves) {
  HeroWorld w;
  w.hero->y = 200.0f;
  TestPlatform* p = AddPlatform(w, 100.0f, 230.0f);
  const int boarded = w.StepUntil([&] { return w.hero->onPlatform == 1; }, 50);
  ASSERT_NE(boarded, 0);
  EXPECT_EQ(w.hero->state, PS_STAND);
  EXPECT_EQ(p->stomps, std::vector<int32_t>{0});
  p->dx = 2.0f;
  p->dy = -1.0f;
  w.RunTo(boarded + 10);
  EXPECT_EQ(w.hero->x, 100.0f + 2.0f * 9.0f) << "it follows a tick behind the platform's own update";
  EXPECT_EQ(w.hero->y, p->y + 1.0f);
  EXPECT_EQ(p->stomps.size(), 11u);
  EXPECT_EQ(p->stomps.back(), 1);
  // Out from under the hero: it falls with vy 0.
  p->dx = 80.0f;
  w.Step();
  w.Step();
  EXPECT_EQ(w.hero->onPlatform, 0);
  EXPECT_EQ(w.hero->state, PS_FALL);
}

TEST(HeroPlatform, APlatformThatLeavesTheStageDropsTheHero) {
  HeroWorld w;
  w.hero->y = 200.0f;
  TestPlatform* p = AddPlatform(w, 100.0f, 230.0f);
  ASSERT_NE(w.StepUntil([&] { return w.hero->onPlatform == 1; }, 50), 0);
  // Another platform stays under the hero while the ridden one goes.
  AddPlatform(w, 100.0f, 230.0f);
  p->removed = true;
  w.Step();
  w.Step();
  EXPECT_FALSE(w.hero->platform);
  EXPECT_EQ(w.hero->onPlatform, 0);
  EXPECT_EQ(w.hero->state, PS_FALL);
}

TEST(HeroBlocks, BlockActorsAreWallsCeilingsAndGround) {
  HeroWorld w;
  w.RunTo(20);
  // A block to the right at head height, another on the ground.
  CGameActor* wall = w.AddMonster<CGameActor>(150.0f, 300.0f);
  wall->width = 32.0f;
  wall->height = 32.0f;
  C2dContext::AddToList(w.context->blocks, wall);
  EXPECT_FALSE(w.hero->HitWallRight());
  w.hero->x = 150.0f - 16.0f - 12.5f;
  EXPECT_TRUE(w.hero->HitWallRight()) << "the upper probe at x + 12.5, y - 32";
  w.hero->x = 150.0f - 16.0f - 10.0f;
  w.hero->y = 300.0f;
  EXPECT_TRUE(w.hero->HitWallRight()) << "the lower probe at x + 10, y - 16";
  w.hero->x = 150.0f;
  w.hero->y = 339.0f;
  EXPECT_TRUE(w.hero->HitCeiling());
  w.hero->y = 340.0f;
  EXPECT_FALSE(w.hero->HitCeiling()) << "the block's bottom row is outside it";
  w.hero->y = 268.0f;
  EXPECT_TRUE(w.hero->IsSupportedAt(1));
  EXPECT_FALSE(w.hero->IsSupportedAt(0)) << "the block's top row is outside it";
}

TEST(HeroGroundStates, CrouchingWithADropOfThePowerAndIdling) {
  HeroWorld w;
  w.RunTo(20);
  w.hero->power = 5;
  w.keys = {{PB_DOWN, 21, 40}, {PB_A, 35, 35}};
  w.RunTo(41);
  EXPECT_EQ(w.snaps[21].state, PS_CROUCH_DOWN);
  EXPECT_EQ(w.FirstIn(PS_CROUCH), 21 + 8);
  EXPECT_EQ(w.hero->power, 0);
  EXPECT_EQ(w.snaps[35].parts, std::vector<int>{7});
  EXPECT_TRUE(HeroWorld::Has(w.snaps[35].sounds, "drop.wav"));
  w.RunTo(42);
  EXPECT_EQ(w.snaps[41].state, PS_CROUCH) << "Down released is still down";
  EXPECT_EQ(w.snaps[42].state, PS_STAND);
  // After 400 ticks of standing: an idle of one kind or the other, by one draw.
  w.RunTo(41 + 402);
  const int idle = w.FirstIn(PS_IDLE2, 42) ? w.FirstIn(PS_IDLE2, 42) : w.FirstIn(PS_IDLE, 42);
  EXPECT_EQ(idle, 41 + 402);
  w.RunTo(41 + 402 + 16);
  EXPECT_EQ(w.hero->state, PS_STAND);
}

}  // namespace

// The furniture of the demo stages in their real stage frames. First with a
// scripted stand-in hero that moves as the hero does on the path: the switch
// on the path is stepped on and both doors are up before the hero reaches
// them, the boss gates drop onto the path behind it, the spring throws it,
// a thrown monster breaks the bricks and opens the boxes, the platforms keep
// clear of the path and the door of world 5 opens as the hero passes. Then
// with the hero itself, steered by its pad: it collects, presses the switch,
// passes both risen doors, is shut in by the boss gates, bounces on the
// spring and rides a platform, and a thrown monster opens a gift box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/controller.h"
#include "game/actors/furniture/blocks.h"
#include "game/actors/furniture/decorations.h"
#include "game/actors/furniture/gift_box.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/furniture/platforms.h"
#include "game/actors/hero/player_state.h"
#include "game/actors/shots/throw_actor.h"
#include "game/actors/shots/throw_kind.h"
#include "tests/fixtures/demo_stage.h"
#include "tools/mkdata/routes.h"

namespace {

class FurnitureRooms : public DemoStageTest {
 protected:
  // The stage with a stand-in hero standing on the path at the start in place
  // of the hero, which leaves the players list: the furniture sees only the
  // stand-in, and the hero stands idle at the start.
  void Enter(const std::string& stage) {
    EnterStage(stage);
    context->players.clear();
    hero = new TestHero;
    hero->Init();
    hero->width = 25.0f;
    hero->height = 40.0f;
    hero->x = mkdata::kStartX;
    hero->y = mkdata::kGroundY - 1;
    context->AddActor(hero);
    context->players.push_back(hero);
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) Play();
  }
  // The hero's head and its two wall probes ahead (x + 10 at y - 16, x + 12 at
  // y - 32) meet no block.
  bool WayAheadClear() const {
    const int32_t x = static_cast<int32_t>(hero->x), y = static_cast<int32_t>(hero->y);
    return context->IsSolidAt(x + 10, y - 16) == 0 && context->IsSolidAt(x + 12, y - 32) == 0 &&
           context->IsSolidAt(x, y - 40) == 0;
  }
  // One tick of walking right at the hero's top speed, with its ground rule:
  // up out of anything solid under its feet, down to the ground below.
  void WalkRight() {
    hero->x += 4.0f;
    const int32_t x = static_cast<int32_t>(hero->x);
    auto solid = [&](int32_t y) { return context->IsSolidAt(x, y) == 2 || context->AttrAt(x, y) == 2; };
    while (solid(static_cast<int32_t>(hero->y))) hero->y -= 1.0f;
    for (int i = 0; i < 15 && !solid(static_cast<int32_t>(hero->y) + 1); ++i) hero->y += 1.0f;
    Tick();
  }
  // Moves a stand-in thrown monster into an actor for one tick.
  TestHero* ThrowAt(const C2dActor* target) {
    TestHero* thrown = new TestHero;
    thrown->Init();
    thrown->width = 32.0f;
    thrown->height = 50.0f;
    thrown->x = target->x;
    thrown->y = target->y;
    thrown->contactAnswer = EV_DAMAGE;
    thrown->contactA = 1;
    context->AddActor(thrown);
    context->AddThrow(thrown);
    Tick();
    context->RemoveThrow(thrown);
    thrown->x = -1000.0f;
    return thrown;
  }

  TestHero* hero = nullptr;
};

TEST_F(FurnitureRooms, TheMainRoutePressesTheSwitchPassesBothDoorsAndIsShutIn) {
  Enter("010201");
  ASSERT_EQ(All<CSwitch>().size(), 1u);
  ASSERT_EQ(All<CDoor>().size(), 2u);
  CSwitch* sw = All<CSwitch>()[0];
  const std::vector<CDoor*> doors = All<CDoor>();
  EXPECT_EQ(doors[0]->switchIndex, sw->switchIndex);
  EXPECT_EQ(doors[1]->switchIndex, sw->switchIndex);
  while (hero->x < mkdata::kExitX - 20) {
    ASSERT_TRUE(WayAheadClear()) << "blocked at x " << hero->x;
    WalkRight();
  }
  EXPECT_EQ(sw->state, 1);
  EXPECT_EQ(Played("sw.wav"), 1);
  EXPECT_TRUE(GameState.SwitchSet(sw->switchIndex));
  EXPECT_EQ(doors[0]->state, 2) << "both rose";
  EXPECT_EQ(doors[1]->state, 2);
  EXPECT_EQ(hero->y, mkdata::kGroundY - 1.0f);
  // The boss gates come down onto the path behind the hero.
  Tick(40);
  for (CBossBlock1* gate : All<CBossBlock1>()) {
    EXPECT_EQ(gate->state, 2);
    EXPECT_EQ(context->IsSolidAt(static_cast<int32_t>(gate->x), mkdata::kGroundY - 1), 2);
  }
  EXPECT_EQ(All<CBossBlock1>().size(), 2u);
}

TEST_F(FurnitureRooms, TheSpringThrowsTheHeroAndTheThrowBreaksTheBricks) {
  Enter("010201");
  CSpring* spring = All<CSpring>().at(0);
  hero->x = spring->x;
  hero->y = spring->y - spring->height;  // on its top
  Tick();
  EXPECT_EQ(hero->Count(EV_SPRING), 1);
  EXPECT_EQ(Played("spring.wav"), 1);
  // The bomb brick on the high ledge starts the chain of bricks beside it.
  CBombBrick* bomb = All<CBombBrick>().at(0);
  hero->x = bomb->x;
  hero->y = bomb->y - 60;
  ThrowAt(bomb);
  Tick(60);
  EXPECT_TRUE(All<CBombBrick>().empty());
  EXPECT_TRUE(All<CBrick>().empty());
  EXPECT_EQ(All<CCoin>().size(), 2u + 8u) << "two from the bricks, the path's own";
  for (CActor* block : context->blocks) EXPECT_EQ(dynamic_cast<CBrick*>(block), nullptr);
}

TEST_F(FurnitureRooms, AThrowOpensTheBoxesAndContentFiveRaisesTheAlcoveDoor) {
  Enter("010101");
  std::vector<CBox*> boxes = All<CBox>();
  ASSERT_EQ(boxes.size(), 8u);
  CBox* switchBox = nullptr;
  CBox* starBox = nullptr;
  for (CBox* box : boxes) {
    if (box->content == 5) switchBox = box;
    if (box->content == 0) starBox = box;
  }
  ASSERT_TRUE(switchBox && starBox);
  CDoor* door = All<CDoor>().at(0);
  hero->x = switchBox->x;  // near enough for the box to act
  ThrowAt(switchBox);
  EXPECT_EQ(switchBox->state, SIGN_STRUCK);
  Tick(200);
  EXPECT_EQ(door->state, 2);
  EXPECT_EQ(Played("window.wav"), 1);
  hero->x = starBox->x;
  ThrowAt(starBox);
  EXPECT_EQ(All<CItem>().size(), 10u);
  EXPECT_EQ(starBox->hits, 2);
}

TEST_F(FurnitureRooms, ThePickupsOfThePathAreMetInTime) {
  Enter("010101");
  const size_t before = hero->events.size();
  while (hero->x < mkdata::kExitX - 20) WalkRight();
  int stars = 0, fruits = 0, powers = 0, lives = 0;
  for (size_t i = before; i < hero->events.size(); ++i) {
    stars += hero->events[i].code == EV_STAR;
    fruits += hero->events[i].code == EV_FRUIT;
    powers += hero->events[i].code == EV_POWER;
    lives += hero->events[i].code == EV_ONE_UP;
  }
  EXPECT_EQ(fruits, 1);
  EXPECT_EQ(powers, 1);
  EXPECT_EQ(lives, 1);
  EXPECT_LE(stars, 1) << "the star item hops where it likes";
  EXPECT_EQ(hero->Count(EV_SKATE), 0) << "no slide on the main route";
}

TEST_F(FurnitureRooms, PlatformsMoveAndKeepClearOfThePath) {
  Enter("020101");
  std::vector<CMovetile*> tiles = All<CMovetile>();
  ASSERT_EQ(tiles.size(), 9u);
  hero->x = 2000.0f;  // out of the way
  for (CMovetile* tile : tiles) tile->OnEvent(hero, EV_STOMP, 1, 0, 0);
  std::vector<bool> moved(tiles.size(), false);
  for (int t = 0; t < 600; ++t) {
    std::vector<std::pair<float, float>> at;
    for (CMovetile* tile : tiles) at.emplace_back(tile->x, tile->y);
    Tick();
    for (size_t i = 0; i < tiles.size(); ++i)
      moved[i] = moved[i] || at[i] != std::make_pair(tiles[i]->x, tiles[i]->y);
    for (CMovetile* tile : tiles) {
      if (tile->kind == 5 || tile->kind == 6 || tile->kind == 4) continue;  // these fall or sink under a rider
      ASSERT_LT(tile->y, mkdata::kGroundY - 1 - 10.0f) << "kind " << tile->kind;
      const bool overSign = tile->x + tile->width / 2 >= mkdata::kSignX - 20 && tile->x - tile->width / 2 <= mkdata::kSignX + 20;
      if (overSign) {
        ASSERT_LE(tile->y, mkdata::kSignY - 52.0f) << "kind " << tile->kind;
      }
    }
  }
  EXPECT_EQ(std::count(moved.begin(), moved.end(), true), 9);
}

TEST_F(FurnitureRooms, TheWorldFiveDoorOpensAsTheHeroWalksThrough) {
  Enter("050101");
  CSt5door* door = All<CSt5door>().at(0);
  int opened = 0;
  int previous = door->state;
  while (hero->x < mkdata::kExitX - 20) {
    WalkRight();
    if (door->state == DOOR_OPENING && previous != DOOR_OPENING) ++opened;
    previous = door->state;
  }
  Tick(60);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Played("sp-open.wav"), 1);
  EXPECT_EQ(door->state, DOOR_CLOSED);
  EXPECT_EQ(All<CStageEffect>().size(), 4u);
}

// The same rooms with the hero: the stage frame makes it, the test steers its pad.
class FurnitureRoomsWithTheHero : public DemoStageTest {
 protected:
  // Puts the hero down in the air at (x, feet y), its hands empty.
  void PutHero(float x, float y) {
    player->x = x;
    player->y = y;
    player->vx = player->vy = 0.0f;
    player->airborne = true;
    player->SetState(PS_FALL);
  }
};

TEST_F(FurnitureRoomsWithTheHero, CollectsPressesTheSwitchPassesTheDoorsAndIsShutIn) {
  EnterStage("010201");
  CSwitch* sw = All<CSwitch>().at(0);
  const std::vector<CDoor*> doors = All<CDoor>();
  const std::vector<CBossBlock1*> gates = All<CBossBlock1>();
  ASSERT_EQ(doors.size(), 2u);
  ASSERT_EQ(gates.size(), 2u);
  int ticks = 0;
  while (player->x < 1040.0f && ticks < 600) {
    Play({PB_RIGHT});
    ++ticks;
  }
  ASSERT_GE(player->x, 1040.0f) << "stopped at x " << player->x;
  EXPECT_EQ(GameState.coinsTaken, 8) << "the path's coins";
  EXPECT_EQ(sw->state, 1);
  EXPECT_TRUE(GameState.SwitchSet(sw->switchIndex));
  EXPECT_EQ(player->hp, kPlayerStartHp) << "nothing hurt it";
  for (int i = 0; i < 40; ++i) Play();
  for (CDoor* door : doors) EXPECT_EQ(door->state, 2) << "both rose all the way";
  for (CBossBlock1* gate : gates) {
    EXPECT_EQ(gate->state, 2);
    EXPECT_EQ(context->IsSolidAt(static_cast<int32_t>(gate->x), mkdata::kGroundY - 1), 2);
  }
  // Shut in: walking back it stops at the gates.
  for (int i = 0; i < 120; ++i) Play({PB_LEFT});
  EXPECT_GT(player->x, gates.back()->x);
}

TEST_F(FurnitureRoomsWithTheHero, BouncesOnTheSpringUpToTheLedge) {
  EnterStage("010201");
  CSpring* spring = All<CSpring>().at(0);
  PutHero(spring->x - 60.0f, spring->y - 20.0f);  // on the shelf, left of the spring
  for (int i = 0; i < 20; ++i) Play();
  ASSERT_FALSE(player->airborne);
  // Onto the spring; thrown up beside the ledge, then over onto it.
  for (int i = 0; i < 40 && !(player->airborne && player->vy < 0.0f); ++i) Play({PB_RIGHT});
  EXPECT_EQ(Played("spring.wav"), 1);
  EXPECT_EQ(player->state, PS_RISE);
  float highest = player->y;
  for (int i = 0; i < 60 && player->vy < 0.0f; ++i) {
    Play(player->y < 80.0f ? std::initializer_list<int>{PB_RIGHT} : std::initializer_list<int>{});
    highest = std::min(highest, player->y);
  }
  EXPECT_LT(highest, 80.0f) << "the spring throws it above the ledge, out of a jump's reach";
  for (int i = 0; i < 60; ++i) Play(player->x < 364.0f ? std::initializer_list<int>{PB_RIGHT} : std::initializer_list<int>{});
  EXPECT_FALSE(player->airborne);
  EXPECT_EQ(static_cast<int>(player->y), 95) << "it stands on the ledge";
}

TEST_F(FurnitureRoomsWithTheHero, RidesAPlatform) {
  EnterStage("020101");
  CMovetile* tile = nullptr;
  for (CMovetile* t : All<CMovetile>())
    if (t->kind == 0) tile = t;
  ASSERT_NE(tile, nullptr);
  PutHero(tile->x, tile->y - 30.0f);
  int rode = 0;
  float offset = 0.0f;
  const float startX = tile->x;
  for (int i = 0; i < 120; ++i) {
    Play();
    if (player->onPlatform && player->platform.GetActor() == tile) {
      if (rode == 0) offset = player->x - tile->x;
      // It follows the platform's step of the tick before, standing on it.
      if (rode > 0) {
        EXPECT_NEAR(player->x - tile->x, offset, 2.0f);
        EXPECT_EQ(player->y, tile->y);
      }
      ++rode;
    }
  }
  EXPECT_GT(rode, 100);
  EXPECT_LT(tile->x, startX - 150.0f) << "carried a long way";
  EXPECT_EQ(tile->rideTimer, 5) << "stomped every tick it is ridden";
}

TEST_F(FurnitureRoomsWithTheHero, ATestThrowOpensABoxAndThePathPickupsAreCollected) {
  EnterStage("010101");
  const int32_t lives = GameState.lives;
  int ticks = 0;
  while (player->x < 900.0f && ticks < 400) {
    Play({PB_RIGHT});
    ++ticks;
  }
  EXPECT_EQ(GameState.coinsTaken, 5);
  EXPECT_EQ(GameState.lives, lives + 1) << "the extra life";
  EXPECT_GE(GameState.score, 400) << "the fruit";
  EXPECT_EQ(Played("power.wav"), 1);
  // A monster thrown at the extra-life box on the first floor.
  CBox* box = nullptr;
  for (CBox* b : All<CBox>())
    if (b->content == 4) box = b;
  ASSERT_NE(box, nullptr);
  CThrow* thrown = dynamic_cast<CThrow*>(context->CreateActor("throw"));
  ASSERT_NE(thrown, nullptr);
  thrown->Setup(box->x - 60.0f, box->y - 1.0f, 1, TK_FIRE);
  const ActorRef<CThrow> ref(thrown);
  for (int i = 0; i < 30 && box->state == SIGN_WAITING; ++i) Play();
  EXPECT_EQ(box->state, SIGN_STRUCK);
  EXPECT_EQ(Played("artbox.wav"), 1);
  EXPECT_EQ(All<C1up>().size(), 1u);
  EXPECT_TRUE(!ref || ref->state == THROW_DROPPING) << "it bounced off";
  EXPECT_EQ(box->hits, 0);
}

}  // namespace

// The stage context: coin and gem counting, the side lists of thrown monsters
// and hero shots, the grab that reaches every overlapping actor, and the block
// and overlap box tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/res/script.h"
#include "game/actors/base/game_actor.h"
#include "game/actors/base/game_context.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/actor_world.h"
#include "tests/support/test_support.h"

namespace {

// A game actor that records the events it gets; on a grab it may make a new
// overlapping actor of its own kind, as an answer that creates actors would.
class CTestListener : public CGameActor {
 public:
  CObject* CreateObject() const override { return new CTestListener; }
  // Records every code before passing it on to the base. On a grab with spawnOnGrab set, it
  // creates another listener by its registered name on the same box, so the new actor overlaps
  // whatever grabbed.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    codes.push_back(code);
    if (code == EV_GRAB && spawnOnGrab) {
      auto* made = dynamic_cast<CTestListener*>(GetContext()->CreateActor("testlistener"));
      if (made) {
        made->x = x;
        made->y = y;
        made->width = width;
        made->height = height;
      }
    }
    CGameActor::OnEvent(sender, code, a, b, c);
  }
  std::vector<int32_t> codes;
  bool spawnOnGrab = false;
};
// Registers the class under the name that CreateActor and script lines use.
const RegisterActor<CTestListener> kRegTestListener("testlistener");

class StageContext : public ::testing::Test {
 protected:
  // Resets globals and progress before building a fresh context, then hooks the context into the
  // fixture frame and makes that frame current.
  void SetUp() override {
    ResetEngineGlobals();
    ResetProgress();
    frame.context = context = new CGameContext;
    CurrentFrame = &frame;
  }
  void TearDown() override {
    // Clears the context before unhooking the frame, then resets progress so stage counters do not
    // carry into the next test.
    context->Clear();
    CurrentFrame = nullptr;
    ResetProgress();
  }
  template <class T>
  T* Add(float x, float y, float w, float h) {
    return AddActorTo<T>(context, x, y, w, h);
  }
  CFrame frame;
  CGameContext* context = nullptr;
};

TEST_F(StageContext, ScriptCountsExactCoinAndGemLinesOnEveryRun) {
  CScript script;
  script.Parse(
      "coin 10 20\n"
      "coin 30 20\n"
      "gem 50 20\n"
      "Coin 70 20\n"
      "coins 90 20\n"
      "nosuchactor 1 2\n"
      "event 100 200 1 65530\n"
      "testlistener 40 60 1\n");
  // Only lines named exactly coin or gem count; Coin, coins and the unknown name are ignored.
  // Counts add to what GameState held, so 7 plus 2 coins gives 9 and 3 plus 1 gem gives 4.
  GameState.stageCoins = 7;
  GameState.stageGems = 3;
  EXPECT_TRUE(context->RunScript(&script));
  EXPECT_EQ(GameState.stageCoins, 9);
  EXPECT_EQ(GameState.stageGems, 4);
  EXPECT_TRUE(context->RunScript(&script));
  EXPECT_EQ(GameState.stageCoins, 11);  // never reset by the script run
  EXPECT_EQ(GameState.stageGems, 5);
  // Only the registered names made actors (two coins, a gem and the listener
  // on each run), the event area added twice.
  EXPECT_EQ(context->Actors().size(), 8u);
  CTestListener* made = nullptr;
  for (CActor* actor : context->Actors())
    if (!made) made = dynamic_cast<CTestListener*>(actor);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->x, 40.0f);
  EXPECT_EQ(made->y, 60.0f);
  EXPECT_EQ(made->facing, 1);
  EXPECT_EQ(context->eventAreas.size(), 2u);
  // The event line's fourth number is kept as given in args[3].
  EXPECT_EQ(context->eventAreas.front().record.args[3], 65530);
  // A null script is accepted and reported as success.
  EXPECT_TRUE(context->RunScript(nullptr));
}

struct OverlapCase {
  const char* name;
  float ax, ay, aw, ah;
  float bx, by, bw, bh;
  bool overlap;
};

class GameOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Each case is checked both ways round, so the result must not depend on which box asks.
TEST_P(GameOverlap, OnePixelOfHorizontalSlackOnly) {
  const OverlapCase& c = GetParam();
  C2dActor a, b;
  a.x = c.ax, a.y = c.ay, a.width = c.aw, a.height = c.ah;
  b.x = c.bx, b.y = c.by, b.width = c.bw, b.height = c.bh;
  EXPECT_EQ(GameActorOverlap(a, b), c.overlap);
  EXPECT_EQ(GameActorOverlap(b, a), c.overlap);
}

// Width-10 boxes at one height overlap with centres 11 apart but not 12, and a box 10 above
// touches while one 11 above misses. Fractions are dropped first, so 0.9, 10.9 and 11.9 act as 0,
// 10 and 11. Boxes 4e9 apart, past the int32 range, must still miss.
INSTANTIATE_TEST_SUITE_P(
    Boxes, GameOverlap,
    ::testing::Values(OverlapCase{"Right11Hits", 0, 100, 10, 10, 11, 100, 10, 10, true},
                      OverlapCase{"Right12Misses", 0, 100, 10, 10, 12, 100, 10, 10, false},
                      OverlapCase{"Left11Hits", 0, 100, 10, 10, -11, 100, 10, 10, true},
                      OverlapCase{"Left12Misses", 0, 100, 10, 10, -12, 100, 10, 10, false},
                      OverlapCase{"FeetOnHeadTouch", 0, 100, 10, 10, 0, 90, 10, 10, true},
                      OverlapCase{"OnePixelGapMisses", 0, 100, 10, 10, 0, 89, 10, 10, false},
                      OverlapCase{"FractionsTruncate", 0.9f, 100.9f, 10.9f, 10.9f, 11.9f, 100, 10, 10, true},
                      OverlapCase{"FarOffDoesNotWrap", 2.0e9f, 100, 10, 10, -2.0e9f, 100, 10, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageContext, BlockEdgesLeftRightInsideTopAndBottomOutside) {
  auto* block = Add<CGameActor>(100, 200, 32, 32);  // covers x 84..116, y 169..199
  context->blocks.push_back(block);
  struct Point {
    int32_t x, y, solid;
  } points[] = {
      {84, 180, 2}, {116, 180, 2}, {83, 180, 0}, {117, 180, 0},  // sides inclusive
      {100, 168, 0}, {100, 169, 2}, {100, 199, 2}, {100, 200, 0},  // top edge and bottom row out
  };
  // Sides are inclusive: 100 minus 16 gives 84 and 100 plus 16 gives 116. Vertically only rows y -
  // 31 to y - 1 count, so the row at y itself is outside. IsSolidAt gives 2 inside a block and 0
  // outside, and BlockAt returns that block.
  for (const Point& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(context->IsSolidAt(p.x, p.y), p.solid);
    EXPECT_EQ(context->BlockAt(nullptr, p.x, p.y), p.solid ? block : nullptr);
  }
  EXPECT_EQ(context->BlockAt(block, 100, 180), nullptr);  // the asker is skipped
  auto* second = Add<CGameActor>(110, 200, 32, 32);
  context->blocks.push_back(second);
  // With two overlapping blocks, skipping the asker yields the other one.
  EXPECT_EQ(context->BlockAt(block, 100, 180), second);
  EXPECT_EQ(context->BlockAt(nullptr, 100, 180), block);  // first in list order
}

TEST_F(StageContext, GrabReachesEveryOverlappingGameActorAlsoThoseAnAnswerMakes) {
  auto* hero = Add<CTestListener>(100, 100, 25, 40);
  auto* first = Add<CTestListener>(105, 100, 20, 20);
  auto* far = Add<CTestListener>(300, 100, 20, 20);
  auto* second = Add<CTestListener>(95, 100, 20, 20);
  auto* plain = new C2dActor;  // not a game actor: skipped
  plain->x = 100, plain->y = 100, plain->width = 20, plain->height = 20;
  context->AddActor(plain);
  first->spawnOnGrab = true;
  // Sends EV_GRAB to each game actor overlapping the hero's box, except the hero itself and the
  // plain C2dActor. The actor that first creates during its answer is reached too, so the walk
  // also visits actors added while it runs; six actors remain.
  context->HitActorsInBox(hero);
  EXPECT_TRUE(hero->codes.empty());
  EXPECT_EQ(first->codes, std::vector<int32_t>{EV_GRAB});
  EXPECT_EQ(second->codes, std::vector<int32_t>{EV_GRAB});
  EXPECT_TRUE(far->codes.empty());
  ASSERT_EQ(context->Actors().size(), 6u);
  auto* made = dynamic_cast<CTestListener*>(context->Actors().back());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->codes, std::vector<int32_t>{EV_GRAB});
}

TEST_F(StageContext, SideListsFindTheFirstOverlapAndLoseDeletedActors) {
  auto* enemy = Add<CGameActor>(100, 100, 10, 10);
  auto* missed = Add<CGameActor>(200, 100, 10, 10);
  auto* thrown = Add<CGameActor>(108, 100, 10, 10);
  auto* shot = Add<CGameActor>(95, 100, 10, 10);
  context->AddThrow(missed);
  context->AddThrow(thrown);
  context->AddThrow(thrown);  // listed once
  context->AddThrow(enemy);   // the asker itself is skipped
  context->AddPlayerBullet(shot);
  // Adding thrown twice lists it once, so missed, thrown and enemy make 3. FindThrowHit skips the
  // asker and missed, which does not overlap, and returns thrown; the shot at 95 overlaps the
  // enemy at 100.
  EXPECT_EQ(context->throws.size(), 3u);
  EXPECT_EQ(context->FindThrowHit(enemy), thrown);
  EXPECT_EQ(context->FindPlayerBulletHit(enemy), shot);
  context->RemoveThrow(thrown);
  context->RemoveThrow(thrown);  // not listed: nothing
  EXPECT_EQ(context->FindThrowHit(enemy), nullptr);

  // A listed shot whose update ends it leaves the list with its deletion.
  struct CEnding : CGameActor {
    bool Update() override { return false; }
  };
  auto* ending = Add<CEnding>(100, 100, 10, 10);
  context->AddPlayerBullet(ending);
  // Removing the other shot leaves ending as the only listed bullet, so an empty list afterwards
  // shows that the deletion took it out.
  context->RemovePlayerBullet(shot);
  context->UpdateActors();
  EXPECT_TRUE(context->heroBullets.empty());
  EXPECT_EQ(context->FindPlayerBulletHit(enemy), nullptr);  // no dangling read (ASan)
}

TEST_F(StageContext, ShotsLeftAtClearAreNotListedOnTheNextVisit) {
  auto* shot = Add<CGameActor>(100, 100, 10, 10);
  auto* thrown = Add<CGameActor>(100, 100, 10, 10);
  context->AddPlayerBullet(shot);
  context->AddThrow(thrown);
  // Clear empties both side lists along with the actors, so a probe outside the context finds no
  // hit among actors that no longer exist.
  context->Clear();
  EXPECT_TRUE(context->heroBullets.empty());
  EXPECT_TRUE(context->throws.empty());
  EXPECT_TRUE(context->Actors().empty());
  CGameActor probe;
  probe.x = 100, probe.y = 100, probe.width = 10, probe.height = 10;
  EXPECT_EQ(context->FindPlayerBulletHit(&probe), nullptr);
  EXPECT_EQ(context->FindThrowHit(&probe), nullptr);
}

}  // namespace

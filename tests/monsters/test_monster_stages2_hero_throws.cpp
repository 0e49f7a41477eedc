// Stages 040101 and 050201 with the real hero on a scripted pad: every placed
// monster is made; the hero, set down beside or above its monsters, stomps
// them, grabs them with B and throws them with B (or absorbs the penguin for
// its power); in 050201 its throws end the bulldozer (twelve star items) and
// the giant on its ledge; each stage plays on to tick 3000.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/actors/furniture/pickups.h"
#include "game/actors/monsters/hazards/falling_rocks.h"
#include "game/actors/monsters/land/giant.h"
#include "game/actors/monsters/land/metal_enemies.h"
#include "game/actors/monsters/land/penguin_and_namoo.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/shots/player_bullet.h"
#include "game/actors/shots/throw_kind.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/monster_stage_hero.h"

namespace {

class MonsterStageThrows : public MonsterStageHeroTest {
 protected:
  // While it is set, the hit points of `target` after each change, and the
  // items that appeared on the ticks they changed (or it left the stage).
  struct Hits {
    std::vector<int32_t> hp;
    size_t items = 0;
  };
  template <class T>
  void Count(Hits* hits) {
    hits->hp = {All<T>().front()->hp};
    size_t items = All<CItem>().size();
    watch = [this, hits, items]() mutable {
      const std::vector<T*> left = All<T>();
      const int32_t hp = left.empty() ? 0 : left.front()->hp;
      if (hp != hits->hp.back()) {
        hits->hp.push_back(hp);
        hits->items += All<CItem>().size() - items;
      }
      items = All<CItem>().size();
    };
  }
  // Two pirates stomped, grabbed and thrown at the T from `gap` px.
  template <class T>
  Hits ThrowTwoAt(CPirate1* first, CPirate1* second, float gap) {
    Hits hits;
    Count<T>(&hits);
    for (CPirate1* pirate : {first, second}) {
      StompAndGrab(pirate, TK_PIRATE);
      if (HasFatalFailure() || All<T>().empty()) break;
      ThrowAt(All<T>().front(), TK_PIRATE, gap);
    }
    watch = nullptr;
    return hits;
  }
};

// The metal pirate, stomped and grabbed, is thrown at the namoo; the penguin,
// grabbed and held with Down, becomes the hero's power, and a star item it
// picks up pays for the penguin's attack.
TEST_F(MonsterStageThrows, Stage040101TheMetalPirateIsThrownAtTheNamooAndThePenguinGivesItsPower) {
  EnterStage("040101");
  ExpectMade({"penguin", "namoo", "mpirate", "bubble"});
  ASSERT_EQ(All<CPenguin>().size(), 1u);
  ASSERT_EQ(All<CNamoo>().size(), 1u);
  ASSERT_EQ(All<CMPirate>().size(), 1u);
  Hits namoo;
  Count<CNamoo>(&namoo);
  StompAndGrab(All<CMPirate>().front(), TK_METAL);
  ThrowAt(All<CNamoo>().front(), TK_METAL);
  EXPECT_EQ(namoo.hp, (std::vector<int32_t>{3, 2})) << "a throw costs it a hit point";
  EXPECT_EQ(namoo.items, 6u);
  EXPECT_TRUE(All<CMPirate>().empty());
  watch = nullptr;

  StompAndGrab(All<CPenguin>().front(), TK_PENGUIN);
  ASSERT_TRUE(TickUntil([&] { return player->state == PS_ABSORB; }, 5, {PB_DOWN}));
  ASSERT_TRUE(TickUntil([&] { return player->state == PS_STAND; }, 120));
  EXPECT_EQ(player->power, TK_PENGUIN);
  EXPECT_TRUE(All<CPenguin>().empty());

  // After the nearest hopping star item until one is taken.
  const int32_t coins = GameState.starCoins;
  for (int i = 0; i < 300 && GameState.starCoins == coins && !All<CItem>().empty(); ++i) {
    const CItem* nearest = All<CItem>().front();
    for (const CItem* item : All<CItem>())
      if (std::fabs(item->x - player->x) < std::fabs(nearest->x - player->x)) nearest = item;
    Tick({nearest->x > player->x ? PB_RIGHT : PB_LEFT});
  }
  ASSERT_EQ(GameState.starCoins, coins + 1);
  TickUntil([&] { return player->state == PS_STAND; }, 60);
  Tick({PB_B});
  EXPECT_EQ(player->state, PS_PENGUIN_ATTACK);
  EXPECT_EQ(GameState.starCoins, coins) << "the attack's price";
  auto shot = [&] {
    for (CPlayerBullet* b : All<CPlayerBullet>())
      if (b->kind == TK_PENGUIN) return true;
    return false;
  };
  EXPECT_TRUE(TickUntil(shot, 60)) << "the penguin's shot";
  PlayOnTo3000();
}

// The stage's pirate and four more made at the start give the hero its five
// throws: the first ends the metal double running about the path, two end
// the bulldozer there, two the giant on its ledge.
TEST_F(MonsterStageThrows, Stage050201ThrowsEndTheBulldozerWithTwelveItemsAndTheGiant) {
  EnterStage("050201");
  ExpectMade({"rock", "rock2", "rock3", "buldodger", "dsunin", "mzibbo", "pirate1", "boom", "sboom"});
  ASSERT_EQ(All<CBuldodger>().size(), 1u);
  ASSERT_EQ(All<CDSunin>().size(), 1u);
  ASSERT_EQ(All<CMZibbo>().size(), 1u);
  std::vector<CPirate1*> pirates = All<CPirate1>();
  ASSERT_EQ(pirates.size(), 1u);
  for (int i = 1; i <= 4; ++i) {
    CPirate1* pirate = dynamic_cast<CPirate1*>(context->CreateActor("pirate1"));
    ASSERT_NE(pirate, nullptr);
    pirate->Place(mkdata::kStartX + 50 * i, static_cast<int32_t>(kFeet), 0, 0, 0);
    pirates.push_back(pirate);
  }

  StompAndGrab(pirates[0], TK_PIRATE);
  CMZibbo* double_ = All<CMZibbo>().front();
  ASSERT_TRUE(TickUntil([&] { return !double_->airborne; }, 100));
  ThrowAt(double_, TK_PIRATE);
  EXPECT_TRUE(All<CMZibbo>().empty()) << "it breaks at its first hit";
  EXPECT_EQ(Played("kwang.wav"), 1);

  const Hits dozer = ThrowTwoAt<CBuldodger>(pirates[1], pirates[2], 150.0f);
  EXPECT_EQ(dozer.hp, (std::vector<int32_t>{4, 2, 0})) << "two hit points a throw";
  EXPECT_TRUE(All<CBuldodger>().empty());
  EXPECT_EQ(dozer.items, 12u);
  EXPECT_EQ(Played("kwang.wav"), 2) << "the bulldozer's end";

  // From its ledge, within the hero's jump above the path.
  const Hits giant = ThrowTwoAt<CDSunin>(pirates[3], pirates[4], 95.0f);
  EXPECT_EQ(giant.hp, (std::vector<int32_t>{3, 1, 0})) << "two hit points a throw";
  EXPECT_TRUE(All<CDSunin>().empty());
  EXPECT_EQ(Played("bomb.wav"), 1) << "the giant's end";
  PlayOnTo3000();
}

}  // namespace

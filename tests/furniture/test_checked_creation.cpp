// The furniture makes other actors by script name: star items, bullets, fruit,
// coins. A name that makes no actor, or one of another class, is skipped: no
// crash, nothing placed or set up through a wrong cast.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"
#include "game/actors/base/enemy.h"
#include "game/actors/base/part.h"
#include "game/actors/furniture/blocks.h"
#include "game/actors/furniture/gift_box.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/stage_actor_world.h"

namespace {

// Points a script name at another class (or at none) for one test.
class NameSwap {
 public:
  NameSwap(const std::string& name, const char* typeName) : name_(name) {
    NameRegistry& names = GetActorNameRegistry();
    auto it = names.find(name);
    had_ = it != names.end();
    if (had_) old_ = it->second;
    if (typeName) {
      names[name] = typeName;
    } else {
      names.erase(name);
    }
  }
  ~NameSwap() {
    NameRegistry& names = GetActorNameRegistry();
    if (had_) {
      names[name_] = old_;
    } else {
      names.erase(name_);
    }
  }
  NameSwap(const NameSwap&) = delete;
  NameSwap& operator=(const NameSwap&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

struct SwapCase {
  const char* name;
  bool toOtherClass;  // else no class at all
};

class CheckedCreation : public StageActorWorld, public ::testing::WithParamInterface<SwapCase> {
 protected:
  const char* OtherClass() const { return GetParam().toOtherClass ? typeid(CPart).name() : nullptr; }
};

TEST_P(CheckedCreation, EnemyDeathAndThrowHitSkipTheStarItems) {
  NameSwap swap("item", OtherClass());
  TestHero* hero = AddHero(900.0f, 100.0f);
  CEnemy* enemy = Make<CEnemy>("enemy", 100, 100);
  ASSERT_NE(enemy, nullptr);
  AddThrow(100.0f, 100.0f);
  enemy->OnEvent(hero, EV_KILL, 0, 0, 0);
  enemy->Update();
  EXPECT_EQ(CountOf<CItem>(), 0);
}

TEST_P(CheckedCreation, BulletsAndGasBurstsAreSkipped) {
  NameSwap swap("bullet", OtherClass());
  C2dActor owner;
  SpawnBullet(&owner, 14, 0, 0, 0, 0);
  EXPECT_EQ(CountOf<CBullet>(), 0);
}

TEST_P(CheckedCreation, TheFruitShowerSetsUpOnlyFruit) {
  NameSwap swap("fruit", GetParam().toOtherClass ? typeid(CCoin).name() : nullptr);
  AddHero(900.0f, 300.0f);
  CBox* box = Make<CBox>("box", 500, 300, 3, 0, 0);
  AddThrow(500.0f, 300.0f);
  ASSERT_TRUE(box->Update());
  EXPECT_EQ(CountOf<CFruit>(), 0);
  EXPECT_EQ(Played("artbox.wav"), 1);
  // Made as another class, they were never placed.
  for (CCoin* coin : All<CCoin>()) EXPECT_EQ(coin->x, 0.0f);
}

TEST_P(CheckedCreation, TheBrickLeavesNoCoin) {
  NameSwap swap("coin", OtherClass());
  AddHero(300.0f, 200.0f);
  CBrick* brick = Make<CBrick>("brick", 148, 300, 1);
  brick->OnEvent(nullptr, EV_BLOCK_HIT, 0, 0, 0);
  for (int i = 0; i < 12; ++i) context->UpdateActors();
  EXPECT_TRUE(context->blocks.empty());
  EXPECT_EQ(CountOf<CCoin>(), 0);
}

class GasBursts : public StageActorWorld {};

// The gas bursts, made by the gas bullet itself, are skipped the same way.
TEST_F(GasBursts, WithoutThemTheGasStillEnds) {
  CBullet* gas = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  ASSERT_NE(gas, nullptr);
  gas->Setup(14, 100.0f, 200.0f, 0.0f, 0.0f, 0);
  NameSwap swap("bullet", nullptr);
  int updates = 1;
  while (gas->Update() && updates < 200) ++updates;
  EXPECT_EQ(updates, 101);
  EXPECT_EQ(CountOf<CBullet>(), 1);
}

const SwapCase kSwaps[] = {{"NoClass", false}, {"OtherClass", true}};
INSTANTIATE_TEST_SUITE_P(Names, CheckedCreation, ::testing::ValuesIn(kSwaps),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

}  // namespace

// Stages 040101 and 050201 with the real hero on a scripted pad: every placed
// monster is made; the hero, set down beside or above its monsters, stomps
// them, grabs them with B and throws them with B; in 050201 its throws end
// the bulldozer (twelve star items) and the giant on its ledge; each stage
// plays on to tick 3000.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/controller.h"
#include "engine/res/script.h"
#include "game/actors/falling_rocks.h"
#include "game/actors/giant.h"
#include "game/actors/land_enemies1.h"
#include "game/actors/metal_enemies.h"
#include "game/actors/pickups.h"
#include "game/actors/player_state.h"
#include "game/actors/shooting_walkers.h"
#include "game/actors/throw_actor.h"
#include "game/actors/throw_kind.h"
#include "tests/demo_stage.h"
#include "tools/mkdata/routes.h"

namespace {

constexpr float kFeet = static_cast<float>(mkdata::kGroundY - 1);

class MonsterStageThrows : public DemoStageTest {
 protected:
  // One tick with these buttons down; the hero outlives the run.
  void Tick(std::initializer_list<int> buttons = {}, int n = 1) {
    for (int i = 0; i < n; ++i) {
      player->hp = std::max(player->hp, 3);
      Play(buttons);
    }
  }
  bool TickUntil(const std::function<bool()>& done, int limit, std::initializer_list<int> buttons = {}) {
    for (int i = 0; i < limit && !done(); ++i) Tick(buttons);
    return done();
  }

  // The actors of the class that a script name makes.
  int MadeOf(const std::string& name) const {
    std::unique_ptr<CActor> probe(NewActorByName(name));
    if (!probe) return -1;
    int n = 0;
    for (CActor* a : context->Actors()) n += typeid(*a) == typeid(*probe) ? 1 : 0;
    return n;
  }
  int LinesOf(const std::string& name) const {
    const CScript* script = dynamic_cast<const CScript*>(frame_->GetResOfType("script"));
    int n = 0;
    if (script)
      for (const ScriptRecord& r : script->records) n += r.command == name ? 1 : 0;
    return n;
  }
  void ExpectMade(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      ASSERT_GT(LinesOf(name), 0);
      EXPECT_EQ(MadeOf(name), LinesOf(name));
    }
  }

  // The hero stands (or holds its monster) at x on the ground at y.
  void PutHero(float x, float y, int32_t facing) {
    player->x = x;
    player->y = y;
    player->vx = player->vy = 0.0f;
    player->airborne = false;
    player->facing = player->mirrored = facing;
    player->SetState(player->holding ? PS_HOLD_STAND : PS_STAND);
  }
  // The hero falls onto the monster from just above its head.
  void DropOnto(const C2dActor* monster) {
    player->x = monster->x;
    player->y = monster->y - monster->height - 2.0f;
    player->vx = 0.0f;
    player->vy = 1.0f;
    player->airborne = true;
    player->SetState(PS_FALL);
  }
  // Stomps the monster and, once it lies stunned (the hero set down away
  // from it after the stomp, so that its bounce does not land on it again),
  // stands beside it and grabs it with B: the hero holds it as `kind`.
  void StompAndGrab(CEnemy* monster, int32_t kind) {
    const int32_t hp = monster->hp;
    DropOnto(monster);
    ASSERT_TRUE(TickUntil([&] { return monster->state == ES_HURT; }, 60)) << "stomped";
    EXPECT_EQ(monster->hp, hp - 1);
    PutHero(monster->x - 80.0f, monster->y, 1);
    ASSERT_TRUE(TickUntil([&] { return monster->state == ES_STUNNED; }, 200)) << "stunned";
    PutHero(monster->x - 16.0f, monster->y, 1);
    Tick({PB_B});
    ASSERT_EQ(monster->state, ES_HELD);
    EXPECT_EQ(player->state, PS_GRAB);
    EXPECT_EQ(player->heldKind, kind);
    ASSERT_TRUE(TickUntil([&] { return player->state == PS_HOLD_STAND; }, 30));
    Tick({}, 20);  // a press apart from the grab's
  }
  // From `gap` px left of the target, on the ground at y, B throws the held
  // monster: it flies until it hits something or lands. The items that
  // appeared on the tick the target lost hit points (or ended) are added to
  // `items`.
  template <class T>
  void ThrowAt(T* target, int32_t kind, float gap, float y, size_t* items) {
    ASSERT_TRUE(player->holding);
    PutHero(target->x - gap, y, 1);
    Tick({PB_B});
    ASSERT_EQ(player->state, PS_THROW);
    auto flying = [&] {
      for (CThrow* t : All<CThrow>())
        if (t->kind == kind && t->state == THROW_FLYING) return true;
      return false;
    };
    ASSERT_TRUE(TickUntil(flying, 30)) << "the monster flies";
    const ActorRef<T> watched(target);
    for (int i = 0; i < 200 && flying(); ++i) {
      const int32_t hp = target->hp;
      const size_t before = All<CItem>().size();
      Tick();
      if (!watched.Get() || target->hp != hp) *items += All<CItem>().size() - before;
      if (!watched.Get()) break;
    }
    EXPECT_FALSE(flying()) << "it hits or lands";
  }
  // Back and forth between the start and the exit to tick 3000, jumping now and
  // then, B tapped often.
  void PlayOnTo3000() {
    bool right = true;
    while (frame_->tickCount < 3000) {
      const int t = frame_->tickCount;
      if (player->x > mkdata::kExitX - 80) right = false;
      if (player->x < mkdata::kStartX + 40) right = true;
      const int dir = right ? PB_RIGHT : PB_LEFT;
      if (frame_->mode != SM_PLAY) {
        Tick(t % 2 ? std::initializer_list<int>{} : std::initializer_list<int>{PB_A});  // closes a hint box
      } else if (t % 45 < 8) {
        Tick({dir, PB_A});
      } else if (t % 20 < 2) {
        Tick({dir, PB_B});
      } else {
        Tick({dir});
      }
    }
    EXPECT_TRUE(fakehost::Boxes().empty());
  }
};

TEST_F(MonsterStageThrows, Stage040101ThePenguinAndTheMetalPirateAreThrownAtTheNamoo) {
  EnterStage("040101");
  ExpectMade({"penguin", "namoo", "mpirate", "bubble"});
  ASSERT_EQ(All<CPenguin>().size(), 1u);
  ASSERT_EQ(All<CNamoo>().size(), 1u);
  ASSERT_EQ(All<CMPirate>().size(), 1u);
  CNamoo* namoo = All<CNamoo>().front();
  // Each throw that hits the namoo costs it a hit point and drops six items.
  for (CEnemy* monster : {static_cast<CEnemy*>(All<CPenguin>().front()), static_cast<CEnemy*>(All<CMPirate>().front())}) {
    const int32_t kind = monster->GetThrowKind();
    SCOPED_TRACE(kind);
    StompAndGrab(monster, kind);
    const int32_t hp = namoo->hp;
    size_t items = 0;
    ThrowAt(namoo, kind, 90.0f, namoo->y, &items);
    EXPECT_EQ(namoo->hp, hp - 1);
    EXPECT_EQ(items, 6u);
    Tick({}, 30);
  }
  EXPECT_TRUE(All<CPenguin>().empty());
  EXPECT_TRUE(All<CMPirate>().empty());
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
  std::vector<CPirate1*> pirates = All<CPirate1>();
  ASSERT_EQ(pirates.size(), 1u);
  for (int i = 1; i <= 4; ++i) {
    CPirate1* pirate = dynamic_cast<CPirate1*>(context->CreateActor("pirate1"));
    ASSERT_NE(pirate, nullptr);
    pirate->Place(mkdata::kStartX + 50 * i, static_cast<int32_t>(kFeet), 0, 0, 0);
    pirates.push_back(pirate);
  }

  ASSERT_EQ(All<CMZibbo>().size(), 1u);
  StompAndGrab(pirates[0], TK_PIRATE);
  size_t items = 0;
  ThrowAt(All<CMZibbo>().front(), TK_PIRATE, 90.0f, kFeet, &items);
  EXPECT_TRUE(All<CMZibbo>().empty()) << "it breaks at its first hit";
  EXPECT_EQ(Played("kwang.wav"), 1);

  CBuldodger* dozer = All<CBuldodger>().front();
  std::vector<int32_t> dozerHp{dozer->hp};
  items = 0;
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    StompAndGrab(pirates[i], TK_PIRATE);
    ThrowAt(dozer, TK_PIRATE, 150.0f, kFeet, &items);
    dozerHp.push_back(All<CBuldodger>().empty() ? 0 : dozer->hp);
  }
  EXPECT_EQ(dozerHp, (std::vector<int32_t>{4, 2, 0})) << "two hit points a throw";
  EXPECT_TRUE(All<CBuldodger>().empty());
  EXPECT_EQ(items, 12u);
  EXPECT_EQ(Played("kwang.wav"), 2) << "the bulldozer's end";

  CDSunin* giant = All<CDSunin>().front();
  std::vector<int32_t> giantHp{giant->hp};
  for (int i = 3; i < 5; ++i) {
    SCOPED_TRACE(i);
    StompAndGrab(pirates[i], TK_PIRATE);
    size_t giantItems = 0;
    ThrowAt(giant, TK_PIRATE, 95.0f, giant->y, &giantItems);
    giantHp.push_back(All<CDSunin>().empty() ? 0 : giant->hp);
  }
  EXPECT_EQ(giantHp, (std::vector<int32_t>{3, 1, 0})) << "two hit points a throw";
  EXPECT_TRUE(All<CDSunin>().empty());
  EXPECT_EQ(Played("bomb.wav"), 1) << "the giant's end";
  PlayOnTo3000();
}

}  // namespace

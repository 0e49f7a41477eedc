// The second group's stages with the real hero on a scripted pad: every placed
// monster is made; in 010401 the hero waits for the ninja's drop-in, stomps,
// grabs and throws it; in 020301 it presses the switch by landing on it and
// the mummy and the ball end on their type-3 ground; then it plays on (back
// and forth along the path, jumping, B tapped) to tick 3000.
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
#include "game/actors/ambush_enemies.h"
#include "game/actors/blocks.h"
#include "game/actors/land_enemies1.h"
#include "game/actors/player_state.h"
#include "game/actors/switch_hazards.h"
#include "game/actors/throw_actor.h"
#include "game/actors/throw_kind.h"
#include "tests/demo_stage.h"
#include "tools/mkdata/routes.h"

namespace {

constexpr float kFeet = static_cast<float>(mkdata::kGroundY - 1);

class MonsterStagesWithTheHero : public DemoStageTest {
 protected:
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
  // Ticks with these buttons down; the hero outlives the run.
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
  // Stomps the monster, then stands beside it and grabs it with B: the hero
  // holds it as `kind`, ready for a second press.
  void StompAndGrab(CEnemy* monster, int32_t kind) {
    DropOnto(monster);
    ASSERT_TRUE(TickUntil([&] { return monster->state == ES_HURT; }, 60)) << "stomped";
    PutHero(monster->x - 16.0f, monster->y, 1);
    Tick({PB_B});
    ASSERT_EQ(monster->state, ES_HELD);
    EXPECT_EQ(player->heldKind, kind);
    EXPECT_TRUE(TickUntil([&] { return player->state == PS_HOLD_STAND; }, 30));
    Tick({}, 20);  // a press apart from the grab's
  }
  // Throws the held monster at the target from `gap` px on its left.
  void ThrowAt(const C2dActor* target, int32_t kind, float gap = 90.0f) {
    PutHero(target->x - gap, target->y, 1);
    Tick({PB_B});
    ASSERT_EQ(player->state, PS_THROW);
    auto flying = [&] {
      for (CThrow* t : All<CThrow>())
        if (t->kind == kind && t->state == THROW_FLYING) return true;
      return false;
    };
    ASSERT_TRUE(TickUntil(flying, 30)) << "the monster flies";
    EXPECT_TRUE(TickUntil([&] { return !flying(); }, 200)) << "and hits or lands";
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
      if (t % 45 < 8) {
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

TEST_F(MonsterStagesWithTheHero, Stage010401TheNinjaDropsInAndIsStompedGrabbedAndThrown) {
  EnterStage("010401");
  ExpectMade({"ninja", "spark"});

  // The ninja drops in beside a hero that waits on the path, is stomped,
  // grabbed and thrown.
  ASSERT_EQ(All<CNinja>().size(), 1u);
  CNinja* ninja = All<CNinja>().front();
  PutHero(ninja->x - 150.0f, kFeet, 1);
  ASSERT_TRUE(TickUntil([&] { return !ninja->hidden && !ninja->airborne && ninja->state == ES_IDLE; }, 600));
  StompAndGrab(ninja, TK_NINJA);
  ThrowAt(player, TK_NINJA, 0.0f);
  EXPECT_TRUE(All<CNinja>().empty());
  PlayOnTo3000();
  EXPECT_EQ(All<CSpark>().size(), 1u) << "only a fast slide ends the spark";
}

TEST_F(MonsterStagesWithTheHero, Stage020301ALandingOnTheSwitchSendsTheMummyAndTheBallToTheirEnd) {
  EnterStage("020301");
  ExpectMade({"mummy", "ironball", "switch"});
  ASSERT_EQ(All<CMummy>().size(), 2u) << "the ball is a kind of mummy";
  ASSERT_EQ(All<CSwitch>().size(), 1u);
  CSwitch* sw = All<CSwitch>()[0];
  // On the switch's ledge, walking into the switch does not press it.
  PutHero(sw->x - 60.0f, sw->y, 1);
  Tick({}, 50);
  EXPECT_EQ(All<CIronball>()[0]->y, 100.0f) << "hanging while the switch is off";
  Tick({PB_RIGHT}, 30);
  EXPECT_EQ(sw->state, 0);
  EXPECT_LT(player->x, sw->x - 30.0f) << "the switch stops a walking hero";
  // Coming down on it from a jump presses it.
  DropOnto(sw);
  ASSERT_TRUE(TickUntil([&] { return sw->state == 1; }, 100)) << "pressed by the landing";
  // Left of the mummy's ledge, both come for the hero and end on its type-3 ground.
  PutHero(600.0f, kFeet, 1);
  EXPECT_TRUE(TickUntil([&] { return All<CMummy>().empty(); }, 1500)) << "both ended on the type-3 ledge";
  EXPECT_EQ(Played("kwang.wav"), 1) << "the ball landed";
  EXPECT_EQ(Played("bomb.wav"), 1) << "the mummy's; the ball ends silently";
  PlayOnTo3000();
}

}  // namespace

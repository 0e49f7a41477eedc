// A monster demo stage with the real hero on a steered pad: counting what the
// stage's script placed, ticking with buttons down (the hero kept alive),
// setting the hero down beside or above a monster, stomping, grabbing and
// throwing it, and playing on (back and forth along the path, jumping, B
// tapped) to tick 3000.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/platform/controller.h"
#include "engine/res/script.h"
#include "game/actors/enemy.h"
#include "game/actors/player_state.h"
#include "game/actors/throw_actor.h"
#include "tests/demo_stage.h"
#include "tools/mkdata/routes.h"

class MonsterStageHeroTest : public DemoStageTest {
 protected:
  static constexpr float kFeet = static_cast<float>(mkdata::kGroundY - 1);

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
  // Ticks with these buttons down; the hero outlives the run. The watch, when
  // set, looks at the stage after every tick.
  void Tick(std::initializer_list<int> buttons = {}, int n = 1) {
    for (int i = 0; i < n; ++i) {
      player->hp = std::max(player->hp, 3);
      Play(buttons);
      if (watch) watch();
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
    player->SetState(player->holding ? PS_HOLD_FALL : PS_FALL);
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
  // A thrown monster of that kind still flying.
  bool Flying(int32_t kind) const {
    for (CThrow* t : All<CThrow>())
      if (t->kind == kind && t->state == THROW_FLYING) return true;
    return false;
  }
  // Throws the held monster at the target from `gap` px on its left.
  void ThrowAt(const C2dActor* target, int32_t kind, float gap = 90.0f) {
    PutHero(target->x - gap, target->y, 1);
    Tick({PB_B});
    ASSERT_EQ(player->state, PS_THROW);
    ASSERT_TRUE(TickUntil([&] { return Flying(kind); }, 30)) << "the monster flies";
    EXPECT_TRUE(TickUntil([&] { return !Flying(kind); }, 200)) << "and hits or lands";
  }
  // Back and forth between the start and the exit to tick 3000, jumping now and
  // then, B tapped often; it turns `slack` px earlier at both ends (a screw
  // under water carries the hero on ~100 px), and never reaches the exit.
  void PlayOnTo3000(float slack = 0.0f) {
    bool right = true;
    while (frame_->tickCount < 3000) {
      const int t = frame_->tickCount;
      if (player->x > mkdata::kExitX - 80 - slack) right = false;
      if (player->x < mkdata::kStartX + 40 + slack) right = true;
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
    EXPECT_NE(player->state, PS_STAGE_CLEAR);
    EXPECT_NE(player->state, PS_FLY_AWAY);
  }

  std::function<void()> watch;
};

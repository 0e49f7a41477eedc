// Two more of the second group's stages with the real hero on a steered pad,
// each to tick 3000 with every placed monster made. In 020201 the hero grabs
// the gas bomber and throws it at the laser gunner that its boots have worn
// down to its last hit point: the throw ends it. In 030201, under water, a
// pilot swims the hero at the sea creatures and screws into them: only the
// screw hurts them, a hit that leaves hit points knocks the creature away,
// the last one ends it; the hopping pirate above the water drowns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/2d/actor_ref.h"
#include "engine/platform/controller.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/hero/player_state.h"
#include "game/actors/monsters/land/ambushers.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/monsters/land/shooters.h"
#include "game/actors/monsters/sea/sea_creatures.h"
#include "game/actors/monsters/sea/sea_enemy.h"
#include "game/actors/shots/throw_actor.h"
#include "game/actors/shots/throw_kind.h"
#include "tests/fixtures/monster_stage_hero.h"

namespace {

bool Screwing(int32_t s) { return s >= PS_SCREW_LEFT && s <= PS_SCREW_DOWN; }

class MonsterStagesThrowAndScrew : public MonsterStageHeroTest {
 protected:
  // Stomps the monster, then sets the hero down on its ground `aside` px away,
  // facing it, before the bounce lands on it again.
  void Stomp(CEnemy* monster, float aside) {
    const int32_t hp = monster->hp;
    DropOnto(monster);
    ASSERT_TRUE(TickUntil([&] { return monster->hp < hp; }, 60)) << "stomped";
    EXPECT_EQ(monster->hp, hp - 1);
    PutHero(monster->x + aside, monster->y, aside < 0 ? 1 : 0);
  }

  // Swims the hero at the creature and screws into it until it dies: level
  // with it first, then toward it, B when it is near ahead and the last press
  // lies outside the double-press window. Every hit that leaves hit points
  // must knock it away from the hero at 8 px a tick (10/11 of it left after
  // the tick). Returns the screw hits it took.
  int ScrewToItsEnd(CSeaEnemy* creature) {
    ActorRef<CSeaEnemy> target(creature);
    int hits = 0;
    int32_t hp = target->hp;
    for (int i = 0; i < 1500 && target && target->state != SS_DIE; ++i) {
      const int32_t s = player->state;
      if (Screwing(s) || s == PS_HURT || s == PS_DIVE || target->state == SS_KNOCKED) {
        Tick();
      } else {
        const float dx = target->x - player->x;
        const float dy = target->y - player->y;
        const int toward = dx > 0.0f ? PB_RIGHT : PB_LEFT;
        const bool ahead = (dx > 0.0f) == (player->facing == 1) && (s == PS_SWIM_LEFT || s == PS_SWIM_RIGHT);
        if (dy < -10.0f) {
          Tick({PB_UP});
        } else if (dy > 10.0f) {
          Tick({PB_DOWN});
        } else if (std::abs(dx) > 80.0f || !ahead) {
          Tick({toward});
        } else if (frame_->tickCount - lastB_ > pad_.window) {
          lastB_ = frame_->tickCount;
          Tick({toward, PB_B});
          EXPECT_TRUE(Screwing(player->state)) << "B screws at tick " << frame_->tickCount;
        } else {
          Tick();
        }
      }
      if (!target || target->hp == hp) continue;
      ++hits;
      EXPECT_EQ(target->hp, hp - 1);
      hp = target->hp;
      if (hp <= 0) {
        EXPECT_EQ(target->state, SS_DIE);
        continue;
      }
      SCOPED_TRACE(hits);
      EXPECT_EQ(target->state, SS_KNOCKED);
      EXPECT_EQ(target->blink, 15);
      EXPECT_NEAR(std::hypot(target->vx, target->vy), 8.0 * 0.9090909, 0.001);
      const float awayX = target->x - player->x;
      const float awayY = target->y - player->y;
      EXPECT_GT(target->vx * awayX + target->vy * awayY, 0.0f) << "knocked away from the hero";
    }
    EXPECT_TRUE(target && target->state == SS_DIE) << "screwed to its end";
    // It sinks out of the picture; more than 500 px below the hero it stops
    // thinking and lingers there, so it need not be gone.
    const float bottom = static_cast<float>(mkdata::kStageHeightTiles * 32);
    EXPECT_TRUE(TickUntil([&] { return !target || target->y > bottom; }, 150)) << "it sinks away";
    return hits;
  }

  int lastB_ = -100;  // the tick of the pilot's last B
};

TEST_F(MonsterStagesThrowAndScrew, Stage020201TheGrabbedGasThrownAtTheWornLaserEndsIt) {
  EnterStage("020201");
  ExpectMade({"bound", "laser", "gas"});
  ASSERT_EQ(All<CGas>().size(), 1u);
  ASSERT_EQ(All<CLaser>().size(), 1u);
  ASSERT_EQ(All<CBound>().size(), 2u);
  std::map<const CBound*, bool> bounced;
  watch = [&] {
    for (CBound* b : All<CBound>()) bounced[b] = bounced[b] || b->state == ES_ATTACK;
  };

  // The gas bomber on the path, stomped and grabbed.
  StompAndGrab(All<CGas>().front(), TK_GAS);
  EXPECT_EQ(player->heldKind, TK_GAS);
  // Carried up to the laser gunner's ledge: two stomps leave it one hit point.
  CLaser* laser = All<CLaser>().front();
  Stomp(laser, -60.0f);
  Tick({}, 10);
  Stomp(laser, -60.0f);
  ASSERT_EQ(laser->hp, 1);
  ASSERT_EQ(player->holding, 1) << "the gas is still held";

  // The thrown gas takes the last one: six stars from the hit, two from the end.
  const size_t items = All<CItem>().size();
  const int endings = Played("effect1.wav");
  ThrowAt(laser, TK_GAS, 60.0f);
  EXPECT_TRUE(All<CGas>().empty()) << "the thrown gas left the stage as its throw";
  Tick();
  EXPECT_TRUE(All<CLaser>().empty()) << "the throw ended the laser gunner";
  EXPECT_EQ(All<CItem>().size() - items, 8u);
  EXPECT_EQ(Played("effect1.wav") - endings, 1);
  std::vector<CThrow*> throws = All<CThrow>();
  ASSERT_EQ(throws.size(), 1u);
  EXPECT_EQ(throws[0]->state, THROW_DROPPING) << "it bounced off the laser gunner";

  PlayOnTo3000();
  EXPECT_EQ(player->lifeLost, 0);
  EXPECT_NE(player->state, PS_DIE);
  EXPECT_EQ(bounced.size(), 2u);
  for (const auto& [bound, out] : bounced) EXPECT_TRUE(out) << "each bound jumped out at the hero and bounced";
}

TEST_F(MonsterStagesThrowAndScrew, Stage030201OnlyTheScrewHurtsTheSeaCreaturesAndThePirateDrowns) {
  EnterStage("030201");
  ExpectMade({"pirate3", "octo", "ghema", "shema", "pfish", "malmijal", "bam", "pirate2"});
  const float line = static_cast<float>(frame_->GetSettingInt("waterlevel") + 50);
  const float drowned = static_cast<float>(frame_->GetSettingInt("waterlevel") + 30);

  // Every tick: a creature loses hit points only to a screwing hero, keeps
  // under the water line unless it dies, and harms a hero it touches; the
  // hopping pirate is followed to its end.
  std::map<const CSeaEnemy*, int32_t> hps;
  int32_t heroWas = player->state;
  int harms = 0;
  int underWaterLine = 0;
  ASSERT_EQ(All<CPirate2>().size(), 1u);
  ActorRef<CPirate2> pirate(All<CPirate2>().front());
  float pirateY = pirate->y;
  int32_t pirateHp = pirate->hp;
  watch = [&] {
    for (CSeaEnemy* sea : All<CSeaEnemy>()) {
      if (hps.count(sea) && sea->hp < hps[sea]) {
        EXPECT_TRUE(Screwing(player->state) || Screwing(heroWas)) << "hurt without a screw, tick " << frame_->tickCount;
      }
      hps[sea] = sea->hp;
      if (sea->state != SS_DIE && sea->y < line) ++underWaterLine;
    }
    if (player->state == PS_HURT && heroWas != PS_HURT) ++harms;
    heroWas = player->state;
    if (pirate) {
      pirateY = pirate->y;
      pirateHp = pirate->hp;
    }
  };

  // One screw ends the sea pirate; the octopus takes three, knocked away by
  // the first two.
  Tick({}, 60);
  ASSERT_EQ(All<CPirate3>().size(), 1u);
  EXPECT_EQ(ScrewToItsEnd(All<CPirate3>().front()), 1);
  ASSERT_EQ(All<COcto>().size(), 1u);
  EXPECT_EQ(ScrewToItsEnd(All<COcto>().front()), 3);

  PlayOnTo3000(120.0f);
  EXPECT_EQ(underWaterLine, 0);
  EXPECT_GT(harms, 0) << "the creatures harm the swimming hero";
  EXPECT_EQ(player->lifeLost, 0);
  EXPECT_NE(player->state, PS_DIE);
  // The pirate hopped off its ledge into the water and drowned there: it
  // ended on its first tick below the line.
  EXPECT_FALSE(pirate);
  EXPECT_GT(pirateY, drowned);
  EXPECT_LE(pirateY, drowned + static_cast<float>(frame_->GetSettingInt("max_gravity")));
  EXPECT_EQ(pirateHp, 2) << "drowned, not beaten";
}

}  // namespace

/*
 * Drives the base enemy through its states using a test subclass whose frames are still, so each
 * animation ends at once. The tests cover stomps and stuns, touch and grab answers per state,
 * holding and release, damage and death drops, the water line, hits from thrown actors, and the
 * support and ledge probes. EnemyTest calls Init before AddActor and sets the position afterwards.
 * Heroes, shots and throws come from the StageActorWorld fixture, and PartsOf counts the effect
 * parts an enemy leaves behind. An enemy answers within OnEvent, while Update both advances the
 * state and checks contacts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/base/enemy.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/furniture/pickups.h"
#include "tests/fixtures/stage_actor_world.h"

namespace {

// An enemy that shows still frames, so every animation has ended at once; only
// getting up plays a looping animation, which ends after 50 ticks instead.
class StillEnemy : public CEnemy {
 public:
  CObject* CreateObject() const override { return new StillEnemy; }
  void Init() override {
    // Loads the shared test picture before base Init; hp is set to 2 after Init, so the stomp
    // tests always count down from 2.
    LoadActorFiles(this, "test.spr", "test.act");
    width = 32.0f;
    height = 32.0f;
    CEnemy::Init();
    hp = 2;
    SetState(ES_IDLE);
  }
  // Runs the base state change first, then picks the picture for the new state.
  void SetState(int32_t s) override {
    CEnemy::SetState(s);
    if (s == ES_RECOVER) {
      SetAction(3, 1, PM_LOOP, 0);
    } else {
      SetStillFrame(s == ES_HURT ? 1 : 0, 0);
    }
  }
};

// Shows a death of its own: it stays 100 ticks in ES_DIE before it goes.
class SlowDeathEnemy : public StillEnemy {
 public:
  CObject* CreateObject() const override { return new SlowDeathEnemy; }
  // Returning false from the 100th tick on holds ES_DIE for exactly 100 updates; every other state
  // keeps the base AI.
  bool AI(int32_t s) override {
    if (s == ES_DIE) return stateTicks < 100;
    return CEnemy::AI(s);
  }
};

class EnemyTest : public StageActorWorld {
 protected:
  template <class T = StillEnemy>
  T* AddEnemy(float x, float y) {
    // Init runs before the enemy joins the context and the position is set last, so nothing Init
    // does moves it from x and y.
    T* enemy = new T;
    enemy->Init();
    context->AddActor(enemy);
    enemy->x = x;
    enemy->y = y;
    return enemy;
  }
  // Parts of one kind's picture: effect.act, with this action and mode.
  int PartsOf(int action, int mode) const {
    // Counts every CPart in the world with this action and mode, whatever made it.
    int n = 0;
    for (CPart* p : All<CPart>()) n += p->action == action && p->mode == mode ? 1 : 0;
    return n;
  }
};

TEST_F(EnemyTest, StompedStunnedRecoversAndWalks) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(600.0f, 320.0f);
  StillEnemy* enemy = AddEnemy(200.0f, 319.0f);
  enemy->airborne = false;
  // A blinking enemy ignores the stomp, so hp and state stay as they were.
  enemy->blink = 5;
  enemy->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(enemy->hp, 2) << "no stomp while blinking";
  EXPECT_EQ(enemy->state, ES_IDLE);
  enemy->blink = 0;
  enemy->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(enemy->hp, 1);
  EXPECT_EQ(enemy->state, ES_HURT);

  // The hurt picture has ended: stun stars 50 above, then stunned.
  ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->state, ES_STUNNED);
  ASSERT_EQ(PartsOf(6, PART_LOOP_100), 1);
  const CPart* stars = All<CPart>().front();
  EXPECT_EQ(stars->x, 200.0f);
  EXPECT_EQ(stars->y, 269.0f);

  for (int i = 0; i < 200; ++i) ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->state, ES_STUNNED) << "stunned for 201 ticks";
  ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->state, ES_RECOVER);

  for (int i = 0; i < 50; ++i) ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->state, ES_RECOVER);
  ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->state, ES_IDLE) << "up after more than 50 ticks";

  for (int i = 0; i < 100; ++i) ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->state, ES_IDLE);
  ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->state, ES_WALK) << "walks at its 101st idle tick";
  EXPECT_EQ(enemy->y, 319.0f) << "stood on the floor all along";

  // With hp 1 the second stomp kills: Update returns false at once and effect1.wav has been played
  // once.
  enemy->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(enemy->state, ES_DIE);
  EXPECT_FALSE(enemy->Update());
  EXPECT_EQ(Played("effect1.wav"), 1);
}

// Rows cover the named states and state 40, which no name covers, to show the default. A touch
// hurts the hero unless the enemy is dormant, dying, held, hurt, stunned or recovering, and only
// the last three can be grabbed.
TEST_F(EnemyTest, TouchAndGrabByState) {
  struct Row {
    const char* name;
    int32_t state;
    bool hurtsOnTouch;
    bool grabbable;
  } rows[] = {
      {"Idle", ES_IDLE, true, false},          {"Walk", ES_WALK, true, false},
      {"Attack", ES_ATTACK, true, false},      {"Windup", ES_WINDUP, true, false},
      {"Recoil", ES_RECOIL, true, false},      {"Gone", ES_GONE, true, false},
      {"OwnState", 40, true, false},           {"Dormant", ES_DORMANT, false, false},
      {"Die", ES_DIE, false, false},           {"Held", ES_HELD, false, false},
      {"Hurt", ES_HURT, false, true},          {"Stunned", ES_STUNNED, false, true},
      {"Recover", ES_RECOVER, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row adds a fresh hero; players is cleared at the end of the row so heroes do not pile
    // up across rows.
    TestHero* hero = AddHero(0.0f, 0.0f);
    StillEnemy* enemy = AddEnemy(100.0f, 100.0f);
    enemy->state = row.state;
    enemy->OnEvent(hero, EV_TOUCH, 0, 0, 0);
    if (row.hurtsOnTouch) {
      ASSERT_EQ(hero->events.size(), 1u);
      EXPECT_EQ(hero->events[0].code, EV_DAMAGE);
      EXPECT_EQ(hero->events[0].a, 1);
      EXPECT_EQ(hero->events[0].sender, enemy);
    } else {
      EXPECT_TRUE(hero->events.empty());
    }
    hero->events.clear();
    const int parts = CountOf<CPart>();
    enemy->OnEvent(hero, EV_GRAB, 0, 0, 0);
    if (row.grabbable) {
      ASSERT_EQ(hero->events.size(), 1u);
      EXPECT_EQ(hero->events[0].code, EV_GRABBED);
      EXPECT_EQ(hero->events[0].a, 1) << "the base throw kind";
      EXPECT_EQ(hero->events[0].senderState, row.state) << "answered before it is held";
      EXPECT_EQ(enemy->state, ES_HELD);
    } else {
      EXPECT_TRUE(hero->events.empty());
      EXPECT_EQ(enemy->state, row.state);
    }
    // Neither answer creates parts.
    EXPECT_EQ(CountOf<CPart>(), parts);
    context->players.clear();
  }
}

TEST_F(EnemyTest, HeldEnemyFollowsTheHeroAndNeitherFallsNorMoves) {
  TestHero* hero = AddHero(0.0f, 0.0f);
  StillEnemy* enemy = AddEnemy(100.0f, 100.0f);
  enemy->state = ES_STUNNED;
  enemy->OnEvent(hero, EV_GRAB, 0, 0, 0);
  // EV_HOLD_AT carries x, y and facing in a, b and c. While held, Update keeps the enemy there
  // even with speeds set, and facing 1 also mirrors it.
  enemy->OnEvent(hero, EV_HOLD_AT, 250, 180, 1);
  enemy->vx = 3.0f;
  enemy->vy = 2.0f;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(enemy->Update());
  EXPECT_EQ(enemy->x, 250.0f);
  EXPECT_EQ(enemy->y, 180.0f);
  EXPECT_EQ(enemy->facing, 1);
  EXPECT_EQ(enemy->mirrored, 1);
  EXPECT_EQ(enemy->state, ES_HELD);
  // Release sets it walking; being consumed then ends it with no sound and no items.
  enemy->OnEvent(hero, EV_RELEASE, 0, 0, 0);
  EXPECT_EQ(enemy->state, ES_WALK);
  enemy->OnEvent(hero, EV_CONSUMED, 0, 0, 0);
  EXPECT_EQ(enemy->state, ES_GONE);
  EXPECT_FALSE(enemy->Update());
  EXPECT_EQ(Played("effect1.wav"), 0) << "gone silently";
  EXPECT_EQ(CountOf<CItem>(), 0);
}

TEST_F(EnemyTest, HeavyDamageDropsOnceAndEndsInTheSameTick) {
  TestHero* hero = AddHero(400.0f, 100.0f);
  // A shot that answers the contact with 5 points of damage.
  TestHero* shot = AddShot(100.0f, 100.0f);
  shot->contactAnswer = EV_DAMAGE;
  shot->contactA = 5;
  // ActorRef is checked instead of the raw pointer because the enemy is deleted during
  // UpdateActors.
  const ActorRef<StillEnemy> enemy(AddEnemy(100.0f, 100.0f));
  // In one context tick the enemy finds the shot, takes 5 damage from its answer and dies, leaving
  // one PART_ONCE_B part and two items.
  context->UpdateActors();
  EXPECT_FALSE(enemy) << "gone in the tick of the hit";
  EXPECT_EQ(shot->Count(EV_CONTACT), 1);
  EXPECT_EQ(Played("effect1.wav"), 1);
  EXPECT_EQ(PartsOf(1, PART_ONCE_B), 1);
  EXPECT_EQ(CountOf<CItem>(), 2);
  // Taken off the shot list so it hits nothing in the rest of the test.
  context->RemovePlayerBullet(shot);

  StillEnemy* other = AddEnemy(300.7f, 90.9f);
  // hp 2 minus 5 gives -3 and the state turns to ES_DIE. A kill and one more point then bring it
  // to -4 without a second death drop.
  other->OnEvent(hero, EV_DAMAGE, 5, 0, 0);
  EXPECT_EQ(other->hp, -3) << "hit points are not clamped";
  EXPECT_EQ(other->state, ES_DIE);
  other->OnEvent(hero, EV_KILL, 0, 0, 0);
  other->OnEvent(hero, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(other->hp, -4);
  EXPECT_EQ(PartsOf(1, PART_ONCE_B), 2) << "dying again drops nothing more";
  std::vector<CItem*> items = All<CItem>();
  ASSERT_EQ(items.size(), 4u);
  // The first two items belong to the first enemy. The rest lie at the second enemy's position
  // truncated to whole pixels, 300.7 to 300 and 90.9 to 90, with facing 0.
  items.erase(items.begin(), items.begin() + 2);
  for (CItem* item : items) {
    EXPECT_EQ(item->x, 300.0f);
    EXPECT_EQ(item->y, 90.0f);
    EXPECT_EQ(item->facing, 0);
  }
}

TEST_F(EnemyTest, WaterLineThirtyBelowTheLevel) {
  struct Row {
    const char* name;
    float y;
    int32_t state;
    bool dies;
  } rows[] = {
      {"ThirtyBelowLives", 1030.0f, ES_IDLE, false},
      {"ThirtyOneBelowDies", 1031.0f, ES_IDLE, true},
      {"HeldLives", 1031.0f, ES_HELD, false},
  };
  for (const Row& row : rows) {
    StillEnemy* enemy = AddEnemy(100.0f, row.y);
    enemy->state = row.state;
    EXPECT_EQ(enemy->Update(), !row.dies) << row.name;
  }
  EXPECT_EQ(Played("effect1.wav"), 1);
}

TEST_F(EnemyTest, OwnDeathBelowTheWaterDropsOnce) {
  // Starts far below the water line, but its own ES_DIE AI keeps it for 100 updates, and it still
  // drops only once: one part and two items.
  SlowDeathEnemy* enemy = AddEnemy<SlowDeathEnemy>(100.0f, 1100.0f);
  int updates = 0;
  while (enemy->Update() && updates < 1000) ++updates;
  EXPECT_EQ(updates, 100);
  EXPECT_EQ(PartsOf(1, PART_ONCE_B), 1);
  EXPECT_EQ(CountOf<CItem>(), 2);
}

TEST_F(EnemyTest, ThrowHitDropsSixItemsBeforeTheContact) {
  AddHero(900.0f, 100.0f);
  TestHero* thrown = AddThrow(110.7f, 100.0f);
  StillEnemy* enemy = AddEnemy(100.9f, 99.6f);
  int itemsAtContact = -1;
  // Records how many items exist when the thrown actor gets the contact, which shows the drop
  // comes first.
  thrown->onEvent = [&](const TestHero::Event& e) {
    if (e.code == EV_CONTACT) itemsAtContact = CountOf<CItem>();
  };
  ASSERT_TRUE(enemy->Update());
  // Six items lie at the enemy's truncated position (100.9 to 100, 99.6 to 99).
  EXPECT_EQ(itemsAtContact, 6);
  ASSERT_EQ(thrown->events.size(), 1u);
  EXPECT_EQ(thrown->events[0].sender, enemy);
  for (CItem* item : All<CItem>()) {
    EXPECT_EQ(item->x, 100.0f);
    EXPECT_EQ(item->y, 99.0f);
    EXPECT_EQ(item->facing, 0);
  }
  // Every tick of the overlap, dying or not.
  enemy->state = ES_DIE;
  enemy->Update();
  // The second contact drops six more, making 12.
  EXPECT_EQ(thrown->Count(EV_CONTACT), 2);
  EXPECT_EQ(CountOf<CItem>(), 12);
  // Out of the list, it is no weapon any more.
  context->RemoveThrow(thrown);
  enemy->state = ES_IDLE;
  enemy->Update();
  EXPECT_EQ(thrown->Count(EV_CONTACT), 2);
}

TEST_F(EnemyTest, SupportAndLedges) {
  // The four floors lay different map types on four groups of five columns. The rows step x by
  // 160, one row per group, and the last row lies right of column 19 where there is no floor.
  Floor(0, 4, 10, 1);
  Floor(5, 9, 10, 3);
  Floor(10, 14, 10, 2);
  Floor(15, 19, 10, 4);
  StillEnemy* enemy = AddEnemy(0.0f, 320.0f);
  struct Row {
    float x;
    bool supported;
  } rows[] = {{16.0f, true}, {176.0f, false}, {336.0f, true}, {496.0f, false}, {656.0f, false}};
  for (const Row& row : rows) {
    enemy->x = row.x;
    EXPECT_EQ(enemy->IsSupportedAt(0), row.supported) << row.x;
  }
  // A block actor holds it whatever the map says.
  TestHero* block = AddActorAt(176.0f, 330.0f, 32.0f, 32.0f);
  context->blocks.push_back(block);
  enemy->x = 176.0f;
  EXPECT_TRUE(enemy->IsSupportedAt(0));
  enemy->x = 656.0f;
  EXPECT_FALSE(enemy->IsSupportedAt(0));
  // Ground ahead at 20 or 40 pixels below is no ledge; map type 3 counts.
  enemy->y = 300.0f;
  enemy->x = 100.0f;
  enemy->facing = 0;
  EXPECT_FALSE(LedgeAhead(enemy));
  enemy->x = 650.0f;
  enemy->facing = 1;
  EXPECT_TRUE(LedgeAhead(enemy)) << "nothing solid right of column 19";
  enemy->y = 285.0f;  // 20 below is air, 40 below is ground
  enemy->x = 100.0f;
  EXPECT_FALSE(LedgeAhead(enemy));
  enemy->y = 270.0f;  // both probes in the air
  EXPECT_TRUE(LedgeAhead(enemy));
}

TEST_F(EnemyTest, StompedByTheHeroInsideItsOwnUpdate) {
  TestHero* hero = AddHero(100.0f, 100.0f);
  hero->contactAnswer = EV_STOMP;
  StillEnemy* enemy = AddEnemy(110.0f, 100.0f);
  // The enemy's own update sends EV_CONTACT to the hero, whose EV_STOMP answer takes 1 hp. Because
  // the hurt frame is still, the enemy is already stunned when UpdateActors returns.
  context->UpdateActors();
  EXPECT_EQ(enemy->hp, 1);
  EXPECT_EQ(enemy->state, ES_STUNNED) << "hurt picture ended within the same update";
  ASSERT_EQ(hero->Count(EV_CONTACT), 1);
  // This damage brings hp to 0 and starts dying, and a dying enemy sends no contact on its next
  // Update.
  enemy->OnEvent(hero, EV_DAMAGE, 1, 0, 0);
  hero->events.clear();
  enemy->Update();
  EXPECT_EQ(hero->Count(EV_CONTACT), 0) << "no contact while dying";
}

}  // namespace

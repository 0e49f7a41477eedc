// The bomb enemies tick by tick: waiting unseen and untouchable, the arrival
// under the ship, the primed walk and its explosion on the hero, the jump of
// the large bomb, and the way back to the spawn point after each end.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/actors/base/part.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/monsters/land/bomb_enemies.h"
#include "tests/fixtures/monster_world.h"
#include "tests/support/seed_search.h"

namespace {

class BombEnemies : public MonsterWorld {
 protected:
  // Placed at the feet line, the bombs' box sits on the floor laid from row 10, so a test can
  // begin without a fall.
  static constexpr float kFeet = 319.0f;  // standing on the floor from row 10

  // A bomb made by its script line at (x, kFeet): the spawn point.
  CEnemy* Bomb(const char* name, int32_t x, int32_t facing = 0) {
    // The spawn point is where the script line places the bomb. Later tests expect a bomb to
    // return exactly here after an explosion, a death or being consumed.
    CEnemy* bomb = Make<CEnemy>(name, x, static_cast<int32_t>(kFeet), facing);
    // Marked as standing so that floor tests do not start with a fall.
    if (bomb) bomb->airborne = false;
    return bomb;
  }
  // Counts parts that match both action and mode. Stages are not reset between rows, so tests
  // compare this count before and after an update rather than reading it directly.
  int PartsOf(int action, int mode) const {
    int n = 0;
    for (CPart* p : All<CPart>()) n += p->action == action && p->mode == mode ? 1 : 0;
    return n;
  }
};

TEST_F(BombEnemies, BoomWaitsUnseenArrivesAndShowsOnUpdate203) {
  Floor(0, kCols - 1, 10);
  // The hero is 250 px away, inside the 300 px waking range, so the bomb wakes after its dormant
  // wait.
  AddHero(650.0f, kFeet);  // 250 px away
  CEnemy* boom = Bomb("boom", 400);
  // A waiting bomb has no box, which keeps it untouchable.
  EXPECT_EQ(boom->width, 0.0f);
  for (int update = 1; update <= 203; ++update) {
    ASSERT_TRUE(boom->Update());
    if (update == 101) {
      EXPECT_EQ(boom->state, ES_DORMANT);
    }
    if (update == 102) {
      // The arrival begins on update 102, after 101 dormant ticks, with evileye.wav and a ship
      // part at the bomb's x and 50 px below its feet.
      EXPECT_EQ(boom->state, BS_ARRIVAL) << "after more than 100 dormant ticks";
      EXPECT_EQ(Played("evileye.wav"), 1);
      ASSERT_EQ(PartsOf(8, PART_BOMB_SHIP), 1);
      const CPart* ship = All<CPart>().front();
      EXPECT_EQ(ship->x, 400.0f);
      EXPECT_EQ(ship->y, kFeet + 50.0f);
    }
    if (update < 203) {
      EXPECT_EQ(boom->hidden, 1) << update;
    }
  }
  // The bomb stays hidden until update 203, which shows it idle with a 50 by 50 box at its spawn
  // x.
  EXPECT_EQ(boom->hidden, 0);
  EXPECT_EQ(boom->state, ES_IDLE);
  EXPECT_EQ(boom->width, 50.0f);
  EXPECT_EQ(boom->height, 50.0f);
  EXPECT_EQ(boom->x, 400.0f);
  // The whole arrival is driven by ticks alone and takes no random draw.
  EXPECT_EQ(Draws(), 0);
}

TEST_F(BombEnemies, WaitingBombsCannotBeTouchedStompedGrabbedOrHit) {
  for (const char* name : {"boom", "sboom"}) {
    SCOPED_TRACE(name);
    TestHero* hero = AddHero(300.0f, 200.0f);
    // The hero would answer a contact with a stomp, and a thrown monster and a shot overlap the
    // bomb. Any touch therefore leaves an event on one of them.
    hero->contactAnswer = EV_STOMP;
    TestHero* thrown = AddThrow(300.0f, 200.0f);
    TestHero* shot = AddShot(300.0f, 200.0f);
    CEnemy* bomb = Make<CEnemy>(name, 300, 200);
    // No floor: a waiting bomb stays where it was placed.
    for (int update = 0; update < 150; ++update) {
      ASSERT_TRUE(bomb->Update());
      // A grab sent on every tick must be ignored as well.
      bomb->OnEvent(hero, EV_GRAB, 0, 0, 0);
    }
    // After 150 updates the bomb has left its dormant wait for the arrival, yet it still cannot be
    // touched.
    EXPECT_EQ(bomb->state, BS_ARRIVAL);
    EXPECT_TRUE(hero->events.empty());
    EXPECT_TRUE(thrown->events.empty());
    EXPECT_TRUE(shot->events.empty());
    EXPECT_EQ(CountOf<CItem>(), 0);
    EXPECT_EQ(bomb->y, 200.0f);
    EXPECT_EQ(bomb->x, 300.0f);
    // Removes this row's hero, throw and shot. Otherwise the next bomb would meet them too, since
    // the stage is not reset.
    context->players.clear();
    context->RemoveThrow(thrown);
    context->RemovePlayerBullet(shot);
  }
}

TEST_F(BombEnemies, DormantUntilTheHeroIsWithin300) {
  struct Row {
    const char* name;
    float heroX;
    bool arrives;
  } rows[] = {{"At299", 699.0f, true}, {"At300", 700.0f, false}, {"At501", 901.0f, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, kCols - 1, 10);
    AddHero(row.heroX, kFeet);
    CEnemy* boom = Bomb("boom", 400);
    // 250 updates are more than the 203 that an arrival takes to reach idle.
    ASSERT_TRUE(Run(boom, 250));
    EXPECT_EQ(boom->state, row.arrives ? ES_IDLE : ES_DORMANT);
    context->players.clear();
  }
  // No row draws, whether the bomb arrives or keeps waiting.
  EXPECT_EQ(Draws(), 0);
}

TEST_F(BombEnemies, LargeBombArrivesWithThreeHitPoints) {
  AddHero(500.0f, 100.0f);
  CEnemy* sboom = Make<CEnemy>("sboom", 400, 100);
  // The spawned large bomb has 10 hit points. Its first dormant update sets them to 3, and they
  // are set again on every dormant tick.
  EXPECT_EQ(sboom->hp, 10);
  ASSERT_TRUE(sboom->Update());
  EXPECT_EQ(sboom->hp, 3);
  sboom->hp = 1;
  ASSERT_TRUE(sboom->Update());
  EXPECT_EQ(sboom->hp, 3) << "set on every dormant tick";
}

TEST_F(BombEnemies, WalkingBombDrawsOnlyInRange) {
  struct Row {
    const char* name;
    float heroX;
    int draws;
  } rows[] = {{"At500", 900.0f, 10}, {"At501", 901.0f, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, kCols - 1, 10);
    AddHero(row.heroX, kFeet);
    CEnemy* boom = Bomb("boom", 400);
    boom->SetState(ES_WALK);
    // Each of the ten draws avoids r % 300 == 100, the value the large-bomb test uses to end a
    // walk. The bomb therefore keeps walking.
    SeedSoThat(std::vector<std::function<bool(int)>>(10, [](int r) { return r % 300 != 100; }));
    Draws();
    // One attack draw a tick; no pause draw before 200 ticks.
    ASSERT_TRUE(Run(boom, 10));
    EXPECT_EQ(Draws(), row.draws);
    EXPECT_EQ(boom->state, ES_WALK);
    context->players.clear();
  }
}

TEST_F(BombEnemies, TouchCostsOneWalkingAndTwoPrimedThenTheBombWaitsAtItsSpawn) {
  struct Row {
    const char* name;
    const char* bomb;
    int32_t state;
    int32_t damage;
    bool explodes;
    int breakSounds;
  } rows[] = {
      {"BoomWalking", "boom", ES_WALK, 1, false, 0},   {"BoomPrimed", "boom", BS_PRIMED, 2, true, 1},
      {"SBoomWalking", "sboom", ES_WALK, 1, false, 0}, {"SBoomPrimed", "sboom", BS_PRIMED, 2, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, kCols - 1, 10);
    TestHero* hero = AddHero(500.0f, kFeet);
    hero->contactAnswer = EV_TOUCH;
    CEnemy* bomb = Bomb(row.bomb, 400);
    // Forced straight into a visible, sized state on top of the hero at x 500. This skips the
    // arrival while the spawn point stays at 400.
    bomb->x = 500.0f;
    bomb->width = bomb->height = 50.0f;
    bomb->hidden = 0;
    bomb->state = row.state;
    // These baselines are needed because explosion parts and sounds from earlier rows stay on the
    // stage.
    const int explosions = PartsOf(1, PART_ONCE_B);
    const int breaks = Played("break1.wav");
    // The one draw this update takes is kept away from r % 300 == 100, so a walking bomb stays
    // walking.
    SeedSoThat({[](int r) { return r % 300 != 100; }});
    ASSERT_TRUE(bomb->Update());
    ASSERT_EQ(hero->Count(EV_DAMAGE), 1);
    EXPECT_EQ(hero->events.back().a, row.damage);
    EXPECT_EQ(PartsOf(1, PART_ONCE_B) - explosions, row.explodes ? 1 : 0);
    EXPECT_EQ(Played("break1.wav") - breaks, row.breakSounds);
    if (row.explodes) {
      // A primed bomb that explodes is already back at its spawn point (400, kFeet) in the same
      // update: hidden, with no box, and dormant.
      EXPECT_EQ(bomb->state, ES_DORMANT) << "back in the same tick";
      EXPECT_EQ(bomb->x, 400.0f);
      EXPECT_EQ(bomb->y, kFeet);
      EXPECT_EQ(bomb->hidden, 1);
      EXPECT_EQ(bomb->width, 0.0f);
    } else {
      EXPECT_EQ(bomb->state, ES_WALK);
    }
    context->players.clear();
  }
}

// Exploded on the hero, the bomb is gone for the rest of the tick: a thrown
// monster and a shot that overlap it on the same tick neither hit it nor get
// items out of it, and it waits at its spawn as after any explosion.
TEST_F(BombEnemies, BombExplodedOnTheHeroIsNotHitLaterInTheSameTick) {
  for (const char* name : {"boom", "sboom"}) {
    SCOPED_TRACE(name);
    Floor(0, kCols - 1, 10);
    TestHero* hero = AddHero(500.0f, kFeet);
    hero->contactAnswer = EV_TOUCH;
    TestHero* thrown = AddThrow(500.0f, kFeet);
    // Both would answer a contact with 1 damage. If the exploded bomb were still touchable, they
    // would record events or knock items out of it.
    thrown->contactAnswer = EV_DAMAGE;
    thrown->contactA = 1;
    TestHero* shot = AddShot(500.0f, kFeet);
    shot->contactAnswer = EV_DAMAGE;
    shot->contactA = 1;
    CEnemy* bomb = Bomb(name, 400);
    bomb->x = 500.0f;
    bomb->width = bomb->height = 50.0f;
    bomb->hidden = 0;
    bomb->state = BS_PRIMED;
    ASSERT_TRUE(bomb->Update());
    // The hero receives exactly a contact and then 2 points of damage, the primed bomb's price.
    ASSERT_EQ(hero->Codes(), std::vector<int32_t>({EV_CONTACT, EV_DAMAGE}));
    EXPECT_EQ(hero->events.back().a, 2);
    EXPECT_TRUE(thrown->events.empty());
    EXPECT_TRUE(shot->events.empty());
    EXPECT_EQ(CountOf<CItem>(), 0);
    EXPECT_EQ(bomb->state, ES_DORMANT);
    EXPECT_EQ(bomb->x, 400.0f);
    EXPECT_EQ(bomb->y, kFeet);
    EXPECT_EQ(bomb->hidden, 1);
    // The next tick leaves it dormant and hidden like any exploded bomb.
    ASSERT_TRUE(bomb->Update());
    EXPECT_EQ(bomb->state, ES_DORMANT);
    EXPECT_EQ(bomb->hidden, 1);
    context->players.clear();
    context->RemoveThrow(thrown);
    context->RemovePlayerBullet(shot);
  }
}

TEST_F(BombEnemies, KilledBombHidesFor401TicksThenWaitsAtItsSpawn) {
  Floor(0, kCols - 1, 10);
  AddHero(700.0f, kFeet);
  CEnemy* boom = Bomb("boom", 400);
  // A walking bomb forced visible at x 500, where the throw below overlaps it.
  boom->x = 500.0f;
  boom->width = boom->height = 50.0f;
  boom->state = ES_WALK;
  TestHero* thrown = AddThrow(500.0f, kFeet);
  thrown->contactAnswer = EV_DAMAGE;
  // A thrown monster that answers with 2 damage kills the walking bomb in one update. It knocks
  // out six items but leaves no explosion part.
  thrown->contactA = 2;
  ASSERT_TRUE(boom->Update());
  EXPECT_EQ(boom->state, ES_DIE);
  EXPECT_EQ(boom->hidden, 1);
  EXPECT_EQ(CountOf<CItem>(), 6) << "the throw's six, none of a death";
  EXPECT_EQ(PartsOf(1, PART_ONCE_B), 0);
  thrown->contactAnswer = -1;
  // Updates 2 to 401 keep the bomb dead and hidden, so it spends 401 ticks dead counting the
  // killing one.
  for (int update = 2; update <= 401; ++update) {
    ASSERT_TRUE(boom->Update());
    ASSERT_EQ(boom->state, ES_DIE) << update;
    ASSERT_EQ(boom->hidden, 1) << update;
    // The throw stays for update 2 only. That gives its second contact with the dead bomb and six
    // more items, as the count after the loop expects.
    if (update == 2) context->RemoveThrow(thrown);
  }
  EXPECT_EQ(CountOf<CItem>(), 12) << "a thrown monster passing a dead bomb still drops six";
  EXPECT_EQ(thrown->Count(EV_CONTACT), 2);
  // Update 402 returns the bomb to dormant at its spawn x of 400, without the removal sound of the
  // generic death.
  ASSERT_TRUE(boom->Update());
  EXPECT_EQ(boom->state, ES_DORMANT);
  EXPECT_EQ(boom->x, 400.0f);
  EXPECT_EQ(Played("effect1.wav"), 0) << "never removed";
}

TEST_F(BombEnemies, AbsorbedBombComesBackAndArrivesAgain) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(500.0f, kFeet);
  CEnemy* boom = Bomb("boom", 400);
  // Stunned, so that the hero's grab is accepted.
  boom->state = ES_STUNNED;
  boom->OnEvent(hero, EV_GRAB, 0, 0, 0);
  ASSERT_EQ(hero->Codes(), std::vector<int32_t>{EV_GRABBED});
  EXPECT_EQ(hero->events[0].a, 2);
  // The hold position reaches the bomb's x on its next update.
  boom->OnEvent(hero, EV_HOLD_AT, 480, 300, 1);
  ASSERT_TRUE(boom->Update());
  EXPECT_EQ(boom->x, 480.0f);
  // Once consumed, the next update sends it back dormant to its spawn point.
  boom->OnEvent(hero, EV_CONSUMED, 0, 0, 0);
  ASSERT_TRUE(boom->Update());
  EXPECT_EQ(boom->state, ES_DORMANT);
  EXPECT_EQ(boom->x, 400.0f);
  EXPECT_EQ(boom->y, kFeet);
  // After 101 dormant updates it arrives again with evileye.wav, and the arrival leaves it with 2
  // hit points.
  ASSERT_TRUE(Run(boom, 101));
  EXPECT_EQ(boom->state, BS_ARRIVAL);
  EXPECT_EQ(Played("evileye.wav"), 1);
  EXPECT_EQ(boom->hp, 2);
}

TEST_F(BombEnemies, PrimedBombTurnsWithASkid) {
  struct Row {
    const char* name;
    int sounds;
  } rows[] = {{"boom", 1}, {"sboom", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, kCols - 1, 10);
    AddHero(300.0f, kFeet);
    // Primed and facing right at 400, with the hero 100 px behind it on the left.
    CEnemy* bomb = Bomb(row.name, 400, 1);
    bomb->state = BS_PRIMED;
    bomb->stateTicks = 100;
    bomb->mirrored = 1;
    const int sounds = Played("st-34.wav");
    ASSERT_TRUE(bomb->Update());
    EXPECT_EQ(bomb->state, BS_PRIMED);
    // The first update still walks right, 3 px to 403. The second finds the hero 103 px behind, so
    // it turns while moving on to 406.
    EXPECT_EQ(bomb->x, 403.0f);
    ASSERT_TRUE(bomb->Update());
    EXPECT_EQ(bomb->state, BS_PRIMED_TURN) << "the hero is 103 px behind";
    EXPECT_EQ(bomb->facing, 0);
    EXPECT_EQ(bomb->mirrored, 1) << "the picture still faces the old way";
    EXPECT_EQ(bomb->x, 406.0f);
    EXPECT_EQ(Played("st-34.wav") - sounds, row.sounds);
    // It skids on at 1.5 for the 4 frames of 2 ticks, then walks at the hero.
    ASSERT_TRUE(Run(bomb, 7));
    EXPECT_EQ(bomb->x, 416.5f);
    EXPECT_EQ(bomb->state, BS_PRIMED_TURN);
    // The 8th update ends the turn and flips the picture. The next one walks left 1.5 px to 415.
    ASSERT_TRUE(Run(bomb, 1));
    EXPECT_EQ(bomb->state, BS_PRIMED);
    EXPECT_EQ(bomb->mirrored, 0) << "face 100 turns the picture with it";
    ASSERT_TRUE(Run(bomb, 1));
    EXPECT_EQ(bomb->x, 415.0f);
    context->players.clear();
  }
}

TEST_F(BombEnemies, LargeBombJumpsTwiceInThreeAndDives) {
  struct Row {
    const char* name;
    bool (*second)(int);
    int32_t next;
  } rows[] = {
      {"Jump", [](int r) { return r % 3 != 0; }, CSBoom::kJumpWindUp},
      {"Attack", [](int r) { return r % 3 == 0; }, ES_ATTACK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, kCols - 1, 10);
    AddHero(550.0f, kFeet);
    CEnemy* sboom = Bomb("sboom", 400);
    sboom->SetState(ES_WALK);  // faces the hero: right
    sboom->width = sboom->height = 50.0f;
    SeedSoThat({[](int r) { return r % 300 == 100; }, row.second});
    Draws();
    ASSERT_TRUE(sboom->Update());
    // Both draws are taken in this single update.
    EXPECT_EQ(Draws(), 2);
    EXPECT_EQ(sboom->state, row.next);
    if (row.next != CSBoom::kJumpWindUp) {
      context->players.clear();
      continue;
    }
    // Wind-up: 4 frames of 3 ticks, ended by the 12th animation tick.
    ASSERT_TRUE(Run(sboom, 12));
    EXPECT_EQ(sboom->state, CSBoom::kRise);
    int rising = 0;
    while (sboom->state == CSBoom::kRise && rising < 100) {
      const float y = sboom->y;
      ASSERT_TRUE(sboom->Update());
      EXPECT_EQ(sboom->y, y - 4.0f);
      ++rising;
    }
    // 41 rising ticks at 4 px lift it 164 px before the dive begins.
    EXPECT_EQ(rising, 41);
    ASSERT_EQ(sboom->state, CSBoom::kDive);
    int diving = 0;
    while (sboom->state == CSBoom::kDive && diving < 100) {
      const float x = sboom->x;
      ASSERT_TRUE(sboom->Update());
      // The tick that finds it landed stops it.
      EXPECT_EQ(sboom->x, sboom->state == CSBoom::kDive ? x + 6.0f : x);
      ++diving;
    }
    EXPECT_EQ(sboom->state, CSBoom::kLanding);
    EXPECT_EQ(sboom->vx, 0.0f);
    EXPECT_NEAR(sboom->y, kFeet, 1.0f) << "back on the floor";
    EXPECT_EQ(diving, 29) << "164 px down at 6 a tick, then the tick that finds it landed";
    // 12 landing updates bring it back to idle.
    ASSERT_TRUE(Run(sboom, 12));
    EXPECT_EQ(sboom->state, ES_IDLE);
    context->players.clear();
  }
}

TEST_F(BombEnemies, LargeBombStopsAtLedgesTheSmallOneWalksOff) {
  struct Row {
    const char* name;
    bool stops;
  } rows[] = {{"boom", false}, {"sboom", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Floor(0, 9, 10);  // ends at x 320
    AddHero(200.0f, kFeet);
    // Walking right from 300 toward a floor edge at 320. The small bomb steps 1.2 px to 301.2,
    // while the large one halts where it is and idles.
    CEnemy* bomb = Bomb(row.name, 300, 1);
    bomb->state = ES_WALK;
    SeedSoThat({[](int r) { return r % 300 != 100; }});
    ASSERT_TRUE(bomb->Update());
    EXPECT_EQ(bomb->state, row.stops ? ES_IDLE : ES_WALK);
    EXPECT_EQ(bomb->x, row.stops ? 300.0f : 301.2f);
    context->players.clear();
  }
}

TEST_F(BombEnemies, OnlyTheSmallBombDrowns) {
  struct Row {
    const char* name;
    bool drowns;
  } rows[] = {{"boom", true}, {"sboom", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // At y 1031 with no floor, the small bomb dies on its first walking update while the large one
    // does not.
    AddHero(400.0f, 1031.0f);
    CEnemy* bomb = Make<CEnemy>(row.name, 400, 1031);
    bomb->state = ES_WALK;
    SeedSoThat({[](int r) { return r % 300 != 100; }});
    ASSERT_TRUE(bomb->Update());
    EXPECT_EQ(bomb->state == ES_DIE, row.drowns);
    context->players.clear();
  }
  // No row drops an item, drowned or not.
  EXPECT_EQ(CountOf<CItem>(), 0) << "a bomb dies without items";
}

}  // namespace

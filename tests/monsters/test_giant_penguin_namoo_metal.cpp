/*
 * Tests the shooting monsters: the giant, the penguin, the namoo, the metal pirate and the metal
 * double. Bullets counts bullets of one kind on the stage, and UpdatesIn runs an actor until it
 * leaves a given state. Together they let a test check how many shots a phase fires and how many
 * ticks it lasts. Each test places a monster near a test hero, often forces a state with SetState,
 * and steps Update, checking sounds, bullets, events and items.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/actors/base/part.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/monsters/land/giant.h"
#include "game/actors/monsters/land/metal_enemies.h"
#include "game/actors/monsters/land/penguin_and_namoo.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/monster_world.h"

namespace {

class ShooterTest : public MonsterWorld {
 protected:
  // Counts every bullet of this kind on the stage, including bullets fired in earlier phases of
  // the same test.
  int Bullets(int32_t kind) const {
    int n = 0;
    for (CBullet* b : All<CBullet>()) n += b->kind == kind ? 1 : 0;
    return n;
  }
  // Updates until the actor leaves `state` (at most `limit` updates); the
  // number of updates spent.
  template <class T>
  int UpdatesIn(T* actor, int32_t state, int limit = 1000) {
    // The limit ends the loop for an actor stuck in `state`. The result then equals the limit
    // instead of the real duration.
    int n = 0;
    while (actor->state == state && n < limit) {
      EXPECT_TRUE(actor->Update());
      ++n;
    }
    return n;
  }
};

TEST_F(ShooterTest, GiantFiresAFanOnItsFirstTickAndEveryTwoHundred) {
  Floor(0, kCols - 1, 10);
  AddHero(800.0f, 320.0f);
  CDSunin* giant = Spawn<CDSunin>("dsunin", 400, 319);
  ASSERT_NE(giant, nullptr);
  EXPECT_EQ(giant->state, 0);
  ASSERT_TRUE(giant->Update());
  // The first update fires five bullets of kind 12 with one suninjang.wav.
  EXPECT_EQ(Bullets(12), 5);
  EXPECT_EQ(Played("suninjang.wav"), 1);
  std::vector<float> speeds;
  for (CBullet* b : All<CBullet>()) speeds.push_back(b->vx);
  // The fan's horizontal speeds are symmetric about zero.
  EXPECT_EQ(speeds, (std::vector<float>{-3.0f, -2.0f, 0.0f, 2.0f, 3.0f})) << "left to right";
  // 199 more updates fire nothing new. The 201st update fires the next fan, so fans come 200
  // updates apart.
  for (int i = 0; i < 199; ++i) ASSERT_TRUE(giant->Update());
  EXPECT_EQ(Played("suninjang.wav"), 1);
  ASSERT_TRUE(giant->Update());
  EXPECT_EQ(Played("suninjang.wav"), 2) << "the 201st update";
}

TEST_F(ShooterTest, GiantKnocksBackWithoutHarmAndTwoThrowsEndIt) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(400.0f, 320.0f);
  CDSunin* giant = Spawn<CDSunin>("dsunin", 400, 319);
  ASSERT_TRUE(giant->Update());
  ASSERT_EQ(hero->Count(EV_DAMAGE), 1);
  // A giant's touch answers with 0 damage, so the hero is pushed but loses no hit points.
  EXPECT_EQ(hero->events[0].a, 0) << "knocked back, no hit point lost";
  // Moved away so that only the throw below reaches the giant.
  hero->x = 900.0f;
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(giant->Update());
  TestHero* thrown = AddThrow(400.0f, 319.0f);
  thrown->contactAnswer = EV_DAMAGE;
  thrown->contactA = 1;
  ASSERT_TRUE(giant->Update());
  // The throw costs the giant 2 of its 3 hit points and knocks out six items.
  EXPECT_EQ(giant->hp, 1) << "a throw costs 2";
  EXPECT_EQ(CountOf<CItem>(), 6);
  EXPECT_EQ(Played("suninjang.wav"), 2) << "the hit makes it fire at once";
  // The throw is still there on the next update, which ends the giant with bomb.wav.
  EXPECT_FALSE(giant->Update());
  EXPECT_EQ(Played("bomb.wav"), 1);
}

TEST_F(ShooterTest, AGiantThatShotsBroughtToZeroEndsAtItsNextUpdate) {
  TestHero* hero = AddHero(900.0f, 320.0f);
  CDSunin* giant = Spawn<CDSunin>("dsunin", 400, 319);
  ASSERT_TRUE(giant->Update());
  // 5 damage takes the giant straight into dying, and that drops two items.
  giant->OnEvent(hero, EV_DAMAGE, 5, 0, 0);  // a strong shot's answer
  EXPECT_EQ(giant->state, ES_DIE);
  EXPECT_EQ(CountOf<CItem>(), 2);
  giant->OnEvent(hero, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(CountOf<CItem>(), 2) << "no more items for dying again";
  // It is removed on its next update with bomb.wav and one action-22 burst.
  EXPECT_FALSE(giant->Update());
  EXPECT_EQ(Played("bomb.wav"), 1);
  int bursts = 0;
  for (CPart* p : All<CPart>()) bursts += p->action == 22 ? 1 : 0;
  EXPECT_EQ(bursts, 1);
}

TEST_F(ShooterTest, PenguinThrowsOneBallAtTwentyFourAndSlidesAfterItsLeap) {
  Floor(0, kCols - 1, 10);
  AddHero(100.0f, 320.0f);
  CPenguin* penguin = Spawn<CPenguin>("penguin", 400, 319);
  penguin->airborne = false;
  penguin->SetState(ES_ATTACK);
  for (int i = 0; i < 24; ++i) ASSERT_TRUE(penguin->Update());
  EXPECT_EQ(Bullets(7), 0);
  ASSERT_TRUE(penguin->Update());
  // The ball leaves on the 25th update, which finds stateTicks at 24.
  EXPECT_EQ(Bullets(7), 1) << "on the update that finds stateTicks 24";
  // 57 more updates keep it attacking until the update that finds stateTicks at 81, and then it
  // idles.
  EXPECT_EQ(UpdatesIn(penguin, ES_ATTACK), 82 - 25) << "leaves on the update that finds stateTicks 81";
  EXPECT_EQ(penguin->state, ES_IDLE);
  EXPECT_EQ(Bullets(7), 1);

  penguin->facing = 0;
  // Facing left, the leap sets vy to -5 at once. The first update sets vx to -6.
  penguin->SetState(PG_LEAP);
  EXPECT_EQ(penguin->vy, -5.0f);
  ASSERT_TRUE(penguin->Update());
  EXPECT_EQ(penguin->vx, -6.0f);
  UpdatesIn(penguin, PG_LEAP);
  ASSERT_EQ(penguin->state, PG_SLIDE);
  std::vector<float> speeds;
  while (penguin->state == PG_SLIDE && speeds.size() < 200) {
    ASSERT_TRUE(penguin->Update());
    speeds.push_back(penguin->vx);
  }
  // The slide lasts 101 updates. The first 49 go at -4, and from stateTicks 50 it slows to -2.
  ASSERT_EQ(speeds.size(), 101u) << "slides until stateTicks passes 100";
  EXPECT_EQ(speeds[0], -4.0f);
  EXPECT_EQ(speeds[48], -4.0f);
  EXPECT_EQ(speeds[49], -2.0f) << "from stateTicks 50";
  EXPECT_EQ(penguin->GetThrowKind(), 6);
}

TEST_F(ShooterTest, PenguinWalksWithOneDrawATickAndASecondToChoose) {
  Floor(0, kCols - 1, 10);
  AddHero(100.0f, 320.0f);
  CPenguin* penguin = Spawn<CPenguin>("penguin", 400, 319);
  penguin->airborne = false;
  penguin->SetState(ES_WALK);
  Draws();
  int ticks = 0;
  while (penguin->state == ES_WALK && ticks < 2000) {
    ASSERT_TRUE(penguin->Update());
    ++ticks;
    // Resetting x keeps the penguin in place, so the hero's distance never changes while the walk
    // runs.
    penguin->x = 400.0f;  // keep it in place
  }
  ASSERT_NE(penguin->state, ES_WALK);
  // Each walking update took one draw, and the update that leaves the walk took one more to choose
  // the next state.
  EXPECT_EQ(Draws(), ticks + 1);
  EXPECT_TRUE(penguin->state == ES_WINDUP || penguin->state == PG_LEAP);
  EXPECT_EQ(penguin->facing, 0) << "turned to the hero";
}

TEST_F(ShooterTest, NamooFiresAFlatBoltAtTwentyFive) {
  Floor(0, kCols - 1, 10);
  AddHero(100.0f, 320.0f);
  CNamoo* namoo = Spawn<CNamoo>("namoo", 400, 319);
  namoo->airborne = false;
  Draws();
  // Idle lasts 102 updates and then takes one draw to choose between walking and turning.
  EXPECT_EQ(UpdatesIn(namoo, ES_IDLE), 102);
  EXPECT_EQ(Draws(), 1) << "walk or turn";
  EXPECT_TRUE(namoo->state == ES_WALK || namoo->state == kNamooTurn);
  namoo->SetState(ES_ATTACK);
  // After 26 updates the one bolt has left, flying flat at -4 toward the hero on the left.
  for (int i = 0; i < 26; ++i) ASSERT_TRUE(namoo->Update());
  ASSERT_EQ(Bullets(9), 1);
  EXPECT_EQ(Played("fire.wav"), 1);
  EXPECT_EQ(All<CBullet>().front()->vx, -4.0f);
  EXPECT_EQ(namoo->GetThrowKind(), 14);
}

TEST_F(ShooterTest, MetalPirateHurtsOnlyInsideItsPunchBox) {
  Floor(0, kCols - 1, 10);
  // Facing left at 400, the pirate's punch box reaches 20 to 40 px ahead. A hero at 360 is inside
  // the box but clear of the body.
  TestHero* hero = AddHero(360.0f, 320.0f);  // 40 px ahead: inside the reach, off its body
  CMPirate* pirate = Spawn<CMPirate>("mpirate", 400, 319);
  pirate->airborne = false;
  pirate->facing = pirate->mirrored = 0;
  pirate->SetState(ES_ATTACK);
  // Entering the attack plays robotarm.wav at once, before any update.
  EXPECT_EQ(Played("robotarm.wav"), 1);
  ASSERT_TRUE(pirate->Update());
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1);
  EXPECT_EQ(hero->Count(EV_CONTACT), 0) << "not touching its body";
  // At 100 px ahead the punch misses, so the damage count stays at one.
  hero->x = 300.0f;  // beyond the reach
  ASSERT_TRUE(pirate->Update());
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1);
  // The punch's course: attack, recoil, after the punch, idle.
  std::vector<int32_t> states{pirate->state};
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(pirate->Update());
    if (pirate->state != states.back()) states.push_back(pirate->state);
  }
  EXPECT_EQ(states, (std::vector<int32_t>{ES_ATTACK, ES_RECOIL, kMPirateAfterPunch, ES_IDLE}));
  EXPECT_EQ(pirate->GetThrowKind(), 16);
}

TEST_F(ShooterTest, MetalPirateDyingStillTouchesButNotWhenHurt) {
  TestHero* hero = AddHero(400.0f, 319.0f);
  CMPirate* pirate = Spawn<CMPirate>("mpirate", 400, 319);
  // A raw write of the dying state, without SetState. The update ends the pirate but still makes
  // one contact with the hero.
  pirate->state = ES_DIE;
  ASSERT_FALSE(pirate->Update()) << "the generic death";
  EXPECT_EQ(hero->Count(EV_CONTACT), 1);
  CMPirate* hurt = Spawn<CMPirate>("mpirate", 400, 319);
  // A hurt pirate makes no contact at all.
  hurt->SetState(ES_HURT);
  hero->events.clear();
  ASSERT_TRUE(hurt->Update());
  EXPECT_EQ(hero->Count(EV_CONTACT), 0);
}

TEST_F(ShooterTest, MetalDoubleFiresFiveFireballsAndThreeLaserSegments) {
  Floor(0, kCols - 1, 10);
  AddHero(100.0f, 320.0f);
  CMZibbo* zibbo = Spawn<CMZibbo>("mzibbo", 400, 319);
  zibbo->airborne = false;
  zibbo->SetState(ES_ATTACK);
  UpdatesIn(zibbo, ES_ATTACK);
  // The ground attack ends in idle after five kind-1 fireballs.
  EXPECT_EQ(Bullets(1), 5) << "frames 4-6 on even ticks";
  EXPECT_EQ(zibbo->state, ES_IDLE);
  zibbo->SetState(MZ_AIR_SHOT);
  UpdatesIn(zibbo, MZ_AIR_SHOT);
  // The air shot fires three kind-5 laser bullets and then falls.
  EXPECT_EQ(Bullets(5), 3) << "each tick of frame 7";
  EXPECT_EQ(zibbo->state, MZ_FALL);
}

TEST_F(ShooterTest, MetalDoubleHurtsByTouchAndBreaksAtItsFirstHit) {
  Floor(0, kCols - 1, 10);
  TestHero* hero = AddHero(400.0f, 319.0f);
  CMZibbo* zibbo = Spawn<CMZibbo>("mzibbo", 400, 319);
  // Touching the metal double damages the hero with no contact event, so there is no stomp
  // handshake.
  ASSERT_TRUE(zibbo->Update());
  EXPECT_EQ(hero->Count(EV_DAMAGE), 1);
  EXPECT_EQ(hero->Count(EV_CONTACT), 0) << "it cannot be stomped";
  hero->x = 900.0f;
  TestHero* shot = AddShot(400.0f, 319.0f);
  shot->contactAnswer = EV_DAMAGE;
  shot->contactA = 1;
  // A single shot ends it on the same update with kwang.wav and no items.
  EXPECT_FALSE(zibbo->Update()) << "gone in the tick of the hit";
  EXPECT_EQ(Played("kwang.wav"), 1);
  EXPECT_EQ(CountOf<CItem>(), 0);

  // A hit that takes its last point ends it through the generic death.
  context->RemovePlayerBullet(shot);
  CMZibbo* last = Spawn<CMZibbo>("mzibbo", 600, 319);
  last->hp = 1;
  // With 1 hit point left, a stomp takes it into the generic death. Its next update removes it
  // with two items and effect1.wav.
  last->OnEvent(hero, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(last->state, ES_DIE);
  EXPECT_FALSE(last->Update());
  EXPECT_EQ(CountOf<CItem>(), 2);
  EXPECT_EQ(Played("effect1.wav"), 1);
}

TEST_F(ShooterTest, MetalDoubleJumpFloatsAndLands) {
  Floor(0, kCols - 1, 10);
  AddHero(100.0f, 320.0f);
  CMZibbo* zibbo = Spawn<CMZibbo>("mzibbo", 400, 319);
  zibbo->airborne = false;
  zibbo->SetState(MZ_JUMP);
  // The jump sets vy to -8 at once. The first update leaves vy 0.4 higher and sets vx to -4,
  // toward the hero on the left.
  EXPECT_EQ(zibbo->vy, -8.0f);
  ASSERT_TRUE(zibbo->Update());
  EXPECT_EQ(zibbo->state, MZ_JUMP);
  EXPECT_FLOAT_EQ(zibbo->vy, -8.0f - 0.1f + 0.5f) << "the falling steps run while jumping: 0.1 less gravity";
  EXPECT_EQ(zibbo->vx, -4.0f);
  int ticks = 0;
  // The 200 cap ends the loop if it never lands. It must then be standing in its landing state.
  while (zibbo->state != MZ_LAND && ticks < 200) {
    ASSERT_TRUE(zibbo->Update());
    ++ticks;
  }
  EXPECT_EQ(zibbo->state, MZ_LAND);
  EXPECT_FALSE(zibbo->airborne);
}

}  // namespace

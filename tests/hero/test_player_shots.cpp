// The hero's shots and thrown monsters on their own: each kind's picture,
// motion and end, their answers to the monsters they touch, and their removal
// 600 pixels from the hero.
#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/furniture/pickups.h"
#include "game/actors/shots/player_bullet.h"
#include "game/actors/shots/throw_actor.h"
#include "tests/fixtures/hero_world.h"

namespace {

// Makes a shot through the context's factory by its name. A wrong type fails the test and comes
// back as null, and Setup is skipped for it.
CPlayerBullet* MakeShot(HeroWorld& w, float x, float y, int32_t facing, int32_t kind) {
  CPlayerBullet* shot = dynamic_cast<CPlayerBullet*>(w.context->CreateActor("pbullet"));
  EXPECT_NE(shot, nullptr);
  if (shot) shot->Setup(x, y, facing, kind);
  return shot;
}

// Looks for the actor in a list by address; used to see whether a shot or throw is still
// registered.
bool Listed(const std::list<CGameActor*>& list, const CGameActor* a) {
  for (const CGameActor* e : list)
    if (e == a) return true;
  return false;
}

// The shot kinds: picture, motion and lifetime.
struct ShotKindRow {
  const char* name;
  int32_t kind;
  int32_t facing;
  // Base name of the sprite: the test appends .spr and compares the resource the frame returns for
  // it.
  const char* set;
  // Animation number the kind starts with.
  int32_t action;
  float dxAfter3;   // x moved in three updates
  int removedOn;    // the update that removes it: its own end, or 600 px from the hero (at x 100)
  int32_t damage;   // the EV_DAMAGE it answers a contact with (0: none)
  // Whether a contact puts the shot into kShotEnded, so that the next update takes it off
  // heroBullets.
  bool endsOnHit;
};

class HeroShotKind : public ::testing::TestWithParam<ShotKindRow> {};

// For each kind the test checks the picture and action at setup, three updates of motion and the
// update that removes it. It then checks a second shot's answer to a monster contact.
TEST_P(HeroShotKind, MovesEndsAndHits) {
  const ShotKindRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  // The shot starts 100 px right of the hero, which stands at x 100.
  CPlayerBullet* shot = MakeShot(w, 200.0f, 250.0f, row.facing, row.kind);
  // Creation through the factory with Setup is enough to put the shot on heroBullets.
  EXPECT_TRUE(Listed(w.context->heroBullets, shot));
  EXPECT_EQ(shot->spr, w.frame.GetRes(std::string(row.set) + ".spr"));
  EXPECT_EQ(shot->action, row.action);
  w.RunTo(23);
  // Three updates are run, from 20 to 23; the tolerance covers the ninja star's curved path, with
  // its 17.836.
  EXPECT_NEAR(shot->x - 200.0f, row.dxAfter3, 0.001f);
  int removed = 0;
  // Stepping goes on from the shot's fourth update; removed stays 0 if the shot is still listed
  // after update 200.
  for (int n = 4; n <= 200 && !removed; ++n) {
    w.Step();
    if (!Listed(w.context->heroBullets, shot)) removed = n;
  }
  EXPECT_EQ(removed, row.removedOn);

  // The hitter always faces right, and the monster waits 10 px to its right; a TestMonster starts
  // at hp 100.
  CPlayerBullet* hitter = MakeShot(w, 200.0f, 250.0f, 1, row.kind);
  TestMonster* monster = w.AddMonster(210.0f, 250.0f);
  // The contact is sent by hand, so no movement or overlap is needed.
  hitter->OnEvent(monster, EV_CONTACT, 0, 0, 0);
  EXPECT_EQ(monster->Count(EV_DAMAGE), row.damage ? 1 : 0);
  if (row.damage) {
    EXPECT_EQ(monster->hp, 100 - row.damage);
  }
  EXPECT_EQ(hitter->state, row.endsOnHit ? kShotEnded : 0);
  // An ended shot leaves heroBullets only on the next update, not inside OnEvent.
  w.Step();
  EXPECT_EQ(Listed(w.context->heroBullets, hitter), !row.endsOnHit);
}

// Worked: the fire moves 6 px an update (18 in three) and the laser 32 (96). The gas, though
// facing right, drifts back 1 px an update (-3). The penguin faces left at 6 px an update (-18),
// while the boom and the gas blast stay put.
INSTANTIATE_TEST_SUITE_P(Rows, HeroShotKind,
                         // The time limits are read before the update's animation step:
                         // "stateTicks > 40" removes on the 42nd update.
                         ::testing::Values(ShotKindRow{"Fire", 1, 1, "effect", 3, 18.0f, 42, 1, true},
                                           ShotKindRow{"Boom", 2, 1, "effect", 1, 0.0f, 13, 5, true},
                                           ShotKindRow{"Laser", 3, 1, "effect", 13, 96.0f, 17, 5, true},
                                           ShotKindRow{"Bubble", 4, 1, "bubble", 11, 9.0f, 62, 1, true},
                                           ShotKindRow{"Gas", 5, 1, "effect", 25, -3.0f, 102, 0, false},
                                           ShotKindRow{"Penguin", 6, 0, "static", 0, -18.0f, 102, 1, true},
                                           ShotKindRow{"GasBlast", 7, 1, "effect", 26, 0.0f, 17, 1, false},
                                           ShotKindRow{"Ninja", 8, 1, "static", 6, 17.836f, 162, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// From the hero's own x, the laser is still listed after update 39, at x 708 after 19 updates of
// 32 px; after update 40 it is gone, deleted and not only unlisted.
TEST(HeroShots, ALaserCrossesTheStageUntil600PixelsFromTheHero) {
  HeroWorld w;
  w.RunTo(20);
  CPlayerBullet* shot = MakeShot(w, 100.0f, 250.0f, 1, 3);
  // 32 px a tick: 599 px away after 18 updates and 631 after 19; the next removes it.
  w.RunTo(39);
  EXPECT_EQ(shot->x, 100.0f + 32.0f * 19);
  EXPECT_TRUE(Listed(w.context->heroBullets, shot));
  w.Step();
  EXPECT_FALSE(Listed(w.context->heroBullets, shot));
  EXPECT_TRUE(w.All<CPlayerBullet>().empty());
}

// The gas starts with vy -5 and lives as a single shot through update 121, its 101st. On the next
// update three blasts of kind 7, each 80 by 60 px, replace it.
TEST(HeroShots, TheGasShotBouncesBackwardsAndEndsInThreeBlasts) {
  HeroWorld w;
  w.RunTo(20);
  CPlayerBullet* gas = MakeShot(w, 200.0f, 300.0f, 1, 5);
  EXPECT_EQ(gas->vy, -5.0f);
  w.RunTo(20 + 101);
  EXPECT_TRUE(w.All<CPlayerBullet>().size() == 1u);
  const float x = gas->x, y = gas->y;
  w.Step();
  const auto blasts = w.All<CPlayerBullet>();
  ASSERT_EQ(blasts.size(), 3u);
  // The middle blast comes first, then the one 50 px left of it, then the one 50 px right of it;
  // all three are within 8 px of the gas's last y.
  const float xs[3] = {x - 1.0f, x - 51.0f, x + 49.0f};  // made after this tick's drift
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(blasts[i]->kind, 7);
    EXPECT_EQ(blasts[i]->width, 80.0f);
    EXPECT_EQ(blasts[i]->height, 60.0f);
    EXPECT_FLOAT_EQ(blasts[i]->x, xs[i]);
    EXPECT_LE(std::fabs(blasts[i]->y - y), 8.0f);
  }
}

// The star ignores its facing. For both facings, 15 updates (a quarter turn) put it more than 40
// px right of and 30 px below its start, and 60 updates bring it back within 1 px.
TEST(HeroShots, TheNinjaStarCirclesWhateverItsFacing) {
  for (int32_t facing : {0, 1}) {
    HeroWorld w;
    w.RunTo(20);
    CPlayerBullet* star = MakeShot(w, 200.0f, 250.0f, facing, 8);
    // 6 degrees a tick (by its own factor): a circle of 60 ticks.
    w.RunTo(20 + 15);
    EXPECT_GT(star->x, 240.0f);
    EXPECT_GT(star->y, 280.0f) << "clockwise on the screen: right, then down";
    w.RunTo(20 + 60);
    EXPECT_NEAR(star->x, 200.0f, 1.0f);
    EXPECT_NEAR(star->y, 250.0f, 1.0f);
  }
}

// A blast of kind 7 sends EV_DAMAGE on each of three contacts and stays alive, while the plain gas
// shot's table row sends none.
TEST(HeroShots, AGasShotTouchingAMonsterDoesNothingItsBlastsHurtOnEveryTouch) {
  HeroWorld w;
  w.RunTo(20);
  CPlayerBullet* blast = MakeShot(w, 200.0f, 250.0f, 1, 7);
  TestMonster* monster = w.AddMonster(210.0f, 250.0f);
  for (int i = 0; i < 3; ++i) blast->OnEvent(monster, EV_CONTACT, 0, 0, 0);
  EXPECT_EQ(monster->Count(EV_DAMAGE), 3);
  EXPECT_NE(blast->state, kShotEnded);
}

// Makes a throw through the factory, just as MakeShot does for shots.
CThrow* MakeThrow(HeroWorld& w, float x, float y, int32_t facing, int32_t kind) {
  CThrow* thrown = dynamic_cast<CThrow*>(w.context->CreateActor("throw"));
  EXPECT_NE(thrown, nullptr);
  if (thrown) thrown->Setup(x, y, facing, kind);
  return thrown;
}

// The sets and actions tables are indexed by kind - 1 for kinds 1..16, and the facing alternates
// with the kind's parity. Each throw starts flying at vy -4.5 and depth 0 on the throws list, and
// only kind 9 gets 3 bounces.
TEST(HeroThrows, EveryKindFliesWithItsMonstersPicture) {
  const char* sets[16] = {"fire", "boom", "laser", "bubble", "gas",    "penguin", "sunin",  "ninja",
                          "bound", "bird", "turn",  "sboom",  "boss1j", "namoo",   "pirate", "metal"};
  const int32_t actions[16] = {6, 6, 9, 9, 11, 11, 0, 6, 4, 6, 0, 7, 1, 1, 4, 8};
  HeroWorld w;
  w.RunTo(20);
  for (int32_t kind = 1; kind <= 16; ++kind) {
    CThrow* thrown = MakeThrow(w, 200.0f, 250.0f, kind % 2, kind);
    EXPECT_EQ(thrown->spr, w.frame.GetRes(std::string(sets[kind - 1]) + ".spr")) << kind;
    EXPECT_EQ(thrown->act, w.frame.GetRes(std::string(sets[kind - 1]) + ".act")) << kind;
    EXPECT_EQ(thrown->action, actions[kind - 1]) << kind;
    EXPECT_EQ(thrown->state, THROW_FLYING);
    EXPECT_EQ(thrown->vy, -4.5f);
    EXPECT_EQ(thrown->depth, 0.0f);
    EXPECT_EQ(thrown->bounces, kind == 9 ? 3 : 0);
    EXPECT_TRUE(Listed(w.context->throws, thrown));
  }
  // A kind outside the table flies unseen.
  CThrow* odd = MakeThrow(w, 200.0f, 250.0f, 1, 17);
  EXPECT_EQ(odd->spr, nullptr);
  // Kind 17 gets no sprite, yet it is still made and flies.
  EXPECT_EQ(odd->state, THROW_FLYING);
}

// How a thrown monster lands: a boom explodes, a bouncer bounces three times,
// the others drop away through the ground.
struct LandRow {
  const char* name;
  int32_t kind;
  // The test counts a bounce on each update whose vy is exactly -6.
  int bounces;
  bool explodes;
  // A sound expected on the landing update besides die3.wav; empty when there is none.
  const char* sound;
};

class HeroThrowLanding : public ::testing::TestWithParam<LandRow> {};

TEST_P(HeroThrowLanding, EndsItsFlightByKind) {
  const LandRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  // Thrown to the left it stops at the stage's left edge, near the hero.
  ActorRef<CThrow> thrown = MakeThrow(w, 100.0f, 300.0f, 0, row.kind);
  int bounces = 0;
  for (int i = 0; i < 200 && thrown && thrown->state == THROW_FLYING; ++i) {
    w.Step();
    if (thrown->vy == -6.0f) ++bounces;
  }
  ASSERT_TRUE(thrown);
  EXPECT_EQ(bounces, row.bounces);
  // Every kind plays die3.wav on the update its flight ends.
  EXPECT_TRUE(HeroWorld::Has(w.snaps.back().sounds, "die3.wav"));
  if (*row.sound) {
    EXPECT_TRUE(HeroWorld::Has(w.snaps.back().sounds, row.sound));
  }
  if (row.explodes) {
    // A boom ends with part 10 and one update later is gone from both the actors and the throws
    // list.
    EXPECT_EQ(thrown->state, kShotEnded);
    EXPECT_EQ(w.snaps.back().parts, std::vector<int>{10});
    w.Step();
    EXPECT_TRUE(w.All<CThrow>().empty());
    EXPECT_TRUE(w.context->throws.empty());
    return;
  }
  // The other kinds fall away: off the throws list, at depth 70000, with vy -3 and the landing
  // dust, part 5.
  EXPECT_EQ(thrown->state, THROW_DROPPING);
  EXPECT_TRUE(thrown->unlisted);
  EXPECT_FALSE(Listed(w.context->throws, thrown.Get()));
  EXPECT_EQ(thrown->depth, 70000.0f);
  EXPECT_EQ(thrown->vy, -3.0f);
  EXPECT_EQ(w.snaps.back().parts, std::vector<int>{5});
  // It falls through the ground, 4 px a tick sideways and past the stage's
  // edge, and is removed 600 px away.
  const float y = thrown->y;
  w.RunTo(w.updates + 20);
  // After 20 more updates it is 35 px lower and, still facing left, past x 0.
  EXPECT_EQ(thrown->y, y + 35.0f);
  EXPECT_LT(thrown->x, 0.0f);
  EXPECT_EQ(thrown->facing, 0);
  // StepUntil returns 0 if the throw is not removed within 300 updates.
  const int gone = w.StepUntil([&] { return w.All<CThrow>().empty(); }, 300);
  EXPECT_NE(gone, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroThrowLanding,
                         ::testing::Values(LandRow{"Boom", 2, 0, true, ""},
                                           LandRow{"Bound", 9, 3, false, ""},
                                           LandRow{"Laser", 3, 0, false, "igo.wav"},
                                           LandRow{"Fire", 1, 0, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The landing dust of the hero and of a thrown monster: the late stages
// (indices 16 to 20) raise their own kind.
struct DustRow {
  const char* name;
  // Value put into GameState.curStage before the first update.
  int32_t stage;
  // The part that a landing makes on that stage.
  int dust;
};

class HeroLandingDust : public ::testing::TestWithParam<DustRow> {};

TEST_P(HeroLandingDust, IsTheStagesKind) {
  const DustRow& row = GetParam();
  HeroWorld w;
  // The stage is set before the hero's first landing at update 11, so its dust already follows the
  // stage. The rows sit on both sides of 16..20: 15 and 21 give 5, while 16 and 20 give 29.
  GameState.curStage = row.stage;
  w.RunTo(20);
  EXPECT_EQ(w.FirstIn(PS_LAND), 11);
  EXPECT_EQ(w.snaps[11].parts, std::vector<int>{row.dust});
  // A fire throw from the hero's spot, facing left, falls away with the same stage's dust.
  ActorRef<CThrow> thrown = MakeThrow(w, 100.0f, 300.0f, 0, 1);
  const int landed = w.StepUntil([&] { return !thrown || thrown->state != THROW_FLYING; }, 200);
  ASSERT_NE(landed, 0);
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->state, THROW_DROPPING);
  EXPECT_EQ(w.snaps.back().parts, std::vector<int>{row.dust});
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroLandingDust,
                         ::testing::Values(DustRow{"Stage15", 15, 5}, DustRow{"Stage16", 16, 29},
                                           DustRow{"Stage20", 20, 29}, DustRow{"Stage21", 21, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroThrows, AMonsterThrownFromHighUpScattersTwentyStars) {
  // Thrown from the top of the stage over a drop to y 600: its fall passes 20
  // px a tick only where the stage allows falls that fast.
  for (const char* maxGravity : {"20", "10"}) {
    // The first character tells the two values apart.
    const bool fast = maxGravity[0] == '2';
    // The ground drops to y 600 from column 7 (x 224) on, and the throw starts at y 0 facing right
    // over that drop.
    HeroWorld w(HeroSettings{{"max_gravity", maxGravity}});
    w.RunTo(20);
    w.Ground(7, 39, 600, 1);
    ActorRef<CThrow> thrown = MakeThrow(w, 100.0f, 0.0f, 1, 1);
    const int landed = w.StepUntil([&] { return !thrown || thrown->state != THROW_FLYING; }, 200);
    ASSERT_NE(landed, 0);
    ASSERT_TRUE(thrown) << maxGravity;
    // Only with max_gravity 20 does fellFast become 1; then the landing plays die2.wav and
    // scatters exactly 20 CItem. At 10 none of this happens, yet the throw still drops away.
    EXPECT_EQ(thrown->fellFast, fast ? 1 : 0);
    EXPECT_EQ(HeroWorld::Has(w.snaps[landed].sounds, "die2.wav"), fast);
    EXPECT_EQ(w.All<CItem>().size(), fast ? 20u : 0u);
    EXPECT_EQ(thrown->state, THROW_DROPPING);
  }
}

// A laser throw (kind 3) hitting a monster deals 1 point (hp 100 to 99), turns from facing 1 to 0
// and starts dropping, with igo.wav.
TEST(HeroThrows, AHitBouncesTheThrowBackAndABoomExplodes) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(210.0f, 250.0f);
  CThrow* thrown = MakeThrow(w, 200.0f, 250.0f, 1, 3);
  const size_t mark = HeroWorld::SoundMark();
  thrown->OnEvent(monster, EV_CONTACT, 0, 0, 0);
  EXPECT_EQ(monster->Count(EV_DAMAGE), 1);
  EXPECT_EQ(monster->hp, 99);
  EXPECT_EQ(thrown->state, THROW_DROPPING);
  EXPECT_EQ(thrown->facing, 0);
  EXPECT_EQ(w.SoundsSince(mark), std::vector<std::string>{"igo.wav"});
  // Dropping away it is no weapon any more.
  thrown->OnEvent(monster, EV_CONTACT, 0, 0, 0);
  EXPECT_EQ(monster->Count(EV_DAMAGE), 1);
  // FindThrowHit no longer returns the dropping throw for that monster.
  EXPECT_EQ(w.context->FindThrowHit(monster), nullptr);

  // A boom hit also deals damage, but it ends the throw and makes part 1, not the part 10 of a
  // boom landing; one update later the throws list is empty.
  CThrow* boom = MakeThrow(w, 200.0f, 250.0f, 1, 2);
  const size_t actors = w.ActorMark();
  boom->OnEvent(monster, EV_CONTACT, 0, 0, 0);
  EXPECT_EQ(monster->Count(EV_DAMAGE), 2);
  EXPECT_EQ(boom->state, kShotEnded);
  EXPECT_EQ(w.PartsSince(actors), std::vector<int>{1});
  w.Step();
  EXPECT_TRUE(w.context->throws.empty());
}

// Only a boom passes EV_BOMB on to the brick: the fire throw neither forwards it nor stops flying,
// while the boom forwards it once, ends and makes part 10.
TEST(HeroThrows, OnlyAThrownBoomSetsOffABombBrick) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* brick = w.AddMonster(210.0f, 250.0f);
  CThrow* fire = MakeThrow(w, 200.0f, 250.0f, 1, 1);
  fire->OnEvent(brick, EV_BOMB, 0, 0, 0);
  EXPECT_EQ(brick->Count(EV_BOMB), 0);
  EXPECT_EQ(fire->state, THROW_FLYING);
  CThrow* boom = MakeThrow(w, 200.0f, 250.0f, 1, 2);
  const size_t actors = w.ActorMark();
  boom->OnEvent(brick, EV_BOMB, 0, 0, 0);
  EXPECT_EQ(brick->Count(EV_BOMB), 1);
  EXPECT_EQ(boom->state, kShotEnded);
  EXPECT_EQ(w.PartsSince(actors), std::vector<int>{10});
}

// Made 600 px right of the hero at x 100, the throw is deleted and unlisted on its first update.
TEST(HeroThrows, AThrowFarFromTheHeroIsRemovedAndLeavesTheList) {
  HeroWorld w;
  w.RunTo(20);
  CThrow* thrown = MakeThrow(w, 700.0f, 100.0f, 1, 1);
  EXPECT_TRUE(Listed(w.context->throws, thrown));
  w.Step();
  EXPECT_TRUE(w.context->throws.empty());
  EXPECT_TRUE(w.All<CThrow>().empty());
}

}  // namespace

// The monsters that only a fast slide hurts, met in their demo stages by the
// real hero spinning as the twister: it enters with power 11 and star coins,
// starts the spin with B and steers it by the pad. Spinning at 6 px a tick it
// answers their touch with a stomp: the spark in 010401 is destroyed; in
// 020301 the mummy and the iron ball lose a hit point a tick and stop where
// they are, still hurting by touch; in 050201 the giant ends, the bulldozer,
// its hit points used up, drives on, the metal double breaks, a falling
// "rock3" dies at once and a "rock" at its third tick. Every tick is watched:
// only the spinning hero hurts a monster, a point a tick, and nothing hurts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <typeinfo>
#include <vector>

#include "engine/2d/actor_ref.h"
#include "engine/platform/controller.h"
#include "game/actors/base/part.h"
#include "game/actors/furniture/blocks.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/hero/player_state.h"
#include "game/actors/monsters/hazards/falling_rocks.h"
#include "game/actors/monsters/hazards/mummy_and_ironball.h"
#include "game/actors/monsters/land/giant.h"
#include "game/actors/monsters/land/metal_enemies.h"
#include "game/actors/monsters/land/spark.h"
#include "game/actors/shots/throw_kind.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/monster_stage_hero.h"

namespace {

// The actors of a class that came into the stage since the last look, each
// told once (a weak ref per actor seen, so a new actor at an old address is
// new), and how many of those seen have gone since.
template <class T>
class Arrivals {
 public:
  std::vector<T*> Take(const std::vector<T*>& now) {
    gone_ = static_cast<int>(std::erase_if(seen_, [](const ActorRef<T>& r) { return !r; }));
    std::vector<T*> fresh;
    for (T* a : now) {
      if (std::any_of(seen_.begin(), seen_.end(), [a](const ActorRef<T>& r) { return r.Get() == a; })) continue;
      fresh.push_back(a);
      seen_.emplace_back(a);
    }
    return fresh;
  }
  int Gone() const { return gone_; }

 private:
  std::vector<ActorRef<T>> seen_;
  int gone_ = 0;
};

constexpr int32_t kMummyHp = 9999;  // the mummy's and the ball's

int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

class MonsterStagesTwister : public MonsterStageHeroTest {
 protected:
  // The hero enters the stage with the twister and these star coins; from
  // then on every tick is checked.
  void EnterSpinning(const char* stage, int32_t coins) {
    GameState.heroPower = TK_TURN;
    GameState.starCoins = coins;
    EnterStage(stage);
    ASSERT_EQ(player->power, TK_TURN);
    starSound_ = DemoDataDir::SoundSamples("star.wav");
    Look();
    watch = [this] { Look(); };
  }

  // Only the spinning hero hurts a monster, one hit point a tick (its answer
  // to the monster's touch is a stomp), and a spinning hero is not hurt. On
  // each tick that a monster loses hit points or leaves, the star items made
  // there are told: those that came out where it is, and those the hero took
  // at once (star sounds for items never seen).
  void Look() {
    const int32_t hero = player->state;
    const bool spun = heroWas_ == PS_TWISTER || hero == PS_TWISTER;
    const std::vector<CItem*> items = items_.Take(All<CItem>());
    const int takenAtOnce = StarSounds() - items_.Gone();
    const std::vector<CPart*> parts = parts_.Take(All<CPart>());
    for (Watched& m : monsters_) {
      if (!m.alive) continue;
      const bool left = !m.monster;
      // A hit leaves it hurt or dying; the bombs set their own hit points
      // while they hide.
      const bool hurt = !left && m.monster->hp < m.hp && (m.monster->state == ES_HURT || m.monster->state == ES_DIE);
      if (hurt) {
        EXPECT_TRUE(spun) << "hurt with no spin, tick " << frame_->tickCount;
        EXPECT_EQ(m.monster->hp, m.hp - 1) << "tick " << frame_->tickCount;
        m.lost += m.hp - m.monster->hp;
      }
      if (hurt || left) {
        int made = takenAtOnce;
        for (const CItem* item : items) made += m.Near(item->x, item->y, 3.0f, 8.0f) ? 1 : 0;
        m.drops.push_back(made);
        for (const CPart* part : parts) m.parts += m.Near(part->x, part->y, 0.0f, 0.0f) ? 1 : 0;
      }
      m.alive = !left;
      if (left) continue;
      m.hp = m.monster->hp;
      m.x = m.monster->x;
      m.y = m.monster->y;
    }
    for (CEnemy* e : enemies_.Take(All<CEnemy>())) {
      Watched m;
      m.monster = e;
      m.first = e;
      m.hp = e->hp;
      m.x = e->x;
      m.y = e->y;
      monsters_.push_back(m);
    }
    if (heroWas_ == PS_TWISTER) {
      EXPECT_EQ(player->power, TK_TURN) << "a hit takes the power, tick " << frame_->tickCount;
      EXPECT_GE(player->hp, hpWas_) << "tick " << frame_->tickCount;
      EXPECT_TRUE(hero == PS_TWISTER || hero == PS_TWISTER_END) << hero << " at tick " << frame_->tickCount;
    }
    heroWas_ = hero;
    hpWas_ = player->hp;
  }
  // The star sounds played since the last call.
  int StarSounds() {
    const std::vector<int>& played = fakehost::SoundsPlayed();
    int n = 0;
    for (; soundsSeen_ < played.size(); ++soundsSeen_) n += fakehost::SoundBytes(played[soundsSeen_]) == starSound_ ? 1 : 0;
    return n;
  }

  struct Watched {
    ActorRef<CEnemy> monster;
    const CEnemy* first = nullptr;  // who it was, for the test to find it when it is gone
    int32_t hp = 0;
    float x = 0.0f, y = 0.0f;  // where it was at the last look
    bool alive = true;
    int32_t lost = 0;
    std::vector<int> drops;  // star items made on each tick it lost hit points or left
    int parts = 0;           // parts made just where it was on those ticks
    bool Near(float px, float py, float dx, float dy) const {
      auto at = [&](float ax, float ay) { return std::abs(px - ax) <= dx && std::abs(py - ay) <= dy; };
      return at(x, y) || (monster && at(monster->x, monster->y));
    }
  };
  const Watched& Of(const CEnemy* monster) const {
    for (const Watched& m : monsters_)
      if (m.first == monster) return m;
    ADD_FAILURE() << "not watched";
    return monsters_.front();
  }

  // B starts the twister toward the monster and the spin goes on that way
  // until the hero is `beyond` px past it (past its last place once it is
  // gone); then B ends it. False when the spin did not get there.
  bool SpinPast(CEnemy* monster, float beyond) {
    ActorRef<CEnemy> target(monster);
    float goal = monster->x;
    const bool right = goal > player->x;
    const int toward = right ? PB_RIGHT : PB_LEFT;
    if (!StartSpin(toward)) return false;
    auto past = [&] {
      if (target) goal = target->x;
      return right ? player->x > goal + beyond : player->x < goal - beyond;
    };
    if (!TickUntil([&] { return past() || player->state != PS_TWISTER; }, 300, {toward}) || !past()) return false;
    EndSpin(toward);
    return true;
  }
  // While the spin lasts, the hero steers at the monster's x (to and fro
  // through it) until `done`; false when the spin ended first.
  bool SteerAt(const ActorLink& target, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done() && player->state == PS_TWISTER; ++i) {
      const C2dActor* monster = target.GetActor();
      Tick({monster && monster->x < player->x ? PB_LEFT : PB_RIGHT});
    }
    return done();
  }
  bool StartSpin(int toward) {
    PressB(toward);
    EXPECT_EQ(player->state, PS_TWISTER_START);
    return TickUntil([&] { return player->state == PS_TWISTER; }, 60, {toward});
  }
  // B, pressed apart from the last press, ends the spin; then the hero stands.
  void EndSpin(int toward) {
    PressB(toward);
    EXPECT_EQ(player->state, PS_TWISTER_END);
    EXPECT_TRUE(TickUntil([&] { return player->state == PS_STAND; }, 60, {toward}));
  }
  // B (with the direction unless it is kNoKey), pressed apart from the last press.
  void PressB(int toward) {
    while (frame_->tickCount - lastB_ <= pad_.window) Tick();
    lastB_ = frame_->tickCount;
    if (toward == kNoKey) {
      Tick({PB_B});
    } else {
      Tick({toward, PB_B});
    }
  }
  static constexpr int kNoKey = -1;
  std::vector<Watched> monsters_;
  Arrivals<CEnemy> enemies_;
  Arrivals<CItem> items_;
  Arrivals<CPart> parts_;
  std::vector<uint8_t> starSound_;
  size_t soundsSeen_ = 0;
  int32_t heroWas_ = 0;
  int32_t hpWas_ = 0;
  int lastB_ = -100;
};

TEST_F(MonsterStagesTwister, Stage010401TheSpinningHeroDestroysTheSpark) {
  EnterSpinning("010401", 3);
  ExpectMade({"ninja", "spark"});
  ASSERT_EQ(All<CSpark>().size(), 1u);
  CSpark* spark = All<CSpark>().front();
  ActorRef<CSpark> alive(spark);
  // The spark crawls down the block's left face 32 px right of the hero, out
  // of its reach; near the foot of that face the hero jumps, starts the
  // twister at the top of the jump (B lifts it 4 px a tick more) and, falling,
  // spins into the spark's underside.
  PutHero(spark->x - 32.0f, kFeet, 1);
  ASSERT_TRUE(TickUntil([&] { return spark->facing == CSpark::kDown && spark->y >= 192.0f; }, 420));
  Tick({PB_A}, 8);
  ASSERT_TRUE(TickUntil([&] { return player->state == PS_RISE && player->vy > -1.0f; }, 40));
  const int endings = Played("effect1.wav");
  PressB(kNoKey);  // no drift toward the spark before the spin
  ASSERT_EQ(player->state, PS_TWISTER_START);
  ASSERT_TRUE(TickUntil([&] { return player->state == PS_TWISTER; }, 40));
  EXPECT_TRUE(TickUntil([&] { return !alive; }, 30, {PB_RIGHT})) << "the spin destroys the spark";
  EXPECT_TRUE(player->airborne) << "the hero is still falling";
  // It ends in the tick of the stomp: one part, two star items.
  const Watched& ended = Of(spark);
  EXPECT_EQ(ended.drops, std::vector<int>{2});
  EXPECT_EQ(ended.parts, 1);
  EXPECT_EQ(Played("effect1.wav") - endings, 1);
  EndSpin(PB_RIGHT);
}

TEST_F(MonsterStagesTwister, Stage020301TheSpinStopsTheMummyAndTheBallWhereTheyAreStillHurtingByTouch) {
  EnterSpinning("020301", 20);
  ExpectMade({"mummy", "ironball", "switch"});
  ASSERT_EQ(All<CIronball>().size(), 1u);
  ASSERT_EQ(All<CMummy>().size(), 2u);
  CIronball* ball = All<CIronball>().front();
  CMummy* mummy = All<CMummy>()[All<CMummy>()[0] == ball ? 1 : 0];
  CSwitch* sw = All<CSwitch>().front();

  // On the mummy's ledge, right of its type-3 cells, the hero spins through
  // the waiting mummy: a point a tick, and it stands hurt where it stood.
  const float ledge = mummy->y;
  const float mummyX = mummy->x;
  PutHero(mummyX - 110.0f, ledge, 1);
  ASSERT_TRUE(SpinPast(mummy, 60.0f));
  EXPECT_GE(Of(mummy).lost, 1);
  EXPECT_EQ(mummy->hp, kMummyHp - Of(mummy).lost);
  EXPECT_EQ(Sum(Of(mummy).drops), 0);
  EXPECT_EQ(mummy->state, ES_HURT);

  // The switch sends the ball down; it lands, rolls at the hero and is spun
  // into: it stops where it is. The hurt mummy no longer walks.
  DropOnto(sw);
  ASSERT_TRUE(TickUntil([&] { return sw->state == 1; }, 100)) << "pressed by the landing";
  PutHero(mummyX - 110.0f, ledge, 1);
  ASSERT_TRUE(TickUntil([&] { return ball->state == ES_WALK; }, 200)) << "the ball lands and rolls";
  ASSERT_TRUE(SpinPast(ball, 100.0f));
  EXPECT_GE(Of(ball).lost, 1);
  EXPECT_EQ(ball->hp, kMummyHp - Of(ball).lost);
  EXPECT_EQ(Sum(Of(ball).drops), 0);
  Tick({}, 20);
  const float ballX = ball->x;
  Tick({}, 200);
  EXPECT_EQ(ball->state, ES_HURT);
  EXPECT_EQ(ball->x, ballX) << "the ball stopped short of the type-3 cells";
  EXPECT_EQ(mummy->state, ES_HURT);
  EXPECT_EQ(mummy->x, mummyX) << "the mummy did not set off";
  EXPECT_EQ(All<CMummy>().size(), 2u);

  // A hero that walks into the hurt mummy is hurt by 5.
  player->hp = 10;
  PutHero(mummyX + 60.0f, ledge, 0);
  ASSERT_TRUE(TickUntil([&] { return player->state == PS_KNOCKBACK; }, 60, {PB_LEFT}));
  EXPECT_EQ(player->hp, 5);
  EXPECT_EQ(player->power, 0) << "the hit takes the power";
}

TEST_F(MonsterStagesTwister, Stage050201TheSpinBreaksTheDoubleEndsTheRocksAndTheGiantAndLeavesTheBulldozerDriving) {
  EnterSpinning("050201", 60);
  ExpectMade({"rock", "rock2", "rock3", "buldodger", "dsunin", "mzibbo", "pirate1", "boom", "sboom"});
  ASSERT_EQ(All<CBuldodger>().size(), 1u);
  ASSERT_EQ(All<CMZibbo>().size(), 1u);
  ASSERT_EQ(All<CRock3>().size(), 1u);
  ASSERT_EQ(All<CDSunin>().size(), 1u);
  CBuldodger* dozer = All<CBuldodger>().front();
  CMZibbo* double_ = All<CMZibbo>().front();
  CRock3* rock3 = All<CRock3>().front();
  CDSunin* giant = All<CDSunin>().front();
  CRock* rock = nullptr;
  for (CRock* r : All<CRock>()) rock = typeid(*r) == typeid(CRock) ? r : rock;
  ASSERT_NE(rock, nullptr);
  ActorRef<CMZibbo> doubleAlive(double_);
  ActorRef<CRock3> rock3Alive(rock3);
  ActorRef<CRock> rockAlive(rock);
  ActorRef<CDSunin> giantAlive(giant);
  const int breaks = Played("kwang.wav");

  // The giant fires its first volley on its first update; then, on its
  // ledge, the hero spins into it: a point a tick, at 0 it drops its part and
  // two items, and its next update ends it with "bomb.wav".
  const int bursts = Played("bomb.wav");
  Tick({}, 50);
  PutHero(giant->x - 110.0f, giant->y, 1);
  ASSERT_TRUE(StartSpin(PB_RIGHT));
  EXPECT_TRUE(TickUntil([&] { return !giantAlive || player->state != PS_TWISTER; }, 100, {PB_RIGHT}));
  EXPECT_FALSE(giantAlive) << "the spin ends the giant";
  EXPECT_EQ(Of(giant).lost, 3);
  EXPECT_EQ(Of(giant).drops, (std::vector<int>{0, 0, 2, 0}));
  EXPECT_EQ(Played("bomb.wav") - bursts, 1);

  // Steered back left, the spin leaves the ledge and goes through the
  // bulldozer driving at the hero until well past it: its hit points go, a
  // point a tick, to 0 and below; it drops its part and two star items once,
  // at 0, and drives on.
  ASSERT_TRUE(TickUntil([&] { return player->x < dozer->x - 120.0f || player->state != PS_TWISTER; }, 300, {PB_LEFT}));
  ASSERT_EQ(player->state, PS_TWISTER);
  ASSERT_EQ(All<CBuldodger>().size(), 1u) << "hit points lost to the spin do not end it";
  EXPECT_LT(dozer->hp, 0);
  EXPECT_EQ(Of(dozer).lost, 4 - dozer->hp);
  EXPECT_EQ(Sum(Of(dozer).drops), 2) << "its items drop once, at 0";
  ASSERT_GE(Of(dozer).drops.size(), 4u);
  EXPECT_EQ(Of(dozer).drops[3], 2);
  EXPECT_EQ(Played("kwang.wav") - breaks - (doubleAlive ? 0 : 1), 0) << "the bulldozer did not break";

  // The metal double breaks at the spin's first touch, in that tick: its
  // part and "kwang.wav", no items.
  EXPECT_TRUE(SteerAt(doubleAlive, [&] { return !doubleAlive; }, 600)) << "the spin breaks the metal double";
  EXPECT_EQ(Of(double_).lost, 0) << "gone in the tick of its one hit";
  EXPECT_EQ(Of(double_).drops, std::vector<int>{0});
  EXPECT_EQ(Played("kwang.wav") - breaks, 1);

  // Under the rocks' spawn points, the hero waits spinning for each to fall on
  // it: the "rock3" dies at its one stomp (part, two items) and leaves on its
  // next update; the "rock" hangs hurt twice where the spin met it and dies at
  // the third.
  const int rockEndings = Played("effect1.wav");
  EXPECT_TRUE(SteerAt(rock3Alive, [&] { return !rock3Alive; }, 900)) << "the rock3 falls onto the spin";
  EXPECT_EQ(Of(rock3).lost, 1);
  EXPECT_EQ(Of(rock3).drops, (std::vector<int>{2, 0}));
  EXPECT_TRUE(SteerAt(rockAlive, [&] { return !rockAlive; }, 900)) << "the rock falls onto the spin";
  EXPECT_EQ(Of(rock).lost, 3);
  EXPECT_EQ(Of(rock).drops, (std::vector<int>{0, 0, 2, 0}));
  EXPECT_EQ(Played("effect1.wav") - rockEndings, 2);

  // The bulldozer still drives after the hero.
  ASSERT_EQ(All<CBuldodger>().size(), 1u);
  const float dozerX = dozer->x;
  Tick({}, 10);
  EXPECT_NE(dozer->x, dozerX) << "it drives on";
  EXPECT_EQ(All<CBuldodger>().size(), 1u);
  EndSpin(player->facing ? PB_RIGHT : PB_LEFT);
}

}  // namespace

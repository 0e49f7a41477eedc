/*
 * Tests the block furniture actors in a StageActorWorld: bricks and bomb bricks, switches, doors,
 * boss gates and springs. Actors are made with Make from a name, a position and an optional index.
 * They are advanced one at a time with Update or together with context->UpdateActors. The tests
 * check state, stateTicks, position, parts and coins spawned, and sounds played. Timings are
 * counted update by update, so the order in which the context updates its actors within a tick
 * affects the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/actors/base/part.h"
#include "game/actors/furniture/blocks.h"
#include "game/actors/furniture/pickups.h"
#include "game/screens/progress/progress.h"
#include "tests/fixtures/stage_actor_world.h"

namespace {

class BlocksTest : public StageActorWorld {
 protected:
  // Ticks of the whole context until `actor` is deleted; 0 when it stays for `limit`.
  int TicksUntilGone(C2dActor* actor, int limit) {
    // The ActorRef becomes false once the actor is deleted, so removal is detected without
    // touching a freed pointer.
    const ActorRef<C2dActor> ref(actor);
    for (int tick = 1; tick <= limit; ++tick) {
      context->UpdateActors();
      if (!ref) return tick;
    }
    return 0;
  }
  // Counts live CPart actors with the given action and mode, which tells explosions apart from
  // debris.
  int PartsOf(int action, int mode) const {
    int n = 0;
    for (CPart* p : All<CPart>()) n += p->action == action && p->mode == mode ? 1 : 0;
    return n;
  }
};

TEST_F(BlocksTest, BombBrickBreaksAChainOfBricksWithCoins) {
  AddHero(300.0f, 200.0f);
  // A row on the 32-pixel grid: bomb brick, brick with a coin, plain brick;
  // one more brick above the bomb brick.
  CBombBrick* bomb = Make<CBombBrick>("bombbrick", 116, 300);
  // The last argument is the brick's coin count, read back as coin.
  CBrick* coinBrick = Make<CBrick>("brick", 148, 300, 1);
  CBrick* plain = Make<CBrick>("brick", 180, 300, 0);
  CBrick* above = Make<CBrick>("brick", 116, 268, 0);
  ASSERT_EQ(context->blocks.size(), 4u);
  EXPECT_EQ(bomb->action, 23);
  EXPECT_EQ(coinBrick->action, 19);
  EXPECT_EQ(coinBrick->coin, 1);
  // A thrown monster passes through the bomb brick for three ticks.
  TestHero* thrown = AddThrow(116.0f, 300.0f);
  // Each of the three overlapping ticks sends EV_BOMB to the thrown actor, and the bomb brick
  // moves to state 1.
  for (int i = 0; i < 3; ++i) context->UpdateActors();
  EXPECT_EQ(thrown->Count(EV_BOMB), 3);
  EXPECT_EQ(bomb->state, 1);
  // Removing the throw and moving it far away ends the overlap, so the bomb brick's countdown can
  // run.
  context->RemoveThrow(thrown);
  thrown->x = 2000.0f;
  // It breaks in its eleventh update after the last overlap.
  EXPECT_EQ(TicksUntilGone(bomb, 20), 11);
  EXPECT_EQ(PartsOf(22, PART_ONCE_B), 1) << "small explosion";
  // The bomb brick leaves four debris parts spread over actions 20 and 21, plus the one small
  // explosion.
  EXPECT_EQ(PartsOf(20, PART_DEBRIS) + PartsOf(21, PART_DEBRIS), 4);
  // Only the neighbours one grid cell away crack: the coin brick beside it and the brick above.
  // The plain brick two cells away stays whole.
  EXPECT_EQ(coinBrick->state, 1);
  EXPECT_EQ(above->state, 1);
  EXPECT_EQ(plain->state, 0);
  EXPECT_EQ(Played("tileboom.wav"), 2);
  // The cracked bricks break in their twelfth update after the hit (the
  // first in the same tick), the coin brick leaving a coin.
  const ActorRef<C2dActor> aboveRef(above);
  EXPECT_EQ(TicksUntilGone(coinBrick, 20), 11);
  EXPECT_FALSE(aboveRef);
  // The coin appears exactly at the coin brick's position.
  ASSERT_EQ(CountOf<CCoin>(), 1);
  EXPECT_EQ(All<CCoin>()[0]->x, 148.0f);
  EXPECT_EQ(All<CCoin>()[0]->y, 300.0f);
  EXPECT_EQ(plain->state, 1);
  EXPECT_EQ(PartsOf(1, PART_ONCE_B), 2) << "one explosion per brick";
  // Listed after the brick that cracked it: its first update came in that tick.
  EXPECT_EQ(TicksUntilGone(plain, 20), 11);
  EXPECT_TRUE(context->blocks.empty());
  EXPECT_EQ(Played("tileboom.wav"), 3);
}

TEST_F(BlocksTest, ACrackingBrickIgnoresFurtherHitsAndOnlyBricksAndBombBricksAnswer) {
  AddHero(300.0f, 200.0f);
  CBrick* first = Make<CBrick>("brick", 116, 300);
  CBrick* second = Make<CBrick>("brick", 148, 300);
  // A null sender and zero arguments are enough for EV_BLOCK_HIT to start a brick cracking.
  first->OnEvent(nullptr, EV_BLOCK_HIT, 0, 0, 0);
  for (int i = 0; i < 5; ++i) context->UpdateActors();
  second->OnEvent(nullptr, EV_BLOCK_HIT, 0, 0, 0);
  // The first brick breaks 7 updates after the 5 already run, 12 in all. The second's stateTicks
  // of 7 shows it kept counting from its own hit.
  EXPECT_EQ(TicksUntilGone(first, 20), 7);
  EXPECT_EQ(second->stateTicks, 7) << "the first's hit did not restart it";
  EXPECT_EQ(Played("tileboom.wav"), 2);
  // Damage, bombs and stomps do nothing to a brick.
  CBrick* third = Make<CBrick>("brick", 400, 300);
  // None of damage 5, bomb, stomp or kill changes a brick's state or hp.
  for (int32_t code : {EV_DAMAGE, EV_BOMB, EV_STOMP, EV_KILL}) third->OnEvent(nullptr, code, 5, 0, 0);
  EXPECT_EQ(third->state, 0);
  EXPECT_EQ(third->hp, 0);
  CBombBrick* bomb = Make<CBombBrick>("bombbrick", 500, 300);
  // A bomb brick ignores damage but starts its countdown on EV_BOMB.
  bomb->OnEvent(nullptr, EV_DAMAGE, 5, 0, 0);
  EXPECT_EQ(bomb->state, 0);
  bomb->OnEvent(nullptr, EV_BOMB, 0, 0, 0);
  EXPECT_EQ(bomb->state, 1);
}

TEST_F(BlocksTest, AChainWaitsBeyondSixHundredPixels) {
  TestHero* hero = AddHero(100.0f, 200.0f);
  CBrick* near = Make<CBrick>("brick", 668, 300);  // 568 away
  CBrick* far = Make<CBrick>("brick", 700, 300);   // 600 away
  near->OnEvent(nullptr, EV_BLOCK_HIT, 0, 0, 0);
  EXPECT_EQ(TicksUntilGone(near, 20), 12);
  EXPECT_EQ(far->state, 1);
  for (int i = 0; i < 30; ++i) context->UpdateActors();
  // far was cracked by near (state 1), but exactly 600 pixels from the hero its stateTicks stays 0
  // for 30 updates. Moving the hero one pixel closer lets it finish in 12.
  EXPECT_EQ(far->stateTicks, 0) << "far from the hero it waits";
  hero->x = 101.0f;
  EXPECT_EQ(TicksUntilGone(far, 20), 12);
  EXPECT_TRUE(context->blocks.empty());
}

TEST_F(BlocksTest, SwitchPressedFromAboveOnly) {
  TestHero* hero = AddHero(500.0f, 300.0f);  // walking into its side
  CSwitch* sw = Make<CSwitch>("switch", 520, 300, 4);
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->height, 21.0f);
  // With the hero at the same y, beside the switch, five updates leave it unpressed and flag 4
  // unset.
  for (int i = 0; i < 5; ++i) sw->Update();
  EXPECT_EQ(sw->state, 0);
  EXPECT_FALSE(GameState.SwitchSet(4));
  hero->y = 279.0f;  // feet on its top
  sw->Update();
  EXPECT_EQ(sw->state, 1);
  EXPECT_EQ(sw->action, 18);
  // Pressing lowers the switch's height from 21 to 16.
  EXPECT_EQ(sw->height, 16.0f);
  EXPECT_TRUE(GameState.SwitchSet(4));
  EXPECT_EQ(Played("sw.wav"), 1);
  hero->y = 284.0f;
  for (int i = 0; i < 5; ++i) sw->Update();
  EXPECT_EQ(Played("sw.wav"), 1) << "pressed once for good";
  EXPECT_EQ(sw->stateTicks, 0) << "no animation step";
  // An index outside the flags sets nothing.
  CSwitch* odd = Make<CSwitch>("switch", 1000, 300, 100);
  hero->x = 1000.0f;
  hero->y = 279.0f;
  odd->Update();
  // An index of 100 still presses the switch, but the flag sum stays 1, from switch 4 alone.
  EXPECT_EQ(odd->state, 1);
  int set = 0;
  for (int32_t flag : GameState.switchFlags) set += flag;
  EXPECT_EQ(set, 1);
}

TEST_F(BlocksTest, TwoDoorsOfOneIndexRiseTogether) {
  AddHero(2000.0f, 300.0f);  // doors do not care how far the hero is
  CDoor* gate = Make<CDoor>("gate", 600, 384, 9);
  CDoor* gate2 = Make<CDoor>("gate2", 700, 384, 9);
  CDoor* other = Make<CDoor>("gate", 800, 384, -1);
  ASSERT_NE(gate2, nullptr);
  EXPECT_EQ(gate->action, 0);
  // The two door names give different actions but share index 9. The door with index -1 never
  // opens.
  EXPECT_EQ(gate2->action, 1);
  EXPECT_EQ(gate->height, 192.0f);
  for (int i = 0; i < 10; ++i) context->UpdateActors();
  EXPECT_EQ(gate->stateTicks, 0) << "a closed door does not tick";
  GameState.SetSwitch(9);
  int updates = 0;
  while (gate->state != 2 && updates < 500) {
    context->UpdateActors();
    ++updates;
  }
  // The rise of 258 pixels over the 129 counted updates after the first is 2 pixels per update.
  // Both doors of index 9 stop at state 2.
  EXPECT_EQ(updates, 1 + 129);
  EXPECT_EQ(gate->y, 384.0f - 258.0f);
  EXPECT_EQ(gate2->y, 384.0f - 258.0f);
  EXPECT_EQ(gate2->state, 2);
  EXPECT_EQ(other->state, 0);
  EXPECT_EQ(Played("window.wav"), 2);
  // Raised doors stay listed in blocks.
  EXPECT_EQ(context->blocks.size(), 3u);
}

TEST_F(BlocksTest, BossGateDropsOnceTheHeroIsMoreThanAHundredPastIt) {
  TestHero* hero = AddHero(600.0f, 300.0f);
  CBossBlock1* gate = Make<CBossBlock1>("bossblock1", 500, 384);
  CBossBlock2* gate2 = Make<CBossBlock2>("bossblock2", 500, 384);
  EXPECT_EQ(gate->depth, -1.0f);
  EXPECT_EQ(gate2->depth, -1.0f);
  EXPECT_EQ(gate->action, 5);
  EXPECT_EQ(gate2->action, 6);
  for (int i = 0; i < 5; ++i) context->UpdateActors();
  EXPECT_EQ(gate->state, 0) << "exactly 100 to the right";
  // 601 is 101 past the gate at 500, so the next update starts the drop (state 1) without moving
  // the gate yet.
  hero->x = 601.0f;
  context->UpdateActors();
  EXPECT_EQ(gate->state, 1);
  EXPECT_EQ(gate->y, 384.0f);
  int updates = 0;
  while (gate->state == 1 && updates < 100) {
    context->UpdateActors();
    ++updates;
  }
  EXPECT_EQ(updates, 33);
  // 33 updates lower both gates by 99 pixels, 3 per update, before the state leaves 1. Moving the
  // hero back afterwards does not raise them.
  EXPECT_EQ(gate->y, 384.0f + 99.0f);
  EXPECT_EQ(gate2->y, 384.0f + 99.0f);
  hero->x = 0.0f;
  for (int i = 0; i < 5; ++i) context->UpdateActors();
  EXPECT_EQ(gate->state, 2);
  EXPECT_EQ(gate->y, 384.0f + 99.0f);
}

TEST_F(BlocksTest, SpringResendsWhileTheHeroStaysAbove) {
  TestHero* hero = AddHero(500.0f, 300.0f);  // beside it
  CSpring* spring = Make<CSpring>("spring", 520, 300);
  EXPECT_EQ(spring->width, 50.0f);
  EXPECT_EQ(spring->action, 21);
  spring->Update();
  EXPECT_EQ(hero->Count(EV_SPRING), 0);
  // At y 282 the hero stands on the spring; each Update while it stays there sends EV_SPRING again
  // and plays spring.wav.
  hero->y = 282.0f;  // on its top
  spring->Update();
  spring->Update();
  EXPECT_EQ(hero->Count(EV_SPRING), 2);
  EXPECT_EQ(Played("spring.wav"), 2);
  EXPECT_EQ(spring->state, 1);
  EXPECT_EQ(spring->action, 22);
  hero->y = 100.0f;  // gone up
  int updates = 0;
  while (spring->state == 1 && updates < 100) {
    spring->Update();
    ++updates;
  }
  // After the hero leaves, state 1 lasts 3 * kFrames updates and the spring ends on its last
  // animation frame.
  EXPECT_EQ(updates, 3 * kFrames);
  EXPECT_EQ(spring->frame, kFrames - 1) << "rests on the last frame";
}

}  // namespace

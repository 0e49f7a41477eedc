// The hero's answers to every event: pickups, springs, skates, grabs, hits,
// harm under water, monster contact with its stomps and combo, the stage clear,
// and the events that a dying or victorious hero no longer takes.
#include <gtest/gtest.h>

#include "tests/fixtures/hero_world.h"

namespace {

// Tests call the hero's OnEvent directly, between steps of a HeroWorld, and check what each event
// does: the sounds it plays, the actors it raises (PartsSince), the GameState counters and the
// hero's state, hp, speed and held monster. When the answer goes back to a monster, a TestMonster
// is the sender, and its received events are counted by code. SoundMark and ActorMark are taken
// just before an event, so only what that event caused is compared. GameState is global, so each
// test sets the values it checks before sending. Parameterized suites cover pickups,
// stomp-or-touch contact and fast slides row by row; the single tests follow sequences such as
// hurt recovery, the stomp combo and the stage-clear flight.
struct PickupRow {
  const char* name;
  int32_t code;
  int32_t a;
  const char* sound;  // "" when none
  int part;           // the part raised, -1 for none
  // A plain function pointer, so a row can hold a captureless lambda; it gets the GameState copied
  // before the event, so counters are checked as deltas.
  void (*check)(const CPlayer& hero, const GameStateRecord& before);
};

class HeroPickup : public ::testing::TestWithParam<PickupRow> {};

TEST_P(HeroPickup, TakesItsEvent) {
  const PickupRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  // hp 3 gives Heal (a of 4) and Power something to change: Heal leaves 3 + 4 = 7, while Power
  // sets 5 whatever came before.
  w.hero->hp = 3;
  GameState.lives = 2;
  const GameStateRecord before = GameState;
  const size_t mark = HeroWorld::SoundMark();
  const size_t actors = w.ActorMark();
  // No sender, since none of these answers go back to a monster.
  w.hero->OnEvent(nullptr, row.code, row.a, 0, 0);
  const std::vector<std::string> sounds = w.SoundsSince(mark);
  // Checking the first character tells the empty sound, meaning none, from a named one.
  if (*row.sound) {
    EXPECT_EQ(sounds, std::vector<std::string>{row.sound});
  } else {
    EXPECT_TRUE(sounds.empty());
  }
  EXPECT_EQ(w.PartsSince(actors), row.part >= 0 ? std::vector<int>{row.part} : std::vector<int>{});
  row.check(*w.hero, before);
}

// Fruit with a of 3 scores 400 and raises part 16, OneUp raises part 22, and Kill drops hp to 0
// and goes straight to PS_DIE.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeroPickup,
    ::testing::Values(
        PickupRow{"Gem", EV_GEM, 0, "gem.wav", -1,
                  [](const CPlayer&, const GameStateRecord& b) { EXPECT_EQ(GameState.gemsTaken, b.gemsTaken + 1); }},
        PickupRow{"Star", EV_STAR, 0, "star.wav", -1,
                  [](const CPlayer&, const GameStateRecord& b) { EXPECT_EQ(GameState.starCoins, b.starCoins + 1); }},
        PickupRow{"Coin", EV_COIN, 0, "coin.wav", -1,
                  [](const CPlayer&, const GameStateRecord& b) {
                    EXPECT_EQ(GameState.coinsTaken, b.coinsTaken + 1);
                    EXPECT_EQ(GameState.coinCounter, b.coinCounter + 1);
                    EXPECT_EQ(GameState.lives, b.lives);
                  }},
        PickupRow{"Power", EV_POWER, 0, "power.wav", -1,
                  [](const CPlayer& h, const GameStateRecord&) { EXPECT_EQ(h.hp, 5); }},
        PickupRow{"Fruit", EV_FRUIT, 3, "fruit.wav", 16,
                  [](const CPlayer&, const GameStateRecord& b) { EXPECT_EQ(GameState.score, b.score + 400); }},
        PickupRow{"OneUp", EV_ONE_UP, 0, "1up.wav", 22,
                  [](const CPlayer&, const GameStateRecord& b) { EXPECT_EQ(GameState.lives, b.lives + 1); }},
        PickupRow{"BoxTouch", EV_BOX_TOUCH, 0, "", -1,
                  [](const CPlayer& h, const GameStateRecord& b) {
                    EXPECT_EQ(h.state, PS_STAND);
                    EXPECT_EQ(GameState.score, b.score);
                  }},
        PickupRow{"Heal", EV_HEAL, 4, "", -1, [](const CPlayer& h, const GameStateRecord&) { EXPECT_EQ(h.hp, 7); }},
        PickupRow{"Kill", EV_KILL, 0, "zibbodie.wav", -1,
                  [](const CPlayer& h, const GameStateRecord&) {
                    EXPECT_EQ(h.hp, 0);
                    EXPECT_EQ(h.state, PS_DIE);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// 98 becomes 99 with no life; the next coin wraps the counter to 0 and adds a life, with the coin
// sound played before the 1up sound.
TEST(HeroEvents, TheHundredthCoinGivesALifeAndStartsTheCountAgain) {
  HeroWorld w;
  GameState.lives = 3;
  GameState.coinCounter = 98;
  w.hero->OnEvent(nullptr, EV_COIN, 0, 0, 0);
  EXPECT_EQ(GameState.coinCounter, 99);
  EXPECT_EQ(GameState.lives, 3);
  const size_t mark = HeroWorld::SoundMark();
  w.hero->OnEvent(nullptr, EV_COIN, 0, 0, 0);
  EXPECT_EQ(GameState.coinCounter, 0);
  EXPECT_EQ(GameState.lives, 4);
  EXPECT_EQ(w.SoundsSince(mark), (std::vector<std::string>{"coin.wav", "1up.wav"}));
}

TEST(HeroEvents, ASpringLaunchesAStandingHeroButNotARisingOne) {
  HeroWorld w;
  w.RunTo(20);
  // Any upward speed counts as rising, so a vy of -0.5 leaves the spring unanswered.
  w.hero->vy = -0.5f;
  w.hero->OnEvent(nullptr, EV_SPRING, 0, 0, 0);
  EXPECT_EQ(w.hero->state, PS_STAND);
  w.hero->vy = 0.0f;
  // The launch also clears onPlatform, so the hero leaves a platform it stood on.
  w.hero->onPlatform = 1;
  w.hero->OnEvent(nullptr, EV_SPRING, 0, 0, 0);
  EXPECT_EQ(w.hero->state, PS_RISE);
  EXPECT_EQ(w.hero->vy, -15.0f);
  EXPECT_TRUE(w.hero->airborne);
  EXPECT_EQ(w.hero->onPlatform, 0);
  // Carrying, it rises with the monster.
  w.hero->holding = 1;
  // A falling speed of 2 still launches, so only upward speed blocks the spring.
  w.hero->vy = 2.0f;
  w.hero->OnEvent(nullptr, EV_SPRING, 0, 0, 0);
  EXPECT_EQ(w.hero->state, PS_HOLD_RISE);
  EXPECT_EQ(w.hero->vy, -15.0f);
}

TEST(HeroEvents, ASkateStartsASlideInItsDirection) {
  HeroWorld w;
  w.RunTo(20);
  // An a of 0 slides with facing 0 and mirrored 0.
  w.hero->OnEvent(nullptr, EV_SKATE, 0, 0, 0);
  EXPECT_EQ(w.hero->state, PS_SLIDE);
  EXPECT_EQ(w.hero->facing, 0);
  EXPECT_EQ(w.hero->mirrored, 0);
}

TEST(HeroEvents, AGrabbedMonsterIsHeld) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(110.0f, 319.5f);
  w.hero->vx = 3.0f;
  const size_t mark = HeroWorld::SoundMark();
  // heldKind takes the event's a (9 here), and the hero stops (vx 0) with the same 80 safe ticks
  // as a grab by B.
  w.hero->OnEvent(monster, EV_GRABBED, 9, 0, 0);
  EXPECT_EQ(w.hero->state, PS_GRAB);
  EXPECT_EQ(w.hero->holding, 1);
  EXPECT_EQ(w.hero->held.Get(), monster);
  EXPECT_EQ(w.hero->heldKind, 9);
  EXPECT_EQ(w.hero->safe, 80);
  EXPECT_EQ(w.hero->vx, 0.0f);
  EXPECT_EQ(w.SoundsSince(mark), std::vector<std::string>{"grab.wav"});
}

TEST(HeroEvents, AHitLetsTheHeldMonsterGo) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(110.0f, 319.5f);
  w.hero->OnEvent(monster, EV_GRABBED, 1, 0, 0);
  w.hero->safe = 0;
  // Put well inside the grab state before the damage arrives.
  w.hero->stateTicks = 10;
  w.hero->OnEvent(monster, EV_DAMAGE, 1, 0, 0);
  EXPECT_EQ(monster->Count(EV_RELEASE), 1);
  EXPECT_EQ(monster->state, ES_WALK);
  EXPECT_EQ(w.hero->holding, 0);
  EXPECT_FALSE(w.hero->held);
}

TEST(HeroEvents, HarmHurtsWithoutKnockBackAndScrewsHitBack) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(130.0f, 319.5f);
  w.hero->OnEvent(monster, EV_GRABBED, 1, 0, 0);
  w.RunTo(40);
  ASSERT_EQ(w.hero->state, PS_HOLD_STAND);
  w.hero->safe = 0;
  // The monster is first held, so the test can show that harm, unlike damage, keeps it held.
  w.hero->stateTicks = 0;  // harm is taken in the first ticks of a state too
  const float x = w.hero->x;
  w.hero->OnEvent(monster, EV_HARM, 1, 0, 0);
  EXPECT_EQ(w.hero->state, PS_HURT);
  EXPECT_EQ(w.hero->stateBeforeHurt, PS_HOLD_STAND);
  // No knockback: x is unchanged, while hp drops from 5 to 4, with 3 frozen updates and 100 safe
  // ticks.
  EXPECT_EQ(w.hero->x, x);
  EXPECT_EQ(w.hero->hp, 4);
  EXPECT_EQ(w.hero->holding, 1) << "the monster stays held";
  EXPECT_EQ(w.hero->freeze, 3);
  EXPECT_EQ(w.hero->safe, 100);
  // While safe, harm is ignored.
  w.hero->OnEvent(monster, EV_HARM, 1, 0, 0);
  EXPECT_EQ(w.hero->hp, 4);
  // The hurt ends in the state it interrupted: 3 frozen updates, then 4 frames of 5 ticks.
  const int back = w.StepUntil([&] { return w.hero->state != PS_HURT; });
  // Four frames of five ticks are 20, plus the step on which the end is seen makes 21; with the 3
  // frozen updates the hurt ends on update 40 + 3 + 21 = 64.
  EXPECT_EQ(back, 40 + 3 + 21);
  EXPECT_EQ(w.hero->state, PS_HOLD_STAND);
  // In a screw state harm is answered with a screw hit, and nothing else.
  w.hero->SetState(PS_SCREW_LEFT);
  w.hero->safe = 0;
  w.hero->OnEvent(monster, EV_HARM, 1, 0, 0);
  EXPECT_EQ(monster->Count(EV_SCREW_HIT), 1);
  EXPECT_EQ(w.hero->hp, 4);
  EXPECT_EQ(w.hero->state, PS_SCREW_LEFT);
}

// The contact of a monster: a stomp from above while falling, else a touch.
struct ContactRow {
  const char* name;
  int32_t state;
  float dx;      // hero x - monster x
  float dy;      // hero y - monster y
  // Passed as the event's a; the EnemyBullet row shows that -1 never stomps.
  int32_t a;
  bool stomps;
};

class HeroContact : public ::testing::TestWithParam<ContactRow> {};

TEST_P(HeroContact, StompsOrTouches) {
  const ContactRow& row = GetParam();
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(200.0f, 319.5f);
  w.hero->SetState(row.state);
  w.hero->holding = row.state == PS_HOLD_FALL ? 1 : 0;
  w.hero->x = monster->x + row.dx;
  w.hero->y = monster->y + row.dy;
  GameState.score = 0;
  w.hero->OnEvent(monster, EV_CONTACT, row.a, 0, 0);
  EXPECT_EQ(monster->Count(EV_STOMP), row.stomps ? 1 : 0);
  EXPECT_EQ(monster->Count(EV_TOUCH), row.stomps ? 0 : 1);
  if (row.stomps) {
    // A stomp bounces the hero into a takeoff, the carrying one when holding, and the first stomp
    // of a combo scores 100.
    EXPECT_EQ(w.hero->state, row.state == PS_HOLD_FALL ? PS_HOLD_TAKEOFF : PS_TAKEOFF);
    EXPECT_EQ(GameState.score, 100);
  }
}

// The edge rows put the stomp limits between 29.9 and 30 px to the side and between 3.9 and 4 px
// below the monster's y, and only a falling state stomps.
INSTANTIATE_TEST_SUITE_P(Rows, HeroContact,
                         ::testing::Values(ContactRow{"FromAbove", PS_FALL, 0.0f, -20.0f, 0, true},
                                           ContactRow{"Carrying", PS_HOLD_FALL, 0.0f, -20.0f, 0, true},
                                           ContactRow{"Edge29Right", PS_FALL, 29.9f, -20.0f, 0, true},
                                           ContactRow{"Edge30Left", PS_FALL, -30.0f, -20.0f, 0, false},
                                           ContactRow{"FeetJustAbove", PS_FALL, 0.0f, 3.9f, 0, true},
                                           ContactRow{"FeetTooLow", PS_FALL, 0.0f, 4.0f, 0, false},
                                           ContactRow{"EnemyBullet", PS_FALL, 0.0f, -20.0f, -1, false},
                                           ContactRow{"Rising", PS_RISE, 0.0f, -20.0f, 0, false},
                                           ContactRow{"Standing", PS_STAND, 0.0f, 0.0f, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroEvents, NineStompsInARowClimbTheComboTable) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(200.0f, 319.5f);
  GameState.score = 0;
  // Scores double from 100 to 6400 and then stay at 10000, so nine stomps total 12700 + 20000 =
  // 32700; pop-up parts climb from 14 and stay at 21.
  const int32_t scores[9] = {100, 200, 400, 800, 1600, 3200, 6400, 10000, 10000};
  const int popUps[9] = {14, 15, 16, 17, 18, 19, 20, 21, 21};
  int32_t total = 0;
  for (int i = 0; i < 9; ++i) {
    // Each stomp leaves the hero in a takeoff, so the fall is set again; SetState(PS_FALL) keeps
    // the combo, unlike the standing states tested below.
    w.hero->SetState(PS_FALL);
    w.hero->x = 200.0f;
    w.hero->y = 300.0f;
    const size_t mark = HeroWorld::SoundMark();
    const size_t actors = w.ActorMark();
    w.hero->OnEvent(monster, EV_CONTACT, 0, 0, 0);
    total += scores[i];
    EXPECT_EQ(GameState.score, total) << i;
    EXPECT_EQ(w.hero->combo, i < 8 ? i + 1 : 8);
    // Each stomp raises its pop-up, then a part 0.
    EXPECT_EQ(w.PartsSince(actors), (std::vector<int>{popUps[i], 0})) << i;
    EXPECT_EQ(w.SoundsSince(mark), std::vector<std::string>{"press.wav"});
  }
}

TEST(HeroEvents, AFlyBouncesTheHeroWithoutScoreAndStandingEndsTheCombo) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(200.0f, 319.5f);
  GameState.score = 0;
  w.hero->x = 200.0f;
  w.hero->y = 300.0f;
  w.hero->SetState(PS_FALL);
  w.hero->OnEvent(monster, EV_CONTACT, 0, 0, 0);
  w.hero->SetState(PS_FALL);
  // The fourth argument of 1 still stomps but scores nothing and resets the combo to 0, so the
  // next stomp scores 100 again.
  w.hero->OnEvent(monster, EV_CONTACT, 0, 1, 0);
  EXPECT_EQ(w.hero->combo, 0);
  EXPECT_EQ(GameState.score, 100);
  EXPECT_EQ(monster->Count(EV_STOMP), 2);
  w.hero->SetState(PS_FALL);
  w.hero->OnEvent(monster, EV_CONTACT, 0, 0, 0);
  EXPECT_EQ(GameState.score, 200) << "after the fly the combo starts at 100 again";
  // Entering PS_STAND or PS_HOLD_STAND clears the combo.
  w.hero->SetState(PS_STAND);
  EXPECT_EQ(w.hero->combo, 0);
  w.hero->combo = 5;
  w.hero->SetState(PS_HOLD_STAND);
  EXPECT_EQ(w.hero->combo, 0);
}

// A slide faster than 4 px a tick (or the twister) stomps whatever hits it.
struct FastSlideRow {
  const char* name;
  int32_t state;
  float vx;
  bool stomps;
};

class HeroFastSlide : public ::testing::TestWithParam<FastSlideRow> {};

TEST_P(HeroFastSlide, StompsOnContactAndDamage) {
  const FastSlideRow& row = GetParam();
  // A fresh world per event code, so a hit from the first cannot leave safe ticks that shield the
  // hero from the second.
  for (int32_t code : {EV_CONTACT, EV_DAMAGE}) {
    HeroWorld w;
    w.RunTo(20);
    TestMonster* monster = w.AddMonster(110.0f, 319.5f);
    w.hero->SetState(row.state);
    w.hero->stateTicks = 10;
    w.hero->vx = row.vx;
    const size_t actors = w.ActorMark();
    w.hero->OnEvent(monster, code, 1, 0, 0);
    EXPECT_EQ(monster->Count(EV_STOMP), row.stomps ? 1 : 0) << code;
    // Unstomped, the touch is answered with a hit.
    EXPECT_EQ(w.hero->hp, row.stomps ? 5 : 4) << code;
    if (row.stomps) {
      // A sliding stomp raises only part 0, without the combo's pop-up.
      EXPECT_EQ(w.PartsSince(actors), std::vector<int>{0});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HeroFastSlide,
                         ::testing::Values(FastSlideRow{"SlideAt4", PS_SLIDE, 4.0f, false},
                                           FastSlideRow{"SlideAt4_01", PS_SLIDE, 4.01f, true},
                                           FastSlideRow{"SlideJumpLeft", PS_SLIDE_JUMP, -5.0f, true},
                                           FastSlideRow{"Twister", PS_TWISTER, 6.0f, true},
                                           FastSlideRow{"WalkingFast", PS_WALK, 5.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroEvents, TheStageClearPoseFliesAwayAndIgnoresHitsSpringsAndSkates) {
  HeroWorld w;
  w.RunTo(20);
  TestMonster* monster = w.AddMonster(110.0f, 319.5f);
  const size_t mark = HeroWorld::SoundMark();
  w.hero->OnEvent(nullptr, EV_STAGE_CLEAR, 0, 0, 0);
  EXPECT_EQ(w.hero->state, PS_STAGE_CLEAR);
  EXPECT_EQ(w.hero->facing, 1);
  EXPECT_EQ(w.hero->mirrored, 0);
  EXPECT_EQ(w.SoundsSince(mark), std::vector<std::string>{"stageclr.wav"});
  w.hero->stateTicks = 10;
  // Each of these leaves the pose unchanged, and none is answered to the sender.
  for (int32_t code : {EV_DAMAGE, EV_HARM, EV_CONTACT, EV_SPRING, EV_SKATE}) {
    w.hero->OnEvent(monster, code, 1, 0, 0);
    EXPECT_EQ(w.hero->state, PS_STAGE_CLEAR) << code;
  }
  EXPECT_EQ(w.hero->hp, 5);
  EXPECT_TRUE(monster->events.empty()) << "not even a touch goes back";
  w.hero->OnEvent(nullptr, EV_COIN, 0, 0, 0);
  // Before the flight starts, a coin still counts.
  EXPECT_EQ(GameState.coinsTaken, 1) << "pickups still count";
  // Four frames of five ticks (seen ended on the next step), then the flight: 8 px right and up a tick,
  // with no physics.
  const int flying = w.StepUntil([&] { return w.hero->state == PS_FLY_AWAY; });
  EXPECT_EQ(flying, 20 + 21);
  const float x = w.hero->x, y = w.hero->y;
  w.Step();
  // The flight moves 8 px right and 8 px up each step, with no gravity.
  EXPECT_EQ(w.hero->x, x + 8.0f);
  EXPECT_EQ(w.hero->y, y - 8.0f);
  w.hero->OnEvent(nullptr, EV_COIN, 0, 0, 0);
  w.hero->OnEvent(nullptr, EV_STAGE_CLEAR, 0, 0, 0);
  EXPECT_EQ(GameState.coinsTaken, 1) << "flying away, every event is ignored";
  EXPECT_EQ(w.hero->state, PS_FLY_AWAY);
}

TEST(HeroEvents, ADyingHeroStillReachesTheStageClearButIgnoresSpringsAndSkates) {
  HeroWorld w;
  w.RunTo(20);
  // EV_KILL drops hp to 0 and sets PS_DIE at once.
  w.hero->OnEvent(nullptr, EV_KILL, 0, 0, 0);
  ASSERT_EQ(w.hero->state, PS_DIE);
  w.hero->OnEvent(nullptr, EV_SPRING, 0, 0, 0);
  w.hero->OnEvent(nullptr, EV_SKATE, 1, 0, 0);
  EXPECT_EQ(w.hero->state, PS_DIE);
  // From PS_DIE the stage clear still takes over.
  w.hero->OnEvent(nullptr, EV_STAGE_CLEAR, 0, 0, 0);
  EXPECT_EQ(w.hero->state, PS_STAGE_CLEAR);
  // A sinking death ignores even the stage clear.
  w.hero->SetState(PS_SINK_DIE);
  w.hero->OnEvent(nullptr, EV_STAGE_CLEAR, 0, 0, 0);
  // Neither the stage clear nor a second kill changes PS_SINK_DIE.
  w.hero->OnEvent(nullptr, EV_KILL, 0, 0, 0);
  EXPECT_EQ(w.hero->state, PS_SINK_DIE);
}

}  // namespace

// The fifth boss's stage on the fake host with the real hero: under the roof
// over the whole room the hovering boss stays low enough for a thrown bomb
// and high enough to pass over the hero's head. A pilot stomps a bomb, grabs
// it and throws it into the boss, keeping out of its walk and out of the way
// of its bolts (under its back half), three times. The boss dies, the stage
// frame gets one FM_STAGE_CLEAR 151 ticks after the killing hit, tallies and
// changes to the fourth world's map. The recorded buttons, replayed, give the
// same fight.
#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/bosses/boss5.h"
#include "game/actors/monsters/land/bomb_enemies.h"
#include "tests/fixtures/boss_fight.h"
#include "tests/fixtures/throw_pilot.h"

namespace {

constexpr int32_t kStage040601 = 38;

struct Boss5Pilot {
  ThrowPilot pilot;
  float gap;
  static constexpr float kLeftmost = 250.0f;   // the pit's bank is at 128
  static constexpr float kRightmost = 1100.0f;  // the exit is at 1168
  // Under the roof the hovering boss's underside is 10 px above the hero's
  // head: it is harmless over a hero that stays on the ground.
  static bool Low(const CBoss5* boss) { return boss->y > 330.0f; }
  static bool Harmful(const CBoss5* boss) {
    return boss->blink == 0 && boss->state != CBoss5::kHit && boss->state != CBoss5::kDying && Low(boss);
  }
  std::vector<int> operator()(const CGameFrame& stage, CPlayer* hero, CBoss5* boss,
                              const std::vector<CEnemy*>& bombs) {
    if (stage.mode != SM_PLAY) {
      closing = !closing;
      return closing ? std::vector<int>{PB_A} : std::vector<int>{};
    }
    if (!hero) return {};
    const float hx = hero->x;
    const float bossX = boss ? boss->x : 2000.0f;
    const float d = bossX - hx;
    const float side = d > 0 ? -1.0f : 1.0f;  // the hero's side of the boss
    int buttons = 0;
    if (hero->holding && boss && boss->state != CBoss5::kDying && boss->state != CBoss5::kWaiting &&
        std::fabs(d) < gap + 40.0f) {
      // Near enough: throw from here.
      buttons = pilot.Steer(hero, bombs, hx, bossX, true, hx);
    } else {
      float spot = bossX + side * gap;
      if (spot < kLeftmost || spot > kRightmost) spot = bossX - side * gap;
      const bool awake = boss && boss->state != CBoss5::kWaiting;
      // The boss wakes only for a hero who holds a bomb.
      const float home = awake || hero->holding ? (bossX > 640.0f ? 400.0f : 900.0f) : 420.0f;
      buttons = pilot.Steer(hero, bombs, spot, bossX, false, home);
    }
    if (boss && boss->state == CBoss5::kVolley && boss->stateTicks < 70 && !Low(boss)) {
      // Its bolts leave its mouth forward and downward: under its back half
      // the hero is out of their way.
      const float back = bossX + (boss->facing ? -40.0f : 40.0f);
      const float dx = back - hx;
      buttons &= ~(ThrowPilot::kLeft | ThrowPilot::kRight | ThrowPilot::kA);
      if (std::fabs(dx) > 20.0f) buttons |= dx > 0 ? ThrowPilot::kRight : ThrowPilot::kLeft;
    }
    if (boss && Harmful(boss) && std::fabs(d) < 150.0f) {
      // Away from it on the ground, toward the room's middle when cornered.
      const bool left = d > 0 ? hx > kLeftmost : hx > kRightmost;
      buttons = (buttons & ~(ThrowPilot::kLeft | ThrowPilot::kRight | ThrowPilot::kA)) |
                (left ? ThrowPilot::kLeft : ThrowPilot::kRight);
    }
    // No jump into the boss over the hero: step back from a bomb instead.
    if (boss && !Low(boss) && std::fabs(d) < 140.0f && (buttons & ThrowPilot::kA) && !hero->holding) {
      buttons &= ~(ThrowPilot::kA | ThrowPilot::kLeft | ThrowPilot::kRight);
      for (const CEnemy* m : bombs)
        if (ThrowPilot::Walking(m) && std::fabs(m->x - hx) < 120.0f) buttons |= m->x > hx ? ThrowPilot::kLeft : ThrowPilot::kRight;
    }
    if (hx > kRightmost) buttons = (buttons & ~ThrowPilot::kRight) | ThrowPilot::kLeft;  // never into the exit
    pilot.previous = buttons;
    return ThrowPilot::AsList(buttons);
  }
  bool closing = false;
};

class Boss5Stage : public BossFightTest {
 protected:
  std::vector<CEnemy*> Bombs() const {
    std::vector<CEnemy*> bombs;
    for (CBoom* b : All<CBoom>()) bombs.push_back(b);
    return bombs;
  }
};

// The pilot's gap: from 180 px it throws, out of the reach of the boss's walk.
TEST_F(Boss5Stage, ThreeThrownBombsWinTheStage) {
  Boss5Pilot pilot{{}, 180.0f};
  std::vector<Buttons> timeline;
  const FightResult won = Fight<CBoss5>(
      "040601", kStage040601, 5000,
      [&](int32_t) {
        const auto bosses = All<CBoss5>();
        return pilot(*frame_, player, bosses.empty() ? nullptr : bosses.front(), Bombs());
      },
      &timeline);
  // Each bomb in flight costs two hit points (its answer and the boss's own
  // count) and drops six star items: 5, 3, 1, -1.
  ASSERT_EQ(BossHps(won), (std::vector<int32_t>{5, 3, 1, -1}));
  for (size_t i = 1; i < won.marks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(won.marks[i].heroHp, 1);
    EXPECT_EQ(won.marks[i].items, 6);
  }
  // 150 ticks of explosions: the clear comes on the tick its AI finds 151,
  // and the boss is gone on that tick; the frame heard it once.
  ExpectStageWon(won, 151, "theme4");
  ASSERT_NE(player, nullptr);
  EXPECT_GE(player->hp, 1);

  // The same buttons again, as a fixed timeline: the same fight.
  const FightResult again = Fight<CBoss5>("040601", kStage040601, 5000, nullptr, &timeline);
  EXPECT_EQ(again, won);
}

}  // namespace

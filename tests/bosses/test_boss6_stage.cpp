// The final boss's stage on the fake host with the real hero: the boss's
// walk and dash stay inside its pen; from outside it a pilot stomps a bomb
// (or a monster the boss summons), grabs it and throws it into the boss
// while it neither blinks nor dashes unseen, stepping back from its spells'
// low shots, four times. The boss dies; 151 ticks later the save offer is
// withdrawn and the frame changes to the ending, with no stage clear. The
// recorded buttons, replayed, give the same fight.
#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/bosses/boss6.h"
#include "game/actors/monsters/land/bomb_enemies.h"
#include "game/actors/shots/bullet.h"
#include "tests/fixtures/boss_fight.h"
#include "tests/fixtures/throw_pilot.h"

namespace {

constexpr int32_t kStage050301 = 42;

struct Boss6Pilot {
  ThrowPilot pilot;
  static constexpr float kThrowSpot = 580.0f;  // left of the pen's block at x 640
  static constexpr float kWaitSpot = 300.0f;   // near enough to call the bombs
  static constexpr float kLeftmost = 230.0f;   // the pit's bank is at 128
  static constexpr float kReach = 220.0f;      // from the hero to the boss, for a throw
  static bool Hittable(const CBoss6* boss) {
    return boss->blink == 0 && boss->state != CBoss6::kDash && boss->state != CBoss6::kDying;
  }
  std::vector<int> operator()(const CGameFrame& stage, CPlayer* hero, CBoss6* boss,
                              const std::vector<CEnemy*>& supply) {
    if (stage.mode != SM_PLAY) {
      closing = !closing;
      return closing ? std::vector<int>{PB_A} : std::vector<int>{};
    }
    if (!hero || !boss) return {};
    const float hx = hero->x;
    const bool throwNow = Hittable(boss) && boss->x - hx < kReach;
    int buttons = pilot.Steer(hero, supply, kThrowSpot, boss->x, throwNow, kWaitSpot);
    if (boss->state == CBoss6::kSpell && boss->stateTicks > 20 && boss->stateTicks < 70 &&
        boss->x - hx < 220.0f) {
      // Back from the fan's downward shot.
      buttons = (buttons & ~(ThrowPilot::kRight | ThrowPilot::kA | ThrowPilot::kB)) | ThrowPilot::kLeft;
    }
    for (const CBullet* shot : shots) {
      // Back from a low shot coming at the hero.
      const float dx = shot->x - hx;
      if (shot->y > 300.0f && shot->y < 420.0f && std::fabs(dx) < 140.0f && (shot->vx < 0) == (dx > 0))
        buttons = (buttons & ~(ThrowPilot::kLeft | ThrowPilot::kRight | ThrowPilot::kA | ThrowPilot::kB)) |
                  (dx > 0 ? ThrowPilot::kLeft : ThrowPilot::kRight);
    }
    if (hx < kLeftmost) buttons &= ~ThrowPilot::kLeft;  // never toward the pit
    pilot.previous = buttons;
    return ThrowPilot::AsList(buttons);
  }
  std::vector<CBullet*> shots;
  bool closing = false;
};

class Boss6Stage : public BossFightTest {
 protected:
  std::vector<CEnemy*> Supply() const {
    std::vector<CEnemy*> supply;
    for (CEnemy* m : All<CEnemy>())
      if (!dynamic_cast<CBoss6*>(m)) supply.push_back(m);
    return supply;
  }
};

TEST_F(Boss6Stage, FourThrownMonstersEndTheGame) {
  Boss6Pilot pilot;
  pilot.pilot.jumpAt = 60.0f;
  pilot.pilot.sideClear = 60.0f;
  std::vector<Buttons> timeline;
  std::vector<int32_t> itemsBefore;  // the star items as each tick starts
  const auto play = [&](int32_t tick) {
    itemsBefore.push_back(static_cast<int32_t>(All<CItem>().size()));
    // As after a world map that offered to save: the death withdraws it.
    if (tick == 0) GameState.saveOffer = 1;
    const auto bosses = All<CBoss6>();
    pilot.shots = All<CBullet>();
    return pilot(*frame_, player, bosses.empty() ? nullptr : bosses.front(), Supply());
  };
  const FightResult won = Fight<CBoss6>("050301", kStage050301, 4000, play, &timeline);
  // Each throw costs two hit points (its answer and the boss's own count) and
  // drops no item: 8, 6, 4, 2, 0.
  ASSERT_EQ(BossHps(won), (std::vector<int32_t>{8, 6, 4, 2, 0}));
  for (size_t i = 1; i < won.marks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(won.marks[i].heroHp, 1);
    ASSERT_LT(static_cast<size_t>(won.marks[i].tick), itemsBefore.size());
    EXPECT_EQ(won.marks[i].items, itemsBefore[static_cast<size_t>(won.marks[i].tick)]);
  }
  // 150 ticks of explosions, then on the tick its AI finds 151 the boss is
  // gone and the frame changes to the ending: no stage clear, no tally, the
  // save offer withdrawn, no result for the world map.
  EXPECT_EQ(won.bossGoneTick, won.marks.back().tick + 151);
  EXPECT_EQ(won.clearTick, -1);
  EXPECT_EQ(won.next, "ending");
  EXPECT_EQ(won.tally, 0);
  EXPECT_EQ(GameState.saveOffer, 0);
  EXPECT_EQ(GameState.mapResult, 0);
  ASSERT_NE(player, nullptr);
  EXPECT_GE(player->hp, 1);

  // The same buttons again, as a fixed timeline: the same fight.
  const FightResult again = Fight<CBoss6>("050301", kStage050301, 4000, nullptr, &timeline);
  EXPECT_EQ(again, won);
  EXPECT_EQ(GameState.saveOffer, 0);
}

}  // namespace

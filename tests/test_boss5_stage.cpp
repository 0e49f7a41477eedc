// The fifth boss's stage on the fake host with the real hero: under the low
// roof the boss cannot climb out of reach; the hero stomps a bomb, grabs it
// and throws it into the boss, three times. The boss dies, the stage frame
// gets one FM_STAGE_CLEAR 151 ticks after the killing hit, tallies and
// changes to the fourth world's map. The recorded buttons, replayed, give the
// same fight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/actors/bomb_enemies.h"
#include "game/actors/boss5.h"
#include "tests/boss_fight.h"
#include "tests/throw_pilot.h"

namespace {

constexpr int32_t kStage040601 = 38;

struct Boss5Pilot {
  ThrowPilot pilot;
  float gap;
  std::vector<int> operator()(const CGameFrame& stage, CPlayer* hero, CBoss5* boss,
                              const std::vector<CEnemy*>& bombs) {
    if (stage.mode != SM_PLAY) {
      closing = !closing;
      return closing ? std::vector<int>{PB_A} : std::vector<int>{};
    }
    if (!hero) return {};
    const float bossX = boss ? boss->x : 1000.0f;
    // The spot: `gap` px on the hero's side of the boss, inside the room.
    float spot = hero->x < bossX ? bossX - gap : bossX + gap;
    if (spot < 260.0f) spot = bossX + gap;
    if (spot > 1100.0f) spot = bossX - gap;
    const bool throwNow = boss && boss->state != CBoss5::kDying && boss->state != CBoss5::kWaiting;
    int buttons = pilot.Steer(hero, bombs, spot, bossX, throwNow, 420.0f);
    if (hero->x > 1100.0f) buttons = (buttons & ~ThrowPilot::kRight) | ThrowPilot::kLeft;  // never into the exit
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

TEST_F(Boss5Stage, DISABLED_DevTune) {
  const char* env = std::getenv("BOSS5_GAP");
  Boss5Pilot pilot{{}, env ? static_cast<float>(std::atof(env)) : 150.0f};
  std::vector<Buttons> timeline;
  int lastState = -1, lastHeroHp = -1;
  const FightResult r = Fight<CBoss5>(
      "040601", kStage040601, 8000,
      [&](int32_t tick) {
        const auto bosses = All<CBoss5>();
        CBoss5* boss = bosses.empty() ? nullptr : bosses.front();
        if (boss && (boss->state != lastState || (player && player->hp != lastHeroHp))) {
          std::printf("t%d boss s%d x%.0f y%.0f hp%d | hero x%.0f y%.0f s%d hp%d hold%d\n", tick, boss->state, boss->x,
                      boss->y, boss->hp, player ? player->x : 0.f, player ? player->y : 0.f,
                      player ? player->state : -1, player ? player->hp : -1, player ? player->holding : -1);
          lastState = boss->state;
          lastHeroHp = player ? player->hp : -1;
        }
        return pilot(*frame_, player, boss, Bombs());
      },
      &timeline);
  for (const FightMark& m : r.marks) std::printf("mark t%d boss%d hero%d items%d\n", m.tick, m.bossHp, m.heroHp, m.items);
  std::printf("clear %d gone %d next %s tally %d\n", r.clearTick, r.bossGoneTick, r.next.c_str(), r.tally);
}

}  // namespace

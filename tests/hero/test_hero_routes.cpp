// Every route of the demo stages' route table, played by its keys with the
// real hero: the main route reaches the stage's exit (a sub-stage's frame, or
// the stage clear with the victory pose and the flight), the fall route dies
// in the pit with one lost life, and the hint route opens its hint.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/stage_run.h"
#include "tools/mkdata/routes.h"

namespace {

int32_t StageIndexOf(const std::string& frame) {
  for (int32_t i = 0; i < kStageCount; ++i)
    if (frame == StageTable[i].code) return i;
  return -1;
}

std::vector<StageKey> KeysOf(const mkdata::Route& route) {
  std::vector<StageKey> keys;
  for (const mkdata::KeyHold& k : route.keys) keys.push_back({k.key, k.from, k.to});
  return keys;
}

// Frames only data reaches have no stage index; they are entered as stage 0's
// neighbours would be, by name.
void EnterRouteStage(StageRun& run, const mkdata::Route& route) {
  const int32_t index = StageIndexOf(route.frame);
  if (index >= 0) {
    run.Enter(index);
    return;
  }
  GameState.curStage = 0;
  run.frame = new CGameFrame;
  run.frame->name = route.frame;
  run.frame->view = new C2dTView;
  run.frame->context = run.context = new CGameContext;
  CurrentFrame = run.frame;
  run.frame->Init();
  run.hero = run.frame->player.Get();
}

// Enters the route's stage with its keys on the timeline; false when the
// stage made no hero.
bool StartRoute(StageRun& run, const mkdata::Route& route) {
  EnterRouteStage(run, route);
  if (!run.hero) {
    ADD_FAILURE() << "no hero";
    return false;
  }
  run.Hold(KeysOf(route));
  return true;
}

void PlayMain(const mkdata::Route& route) {
  StageRun run;
  if (!StartRoute(run, route)) return;
  const bool toMap = route.target >= 0xFFFA && route.target <= 0xFFFE;
  const int32_t reached = run.RunUntil(
      [&] { return toMap ? run.frame->stageEnding != 0 : !StageRun::NextFrame().empty(); }, route.tickLimit);
  ASSERT_NE(reached, 0) << "the hero stopped at x " << run.hero->x << ", y " << run.hero->y << " in state "
                        << run.hero->state;
  if (!toMap) {
    EXPECT_EQ(StageRun::NextFrame(), StageTable[route.target].code);
    EXPECT_EQ(GameState.curStage, route.target);
    return;
  }
  EXPECT_TRUE(StageRun::NextFrame().empty());
  EXPECT_EQ(run.hero->state, PS_STAGE_CLEAR);
  // The pose, then the flight up and away.
  const int32_t flying = run.RunUntil([&] { return run.hero->state == PS_FLY_AWAY; }, run.ticks + 40);
  EXPECT_NE(flying, 0);
}

void PlayFall(const mkdata::Route& route) {
  StageRun run;
  if (!StartRoute(run, route)) return;
  const int32_t died = run.RunUntil([&] { return run.hero->state == PS_DIE; }, route.tickLimit);
  ASSERT_NE(died, 0) << "the hero stopped at x " << run.hero->x << ", y " << run.hero->y;
  // The death plays out and costs one life.
  run.RunUntil([&] { return !StageRun::NextFrame().empty(); }, run.ticks + 205);
  EXPECT_EQ(GameState.lives, 2);
  EXPECT_EQ(StageRun::NextFrame(), WorldMapName(StageTable[GameState.curStage].world));
}

void PlayHint(const mkdata::Route& route) {
  StageRun run;
  if (!StartRoute(run, route)) return;
  const int32_t shown = run.RunUntil([&] { return run.frame->mode == SM_HINT_OPENING; }, route.tickLimit);
  ASSERT_NE(shown, 0) << "the hero stopped at x " << run.hero->x << ", y " << run.hero->y;
  EXPECT_EQ(run.frame->hintId, route.target);
}

class HeroRoutes : public ::testing::TestWithParam<mkdata::RouteKind> {};

TEST_P(HeroRoutes, EveryRouteOfTheTableHoldsByKeys) {
  for (const mkdata::Route& route : mkdata::Routes()) {
    if (route.kind != GetParam()) continue;
    SCOPED_TRACE(route.frame);
    switch (route.kind) {
      case mkdata::RouteKind::Main:
        PlayMain(route);
        break;
      case mkdata::RouteKind::Fall:
        PlayFall(route);
        break;
      case mkdata::RouteKind::Hint:
        PlayHint(route);
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeroRoutes,
                         ::testing::Values(mkdata::RouteKind::Main, mkdata::RouteKind::Fall, mkdata::RouteKind::Hint),
                         [](const auto& info) {
                           switch (info.param) {
                             case mkdata::RouteKind::Main:
                               return std::string("Main");
                             case mkdata::RouteKind::Fall:
                               return std::string("Fall");
                             default:
                               return std::string("Hint");
                           }
                         });

}  // namespace

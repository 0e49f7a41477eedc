// Every route of the demo stages' route table, played by its keys with the
// real hero: the main route reaches the stage's exit (a sub-stage's frame, or
// the stage clear with the victory pose and the flight), the fall route dies
// in the pit with one lost life, and the hint route opens its hint.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/demo_stage.h"
#include "tools/mkdata/routes.h"

namespace {

// Enters the route's stage with its keys on the timeline; false when the
// stage made no hero. Frames only data reaches have no stage index; they are
// entered as stage 0's neighbours would be, by name.
bool StartRoute(DemoStage& run, const mkdata::Route& route) {
  run.Open(DemoStage::Input::kKeys);
  const int32_t index = DemoStage::StageIndex(route.frame);
  GameState.curStage = index >= 0 ? index : 0;
  run.EnterStage(route.frame);
  if (!run.player) {
    ADD_FAILURE() << "no hero";
    return false;
  }
  run.Hold(route.keys);
  return true;
}

void PlayMain(const mkdata::Route& route) {
  DemoStage run;
  if (!StartRoute(run, route)) return;
  const bool toMap = route.target >= 0xFFFA && route.target <= 0xFFFE;
  const int32_t reached = run.RunUntil(
      [&] { return toMap ? run.frame_->stageEnding != 0 : !DemoStage::NextFrame().empty(); }, route.tickLimit);
  ASSERT_NE(reached, 0) << "the hero stopped at x " << run.player->x << ", y " << run.player->y << " in state "
                        << run.player->state;
  if (!toMap) {
    EXPECT_EQ(DemoStage::NextFrame(), StageTable[route.target].code);
    EXPECT_EQ(GameState.curStage, route.target);
    return;
  }
  EXPECT_TRUE(DemoStage::NextFrame().empty());
  EXPECT_EQ(run.player->state, PS_STAGE_CLEAR);
  // The pose, then the flight up and away.
  const int32_t flying = run.RunUntil([&] { return run.player->state == PS_FLY_AWAY; }, run.ticks + 40);
  EXPECT_NE(flying, 0);
}

void PlayFall(const mkdata::Route& route) {
  DemoStage run;
  if (!StartRoute(run, route)) return;
  const int32_t died = run.RunUntil([&] { return run.player->state == PS_DIE; }, route.tickLimit);
  ASSERT_NE(died, 0) << "the hero stopped at x " << run.player->x << ", y " << run.player->y;
  // The death plays out and costs one life.
  run.RunUntil([&] { return !DemoStage::NextFrame().empty(); }, run.ticks + 205);
  EXPECT_EQ(GameState.lives, 2);
  EXPECT_EQ(DemoStage::NextFrame(), WorldMapName(StageTable[GameState.curStage].world));
}

void PlayHint(const mkdata::Route& route) {
  DemoStage run;
  if (!StartRoute(run, route)) return;
  const int32_t shown = run.RunUntil([&] { return run.frame_->mode == SM_HINT_OPENING; }, route.tickLimit);
  ASSERT_NE(shown, 0) << "the hero stopped at x " << run.player->x << ", y " << run.player->y;
  EXPECT_EQ(run.frame_->hintId, route.target);
}

// One case per route, so that each runs on its own and a slow machine spends
// no more on a case than one stage's route takes.
class HeroRoutes : public ::testing::TestWithParam<size_t> {};

TEST_P(HeroRoutes, HoldsByKeys) {
  const mkdata::Route& route = mkdata::Routes()[GetParam()];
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

std::string RouteName(const ::testing::TestParamInfo<size_t>& info) {
  const mkdata::Route& route = mkdata::Routes()[info.param];
  switch (route.kind) {
    case mkdata::RouteKind::Main:
      return "Main_" + route.frame;
    case mkdata::RouteKind::Fall:
      return "Fall_" + route.frame;
    default:
      return "Hint_" + route.frame;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRouteOfTheTable, HeroRoutes, ::testing::Range<size_t>(0, mkdata::Routes().size()),
                         RouteName);

}  // namespace

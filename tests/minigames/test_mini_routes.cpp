// The mini games' routes on the demo data: each replayed by keys, first by
// stepping the frame alone (the data holds the route), then in the real loops
// entered from the world map's point and back to the map.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/screens/map/theme_context.h"
#include "game/actors/map/theme_player.h"
#include "game/screens/minigames/jump_frame.h"
#include "game/screens/minigames/star_coin_frame.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/stage/game_frame.h"
#include "tests/fixtures/mini_demo_fixture.h"

namespace mkdata {
std::ostream& operator<<(std::ostream& out, const StateChange& c) { return out << "{" << c.tick << ", " << c.state << "}"; }
}  // namespace mkdata

namespace {

using mkdata::MiniRoute;
using mkdata::StateChange;

// What the end screen counts.
int32_t Score(const CMiniFrame* frame) {
  if (auto* soccer = dynamic_cast<const CMiniFrame1*>(frame)) return soccer->goals;
  if (auto* basketball = dynamic_cast<const CMiniFrame2*>(frame)) return basketball->baskets;
  if (auto* stars = dynamic_cast<const CMiniFrame3*>(frame)) return stars->caught;
  if (auto* jump = dynamic_cast<const CMiniFrame4*>(frame)) return jump->countdown;
  return -1;
}

struct MiniPoint {
  const char* frame;
  int32_t stage;  // its StageTable index
  int world;
};
const MiniPoint kPoints[] = {{"mini1", 15, 1}, {"mini2", 24, 2}, {"mini3", 31, 3}, {"mini4", 39, 4}};

const MiniPoint& PointOf(const std::string& frame) {
  for (const MiniPoint& p : kPoints)
    if (frame == p.frame) return p;
  return kPoints[0];
}


TEST_F(MiniOnDemoData, EveryMiniRouteHoldsOnTheWrittenFiles) {
  ASSERT_FALSE(mkdata::MiniRoutes().empty());
  for (const MiniRoute& route : mkdata::MiniRoutes()) {
    SCOPED_TRACE(route.frame + " " + route.name);
    GameState.lives = 3;
    const std::vector<StateChange> changes = Replay(route);
    EXPECT_EQ(changes, route.states);
    EXPECT_FALSE(Frame()->running);
    EXPECT_EQ(tick_ - 1, route.leaveTick);
    EXPECT_EQ(Score(Frame()), route.score);
    EXPECT_EQ(GameState.lives, 3 + route.lives);
    Frame()->Exit();
    CurrentFrame = nullptr;
  }
  // Each game has a won and a lost visit.
  for (const MiniPoint& p : kPoints) {
    ASSERT_NE(mkdata::FindMiniRoute(p.frame, "win"), nullptr);
    ASSERT_NE(mkdata::FindMiniRoute(p.frame, "loss"), nullptr);
    EXPECT_GT(mkdata::FindMiniRoute(p.frame, "win")->lives, 0);
    EXPECT_EQ(mkdata::FindMiniRoute(p.frame, "loss")->lives, 0);
  }
}

// The mini games' own sounds, named by their samples as the frame plays them.
class FrameSounds {
 public:
  FrameSounds() {
    for (const char* file : {"start.wav", "info.wav", "go.wav", "success.wav", "fail.wav", "finscor.wav"})
      samples_[file] = DemoDataDir::SoundSamples(file);
  }
  // From the pump hook, while the played sounds still exist.
  void Learn() {
    const std::vector<int>& played = fakehost::SoundsPlayed();
    for (; seen_ < played.size(); ++seen_) {
      const std::vector<uint8_t>& bytes = fakehost::SoundBytes(played[seen_]);
      for (const auto& [file, samples] : samples_)
        if (bytes == samples) names_.push_back(file);
    }
  }
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::map<std::string, std::vector<uint8_t>> samples_;
  std::vector<std::string> names_;
  size_t seen_ = 0;
};

struct LoopRow {
  const char* frame;
  const char* route;
  ProgramKind program;
  std::vector<std::string> sounds;
};

std::ostream& operator<<(std::ostream& out, const LoopRow& row) { return out << row.frame << " " << row.route; }

class MiniRouteFromTheMap : public MiniOnDemoData, public ::testing::WithParamInterface<LoopRow> {
 protected:
  ProgramKind Program() const override { return GetParam().program; }
};

// From the map's point into the game, the route's keys by the game's
// updates, and back: the point cleared, the marker's cleared pose, and A on
// the point doing nothing until a stage clear opens the game again.
TEST_P(MiniRouteFromTheMap, PlaysFromItsPointAndBack) {
  const LoopRow& row = GetParam();
  const MiniRoute* route = mkdata::FindMiniRoute(row.frame, row.route);
  ASSERT_NE(route, nullptr);
  const MiniPoint& point = PointOf(row.frame);
  NewGame();
  GameState.mapStage = GameState.curStage = point.stage;
  GameState.mapResult = 2;  // walked onto the point: the marker idles there
  const std::string mapName = WorldMapName(point.world);

  CMiniFrame* mini = dynamic_cast<CMiniFrame*>(TheFrameManager.FindFrame(row.frame));
  ASSERT_NE(mini, nullptr);
  RouteKeys keys(route->keys);
  FrameSounds sounds;
  std::vector<StateChange> changes;
  int32_t lastState = MS_INTRO;
  int mapPasses = 0;
  bool back = false;
  int32_t poseOnReturn = -1, stateAtA = -1;
  std::string lastFrame;
  bool entered = false;
  fakehost::SetPumpHook([&] {
    sounds.Learn();
    lastFrame = CurrentFrame->GetName();
    if (CurrentFrame == mini) {
      // The generator as the route has it when the game starts (its Init draws nothing).
      if (!entered && route->seeded) SeedRandom(route->seed);
      entered = true;
      if (mini->state != lastState) {
        lastState = mini->state;
        changes.push_back({mini->tickCount - 1, lastState});
      }
      keys.For(mini->tickCount);
      return;
    }
    // The route's keys are all up once the game is over.
    if (entered) keys.For(INT32_MAX);
    ++mapPasses;
    CThemePlayer* marker = nullptr;
    for (CActor* actor : CurrentFrame->GetContext()->Actors())
      if (auto* found = dynamic_cast<CThemePlayer*>(actor)) marker = found;
    if (entered && !back) {
      // Back on the map: its first pass.
      back = true;
      mapPasses = 1;
      if (marker) poseOnReturn = marker->state;
    }
    // A on the point: into the game before it, nothing after it.
    const int aPass = back ? 60 : 20;
    if (mapPasses == aPass) {
      if (marker) stateAtA = marker->state;
      fakehost::KeyAt(fakehost::Now(), mkdata::kKeyA, true);
    }
    if (mapPasses == aPass + 1) fakehost::KeyAt(fakehost::Now(), mkdata::kKeyA, false);
    if (back && mapPasses == 100) TheFrameManager.QuitGame();
  });
  TheFrameManager.RunFrames(mapName);
  fakehost::SetPumpHook(nullptr);

  EXPECT_TRUE(entered);
  EXPECT_EQ(changes, route->states);
  EXPECT_EQ(Score(mini), route->score);
  EXPECT_EQ(sounds.Names(), row.sounds);
  EXPECT_EQ(GameState.lives, 3 + route->lives);
  EXPECT_EQ(GameState.mapResult, 1);
  EXPECT_EQ(IsStageCleared(point.stage), 1);
  EXPECT_EQ(GameState.miniGameOpen[point.world - 1], 0);
  EXPECT_EQ(poseOnReturn, TP_POSE_CLEARED);
  // The A on the idle marker after the game entered nothing: the map quit itself.
  EXPECT_EQ(stateAtA, TP_IDLE);
  EXPECT_EQ(lastFrame, mapName);

  // A stage clear opens every mini game again: A on the point enters it.
  CFrame* stage = TheFrameManager.FindFrame("010101");
  ASSERT_NE(stage, nullptr);
  stage->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  EXPECT_EQ(GameState.miniGameOpen[point.world - 1], 1);
  GameState.saveOffer = 0;  // no save question on this map's start
  TheFrameManager.Reset();
  RegisterGameFrames();
  mini = dynamic_cast<CMiniFrame*>(TheFrameManager.FindFrame(row.frame));
  GameState.mapResult = 2;
  mapPasses = 0;
  bool again = false;
  fakehost::SetPumpHook([&] {
    if (CurrentFrame == mini) {
      again = true;
      TheFrameManager.QuitGame();
      return;
    }
    ++mapPasses;
    if (mapPasses == 20) fakehost::KeyAt(fakehost::Now(), mkdata::kKeyA, true);
    if (mapPasses == 21) fakehost::KeyAt(fakehost::Now(), mkdata::kKeyA, false);
    if (mapPasses == 60) TheFrameManager.QuitGame();
  });
  TheFrameManager.RunFrames(mapName);
  fakehost::SetPumpHook(nullptr);
  EXPECT_TRUE(again);
}

const LoopRow kLoopRows[] = {
    {"mini1", "win", ProgramKind::DDraw, {"start.wav", "info.wav", "success.wav", "go.wav", "success.wav", "go.wav", "fail.wav"}},
    {"mini1", "loss", ProgramKind::Gdi, {"start.wav", "info.wav", "fail.wav"}},
    {"mini2", "win", ProgramKind::DDSoft, {"start.wav", "success.wav", "success.wav", "finscor.wav"}},
    {"mini2", "loss", ProgramKind::DDraw, {"start.wav", "fail.wav", "fail.wav", "fail.wav", "fail.wav", "fail.wav"}},
    {"mini3", "win", ProgramKind::Gdi, {"start.wav", "info.wav", "finscor.wav"}},
    {"mini3", "loss", ProgramKind::DDSoft, {"start.wav", "info.wav", "fail.wav"}},
    {"mini4", "win", ProgramKind::DDraw, {"start.wav", "success.wav"}},
    {"mini4", "loss", ProgramKind::Gdi, {"start.wav", "fail.wav"}},
};

INSTANTIATE_TEST_SUITE_P(Routes, MiniRouteFromTheMap, ::testing::ValuesIn(kLoopRows),
                         [](const ::testing::TestParamInfo<LoopRow>& info) {
                           return std::string(info.param.frame) + "_" + info.param.route;
                         });

}  // namespace

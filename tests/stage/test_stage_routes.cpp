// Every demo stage on the fake host, entered as the world map enters it and
// left as its exit leaves it: the stage's track, its coin and gem counts, the
// next sub-stage, and at a point's end the tally and the change to the world
// map, which opens with the save question. The hero stands at the start; the
// test does what the exit and the pickups on the way would do (the hero's own
// runs by the route keys are the hero's tests).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "builds/ddsoft/tile_frames.h"
#include "builds/gdi/gdi_display.h"
#include "engine/core/frame_manager.h"
#include "engine/platform/controller.h"
#include "engine/platform/display.h"
#include "engine/platform/sound.h"
#include "engine/res/script.h"
#include "game/actors/hero/player.h"
#include "game/screens/map/theme_frame.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "game/screens/stage/game_frame.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/test_support.h"
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_base.h"

namespace {

constexpr int kCtrl = 0x11;
// Ticks of play before the test takes the exit.
constexpr int kPlayTicks = 5;

struct ScriptCounts {
  int coins = 0, gems = 0;
};

ScriptCounts CountScript(const std::string& frame) {
  CScript script;
  script.Load((DemoDataDir::Folder() / (frame + ".scr")).string());
  ScriptCounts counts;
  for (const ScriptRecord& r : script.records) {
    counts.coins += r.command == "coin";
    counts.gems += r.command == "gem";
  }
  return counts;
}

int StageIndex(const std::string& frame) {
  for (int i = 0; i < kStageCount; ++i)
    if (frame == StageTable[i].code) return i;
  return -1;
}

// The frames that no exit leads to: where a run through a point starts.
std::vector<std::string> ChainHeads(int world) {
  std::vector<std::string> heads;
  for (const char* frame : kStageFrames) {
    if (mkdata::StageWorld(frame) != world) continue;
    bool reached = false;
    for (const mkdata::Route& r : mkdata::Routes())
      reached |= r.kind == mkdata::RouteKind::Main && r.target < 0xFFFA && StageTable[r.target].code == std::string(frame);
    if (!reached) heads.push_back(frame);
  }
  return heads;
}

struct Visit {
  std::string frame;
  int track = -1;
  int coinsAtEntry = 0, gemsAtEntry = 0;
  bool hero = false;
};

class StageRouteRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
  }
  void TearDown() override {
    fakehost::SetPumpHook(nullptr);
    RemoveGdiDisplay();
    ResetEngineGlobals();
    ResetProgress();
  }
  void StartProgram(ProgramKind kind) {
    TheProgram = kind;
    if (kind == ProgramKind::DDSoft) InstallSoftwareTiles();
    if (kind == ProgramKind::Gdi) InstallGdiDisplay();
    InitDirectDraw();
    InitSound();
    CreateControllers();
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
    RegisterGameFrames();
  }
  void StopProgram() {
    TheFrameManager.ClearFrames();
    StopCdAudio();
    GetGlobalResourceTable().ClearResources();
    ReleaseSound();
    ReleaseDirectDraw();
  }

  DemoDataDir demo_;

  // Runs one point from its first frame, entered as the world map enters it.
  void RunPoint(const std::string& head) {
    SCOPED_TRACE(head);
    GameState.stageCoins = GameState.stageGems = 0;
    GameState.coinsTaken = GameState.gemsTaken = 0;
    GameState.score = 0;
    GameState.saveOffer = 0;
    GameState.mapResult = 0;
    const int index = StageIndex(head);
    std::string start = head;
    if (index >= 0) {
      GotoStage(index);
      start = TheFrameManager.Next();
    } else {
      // The two frames that only data names: their stage is the one before them.
      GameState.curStage = StageIndex(head.substr(0, head.size() - 1));
    }
    std::vector<Visit> visits;
    ScriptCounts expected;
    std::string mapReached;
    int32_t heroHp = -1;
    int mapPanel = SP_NONE;
    fakehost::SetPumpHook([&] {
      if (auto* map = dynamic_cast<CThemeFrame*>(CurrentFrame)) {
        // The world map has started: the run through the point ends here.
        mapReached = map->GetName();
        mapPanel = map->panel;
        TheFrameManager.ChangeFrame("");
        return;
      }
      CGameFrame* stage = dynamic_cast<CGameFrame*>(CurrentFrame);
      if (!stage) return;
      if (visits.empty() || visits.back().frame != stage->GetName()) {
        Visit v;
        v.frame = stage->GetName();
        const auto& music = fakehost::MusicCommands();
        if (!music.empty() && music.back().rfind("play ", 0) == 0) v.track = std::stoi(music.back().substr(5));
        v.coinsAtEntry = GameState.stageCoins;
        v.gemsAtEntry = GameState.stageGems;
        v.hero = static_cast<bool>(stage->player);
        visits.push_back(v);
      }
      if (stage->tickCount != kPlayTicks || stage->stageEnding) return;
      const mkdata::Route* route = mkdata::FindRoute(stage->GetName(), mkdata::RouteKind::Main);
      ASSERT_NE(route, nullptr);
      // What the pickups on the way and the exit at the end do.
      GameState.coinsTaken += route->coins;
      GameState.gemsTaken += route->gems;
      if (route->target < 0xFFFA) {
        PlayWave("nextstg.wav");
        GotoStage(route->target);
      } else {
        heroHp = stage->HeroHp();
        stage->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
        const uint32_t now = fakehost::Now();
        fakehost::HoldKey(kCtrl, now, now + 60000);
      }
    });
    TheFrameManager.RunFrames(start);
    fakehost::SetPumpHook(nullptr);

    ASSERT_FALSE(visits.empty());
    int coinsTaken = 0, gemsTaken = 0;
    for (const Visit& v : visits) {
      SCOPED_TRACE(v.frame);
      EXPECT_EQ(v.track, mkdata::StageTrack(mkdata::StageWorld(v.frame)));
      EXPECT_TRUE(v.hero);
      const ScriptCounts counts = CountScript(v.frame);
      expected.coins += counts.coins;
      expected.gems += counts.gems;
      const mkdata::Route* route = mkdata::FindRoute(v.frame, mkdata::RouteKind::Main);
      coinsTaken += route->coins;
      gemsTaken += route->gems;
      if (&v != &visits.back()) {
        ASSERT_LT(route->target, 0xFFFA);
        EXPECT_EQ(StageTable[route->target].code, (&v + 1)->frame);
      }
    }
    // The counts grow by each script's lines and are never reset on the way.
    EXPECT_EQ(GameState.stageCoins, expected.coins);
    EXPECT_EQ(GameState.stageGems, expected.gems);
    const mkdata::Route* last = mkdata::FindRoute(visits.back().frame, mkdata::RouteKind::Main);
    EXPECT_EQ(mapReached, WorldMapName(last->target - 0xFFFA + 1));
    EXPECT_EQ(mapReached, StageWorldMap(GameState.curStage));
    // The map took the clear: the point is marked and the save question opens.
    EXPECT_EQ(GameState.mapResult, 1);
    EXPECT_EQ(IsStageCleared(GameState.mapStage), 1);
    EXPECT_EQ(mapPanel, SP_OPENING);
    EXPECT_EQ(GameState.saveOffer, 0);
    EXPECT_EQ(heroHp, kPlayerStartHp);
    EXPECT_EQ(GameState.score, 1000 * heroHp + 20000 * gemsTaken + 200 * coinsTaken);
    EXPECT_TRUE(fakehost::Boxes().empty());
  }
};

struct WorldInProgram {
  int world;
  ProgramKind program;
};

class StageRoutesOfAWorld : public StageRouteRun, public ::testing::WithParamInterface<WorldInProgram> {};

// Every stage frame in each of the three programs, whose drawing paths differ.
TEST_P(StageRoutesOfAWorld, EveryPointRunsFromEntryToTheWorldMap) {
  StartProgram(GetParam().program);
  int frames = 0;
  for (const std::string& head : ChainHeads(GetParam().world)) {
    RunPoint(head);
    ++frames;
  }
  EXPECT_GT(frames, 0);
  StopProgram();
}

std::vector<WorldInProgram> EveryWorldInEveryProgram() {
  std::vector<WorldInProgram> rows;
  for (ProgramKind program : {ProgramKind::DDraw, ProgramKind::DDSoft, ProgramKind::Gdi})
    for (int world = 1; world <= 5; ++world) rows.push_back({world, program});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Worlds, StageRoutesOfAWorld, ::testing::ValuesIn(EveryWorldInEveryProgram()),
                         [](const auto& info) {
                           const ProgramKind p = info.param.program;
                           return "World" + std::to_string(info.param.world) +
                                  (p == ProgramKind::DDraw ? "DDraw" : p == ProgramKind::DDSoft ? "DDSoft" : "Gdi");
                         });

}  // namespace

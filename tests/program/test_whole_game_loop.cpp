// The whole game on the demo data, from program start: the title, a new game,
// the world map, a stage cleared, the save question, a second stage left from
// its pause menu, and the saved game loaded again, in each of the programs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/screens/map/theme_context.h"
#include "game/screens/map/theme_frame.h"
#include "game/actors/map/theme_player.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "game/screens/stage/game_frame.h"
#include "tests/fixtures/program_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

using host::kVkControl, host::kVkDown, host::kVkEscape, host::kVkRight;

// A press within 15 polls of the last one reads as a double press, which the
// title's menu and the stage's menu do not take for A: every tap of A waits
// this many passes into its frame.
constexpr int kFreshPress = 20;

void Tap(int vk) { fakehost::HoldKey(vk, fakehost::Now(), fakehost::Now() + 40); }
void Hold(int vk, bool down) { fakehost::KeyAt(fakehost::Now(), vk, down); }

CThemePlayer* RunningMarker() {
  if (!CurrentFrame || !CurrentFrame->GetContext()) return nullptr;
  for (CActor* actor : CurrentFrame->GetContext()->Actors())
    if (auto* marker = dynamic_cast<CThemePlayer*>(actor)) return marker;
  return nullptr;
}

int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              uint32_t(bytes[offset + 3]) << 24);
}

// Drives one run from the pump hook: each visit of a frame gets a number, and
// each step acts once the visit reaches its moment.
class Driver {
 public:
  // Call from the pump hook.
  void Pump() {
    // A run that loses its way ends rather than hangs.
    if (++passes == kPassLimit) fakehost::CloseWindowAt(fakehost::Now());
    if (!CurrentFrame) return;
    const std::string name = CurrentFrame->GetName();
    if (frames.empty() || frames.back() != name) {
      frames.push_back(name);
      passInVisit = 0;
      step = 0;
    }
    ++passInVisit;
    Act(name);
  }
  virtual ~Driver() = default;
  virtual void Act(const std::string& name) = 0;

  static constexpr int kPassLimit = 3000;
  std::vector<std::string> frames;
  int passes = 0;
  int passInVisit = 0;
  int step = 0;  // progress within the current visit
};

// The first run: new game, stage 0 cleared and saved, stage 1 left for the title, the save loaded.
class FirstRun : public Driver {
 public:
  void Act(const std::string& name) override {
    if (name == "vuqlogo" && passInVisit == 2) Tap(kVkControl);
    if (name == "title") Title();
    if (name == "theme1") Map();
    if (name == "010101") StageCleared();
    if (name == "010201") StageLeft();
  }

  void Title() {
    if (passInVisit == 1) ++titleVisits;
    if (titleVisits == 1 && passInVisit == kFreshPress) Tap(kVkControl);  // NEW GAME
    if (titleVisits != 2) return;
    if (passInVisit == 2) {
      // The game goes on after the save: what the load must undo.
      GameState.score = 4242;
      GameState.lives = 7;
      Tap(kVkDown);
    }
    if (passInVisit == kFreshPress) Tap(kVkControl);  // LOAD GAME
  }

  void Map() {
    const CThemePlayer* marker = RunningMarker();
    const auto* map = dynamic_cast<const CThemeFrame*>(CurrentFrame);
    if (!marker || !map) return;
    if (passInVisit == 1) {
      firstStates.push_back(marker->state);
      firstPanels.push_back(map->panel);
      markerAt.push_back({marker->column, marker->row, static_cast<int>(marker->x), static_cast<int>(marker->y)});
      scoreAtMap.push_back(GameState.score);
      livesAtMap.push_back(GameState.lives);
      ++mapVisits;
      if (mapVisits == 2) Hold(kVkControl, false);  // the tally's A
    }
    if (mapVisits == 3) {
      if (passInVisit == 3) fakehost::CloseWindowAt(fakehost::Now());
      return;
    }
    if (mapVisits == 2 && step == 0) {
      if (map->panel == SP_ASKING) {
        Tap(kVkControl);  // "Yes"
        step = 1;
      }
      return;
    }
    if (map->panel != SP_NONE || marker->state != TP_IDLE) return;
    // Idle: the first time on the entry, then walk one point right and enter it.
    const int target = mapVisits;  // column 1 on the first visit, 2 on the second
    if (mapVisits == 1 && step == 0) {
      idleStage = GameState.curStage;
      step = 1;
    }
    if (marker->column < target && step <= 1) {
      Hold(kVkRight, true);
      step = 1;
    } else if (marker->column == target && step == 1) {
      Hold(kVkRight, false);
      Tap(kVkControl);
      step = 2;
    }
  }

  void StageCleared() {
    if (const auto* stage = dynamic_cast<const CGameFrame*>(CurrentFrame)) bonus = StageBonus(stage->HeroHp(), 0, 3);
    if (passInVisit != 2) return;
    // The exit's message, as the hero sends it; A held hurries the tally.
    GameState.coinsTaken = 3;
    CurrentFrame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
    Hold(kVkControl, true);
  }

  void StageLeft() {
    auto* stage = dynamic_cast<CGameFrame*>(CurrentFrame);
    if (!stage) return;
    if (passInVisit == 2) Tap(kVkEscape);
    if (stage->menuOpen && step == 0) {
      menuEntries = stage->MenuEntries();
      Tap(kVkDown);
      step = 1;
    }
    if (stage->menuOpen && step == 1 && stage->menuSelection == 1 && passInVisit > kFreshPress) {
      Tap(kVkControl);  // back to the title
      step = 2;
    }
  }

  struct Place {
    int column, row, x, y;
  };
  int titleVisits = 0;
  int mapVisits = 0;
  int idleStage = 99;
  int32_t bonus = -1;  // the stage end's bonus, by the hero's last hit points
  int menuEntries = 0;
  std::vector<int> firstStates, firstPanels;
  std::vector<Place> markerAt;
  std::vector<int32_t> scoreAtMap, livesAtMap;
};

// A later run: LOAD GAME from the title, then the map.
class LoadRun : public Driver {
 public:
  void Act(const std::string& name) override {
    if (name == "vuqlogo" && passInVisit == 2) Tap(kVkControl);
    if (name == "title" && passInVisit == 2) Tap(kVkDown);
    if (name == "title" && passInVisit == kFreshPress) Tap(kVkControl);
    if (name == "theme1" && passInVisit == 1) {
      const CThemePlayer* marker = RunningMarker();
      if (marker) {
        column = marker->column;
        state = marker->state;
      }
      fakehost::CloseWindowAt(fakehost::Now());
    }
  }
  int column = -1, state = -1;
};

using WholeGameLoop = ProgramOnDemoData;

TEST_P(WholeGameLoop, TitleMapStageSaveAndLoad) {
  AddShortOpening();
  FirstRun run;
  fakehost::SetPumpHook([&run] { run.Pump(); });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_FALSE(fakehost::WindowExists());
  EXPECT_EQ(run.frames, (std::vector<std::string>{"vuqlogo", "opening", "title", "theme1", "010101", "theme1",
                                                  "010201", "title", "theme1"}));
  // The new game's map: the cleared pose, then idle on the entry.
  ASSERT_EQ(run.firstStates.size(), 3u);
  EXPECT_EQ(run.firstStates[0], TP_POSE_CLEARED);
  EXPECT_EQ(run.idleStage, kWorldEntry);
  // After the clear the question is asked; after the load it is not.
  EXPECT_EQ(run.firstPanels, (std::vector<int>{SP_NONE, SP_OPENING, SP_NONE}));
  EXPECT_EQ(run.menuEntries, 3);
  // The save, written on "Yes" after the clear of point 0.
  const std::vector<uint8_t> save = ScratchDir::Read("savegame.dat");
  ASSERT_EQ(save.size(), 600u);
  EXPECT_EQ(IntAt(save, 0), 0);        // the point stood on
  EXPECT_EQ(IntAt(save, 404), 1);      // stage 0 cleared
  EXPECT_EQ(IntAt(save, 408), 0);      // stage 1 not
  EXPECT_EQ(IntAt(save, 580), run.bonus);  // score: the bonus of 3 coins and the hero's hit points
  EXPECT_GE(run.bonus, 600);
  EXPECT_EQ(IntAt(save, 584), 3);      // lives
  EXPECT_EQ(IntAt(save, 588), 0);      // star coins
  EXPECT_EQ(IntAt(save, 592), 0);      // coins toward a life
  EXPECT_EQ(IntAt(save, 596), 1);      // the first mini game open
  // Loaded: on point 0 in its cleared pose, with the saved score and lives.
  ASSERT_EQ(run.markerAt.size(), 3u);
  EXPECT_EQ(run.markerAt[2].column, 1);
  EXPECT_EQ(run.markerAt[2].row, 0);
  EXPECT_EQ(run.markerAt[2].x, 160);
  EXPECT_EQ(run.markerAt[2].y, 381);
  EXPECT_EQ(run.firstStates[2], TP_POSE_CLEARED);
  EXPECT_EQ(run.scoreAtMap[2], run.bonus);
  EXPECT_EQ(run.livesAtMap[2], 3);

  // A second run from program start loads the same point.
  TearDown();
  SetUp();
  AddShortOpening();
  LoadRun again;
  fakehost::SetPumpHook([&again] { again.Pump(); });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(again.frames, (std::vector<std::string>{"vuqlogo", "opening", "title", "theme1"}));
  EXPECT_EQ(again.column, 1);
  EXPECT_EQ(again.state, TP_POSE_CLEARED);
  EXPECT_EQ(GameState.score, run.bonus);
  EXPECT_TRUE(fakehost::Boxes().empty());
}

// The world-6 target that the hero's exit can send leaves for a frame that is
// not registered: the run ends in order, without a box.
TEST_P(WholeGameLoop, WorldSixEndsTheRunInOrder) {
  AddShortOpening();
  struct ToWorldSix : Driver {
    void Act(const std::string& name) override {
      if (name == "vuqlogo" && passInVisit == 2) Tap(kVkControl);
      if (name == "title" && passInVisit == kFreshPress) Tap(kVkControl);
      if (name == "theme1" && passInVisit == 1) GotoStage(0);
      if (name == "010101" && passInVisit == 1) GotoStage(0xFFFF);
    }
  } run;
  fakehost::SetPumpHook([&run] { run.Pump(); });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(run.frames, (std::vector<std::string>{"vuqlogo", "opening", "title", "theme1", "010101"}));
  EXPECT_EQ(TheFrameManager.Next(), "theme6");
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_FALSE(fakehost::WindowExists());
}

INSTANTIATE_TEST_SUITE_P(Programs, WholeGameLoop, AllPrograms(), ProgramName);

}  // namespace

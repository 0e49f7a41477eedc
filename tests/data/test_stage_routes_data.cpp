// The demo stages' routes proven on the written files: ground under every
// path, nothing solid in the hero's band above it, the exit area at its end
// with the chained target, the pickups the route counts inside the band, the
// sign above it and the pit off it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/2d/context_2d.h"
#include "engine/core/object.h"
#include "engine/core/resource_table.h"
#include "engine/res/map_attr.h"
#include "engine/res/script.h"
#include "engine/res/tile_attr.h"
#include "game/screens/stage/hint_texts.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/scratch_dir.h"
#include "tools/mkdata/routes.h"

namespace {

constexpr int kBand = 40;  // the hero's height

// A stage's files as the game reads them.
struct StageFiles {
  explicit StageFiles(const std::string& frame) {
    const auto dir = DemoDataDir::Folder();
    std::ifstream in(dir / (frame + ".ini"));
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> words;
      Tokenize(line, &words);
      if (words.size() >= 3 && words[0] == "load") loads[words[1]] = words[2];
      if (words.size() >= 3 && words[0] == "set") settings[words[1]] = words[2];
    }
    mapAttr.Load((dir / loads["mapattr"]).string());
    tileAttr.Load((dir / loads["tileattr"]).string());
    script.Load((dir / loads["script"]).string());
    context.mapAttr = &mapAttr;
    context.tileAttr = &tileAttr;
  }
  ~StageFiles() {
    context.mapAttr = nullptr;
    context.tileAttr = nullptr;
  }
  int Type(int x, int y) const { return context.AttrAt(x, y); }
  std::vector<const ScriptRecord*> Lines(const std::string& command) const {
    std::vector<const ScriptRecord*> found;
    for (const ScriptRecord& r : script.records)
      if (r.command == command) found.push_back(&r);
    return found;
  }

  std::map<std::string, std::string> loads, settings;
  CMapAttr mapAttr;
  CTileAttr tileAttr;
  CScript script;
  C2dContext context;
};

int StageIndex(const std::string& frame) {
  for (int i = 0; i < kStageCount; ++i)
    if (frame == StageTable[i].code) return i;
  return -1;
}

// Sub-stages chain as the stage table groups them; everything else returns
// to its world map.
int32_t ExpectedExit(const std::string& frame, int world) {
  static const std::map<int, int> kNext = {{1, 2},   {2, 3},   {3, 4},   {5, 6},   {6, 7},   {7, 8},
                                           {8, 9},   {10, 11}, {11, 12}, {16, 17}, {18, 19}, {33, 34},
                                           {35, 43}};
  const int index = StageIndex(frame);
  if (index < 0) return 0xFFFA;  // the two frames only data reaches
  auto next = kNext.find(index);
  return next != kNext.end() ? next->second : 0xFFFA + world - 1;
}

void CheckStage(const std::string& frame) {
  const StageFiles files(frame);
  const int world = frame[1] - '0';
  ASSERT_GT(files.mapAttr.width, 0);
  EXPECT_EQ(files.settings.at("track"), std::to_string(3 + world));
  EXPECT_EQ(files.settings.at("view_width"), "20");
  EXPECT_EQ(files.settings.at("view_height"), "15");
  for (const auto& [type, file] : files.loads)
    EXPECT_TRUE(std::filesystem::exists(DemoDataDir::Folder() / file)) << file;

  const mkdata::Route* main = mkdata::FindRoute(frame, mkdata::RouteKind::Main);
  const mkdata::Route* hint = mkdata::FindRoute(frame, mkdata::RouteKind::Hint);
  const mkdata::Route* fall = mkdata::FindRoute(frame, mkdata::RouteKind::Fall);
  ASSERT_TRUE(main && hint && fall);
  const bool course = main->course;
  for (const mkdata::Route* r : {main, hint, fall}) {
    EXPECT_EQ(r->course, course);
    EXPECT_EQ(std::to_string(r->startX), files.settings.at("playerx"));
    EXPECT_EQ(std::to_string(r->startY), files.settings.at("playery"));
    if (!course) {
      EXPECT_EQ(r->startY, r->groundY - 1);
    }
  }

  // Ground under the path (solid, or the thin floor of type 1 that is passed
  // from below) and a clear band above it, from the start to the exit, and no
  // water but in the water stage (its path flooded) and the underwater boss's
  // arena (flooded to its ceiling); a practice stage's path is proven by its
  // replay.
  const int y0 = main->groundY;
  if (!course) {
    if (frame == std::string("030601"))
      EXPECT_LT(std::stoi(files.settings.at("waterlevel")), 64);
    else if (frame == std::string("030201"))
      EXPECT_LT(std::stoi(files.settings.at("waterlevel")) + 50, mkdata::kGroundY);
    else
      EXPECT_GT(std::stoi(files.settings.at("waterlevel")), files.mapAttr.height * 32);
    for (int x = main->startX; x <= main->endX; ++x) {
      ASSERT_TRUE(files.Type(x, y0) == 2 || files.Type(x, y0) == 1) << "no ground at x " << x;
      for (int y = y0 - kBand; y < y0; ++y) ASSERT_EQ(files.Type(x, y), 0) << "solid at " << x << "," << y;
    }
  }
  auto inBand = [&](const ScriptRecord* r, int fromX, int toX) {
    const bool banded = course || (r->args[1] >= y0 - kBand && r->args[1] < y0);
    return r->args[0] >= fromX && r->args[0] <= toX && banded;
  };

  // The exit area at the path's end, on the hero's feet row.
  int exits = 0;
  for (const ScriptRecord* e : files.Lines("event")) {
    if (e->args[2] != 1) continue;
    ++exits;
    EXPECT_EQ(e->args[0], main->endX);
    if (!course) {
      EXPECT_EQ((e->args[1] - 8) / 16, (main->startY - 8) / 16);
    }
    EXPECT_EQ(e->args[3], main->target);
  }
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(main->target, ExpectedExit(frame, world));
  EXPECT_NE(main->target, 0xFFFF);

  // The pickups the routes count lie in the band on their way.
  auto count = [&](const char* what, int fromX, int toX) {
    int n = 0;
    for (const ScriptRecord* r : files.Lines(what)) n += inBand(r, fromX, toX) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("coin", main->startX, main->endX), main->coins);
  EXPECT_EQ(count("gem", main->startX, main->endX), main->gems);
  EXPECT_EQ(count("coin", hint->startX, hint->endX), hint->coins);
  EXPECT_EQ(count("gem", hint->startX, hint->endX), hint->gems);

  // The sign stands over the path with its underside above the band.
  const auto signs = files.Lines("info");
  ASSERT_EQ(signs.size(), 1u);
  EXPECT_EQ(signs[0]->args[0], hint->endX);
  EXPECT_LT(signs[0]->args[1], y0 - kBand);
  EXPECT_EQ(signs[0]->args[2], hint->target);
  EXPECT_TRUE(hint->endX > main->startX && hint->endX < main->endX);

  // The pit: left of the start, off the path, no ground in it, a deadly
  // bottom; a practice stage's fall ends on the first ground under its end.
  int bottom = 0;
  for (int y = y0; y < files.mapAttr.height * 32 && bottom == 0; ++y) bottom = files.Type(fall->endX, y);
  EXPECT_EQ(bottom, 5);
  if (course) return;
  EXPECT_LT(fall->endX, main->startX);
  EXPECT_EQ(files.Type(fall->endX, y0), 0);
  for (int x = fall->endX; x < main->startX; ++x) EXPECT_EQ(files.Type(x, y0 - kBand), 0);
}

// One test for all stages: each test process makes the demo data anew.
TEST(StageRoutes, EveryRouteHoldsOnTheFiles) {
  ASSERT_TRUE(DemoDataDir::Ready());
  for (const char* frame : kStageFrames) {
    SCOPED_TRACE(frame);
    CheckStage(frame);
  }
}

// Which hint each sign shows is the stages' choice (test_stage_hints_data.cpp
// checks that it fits); here only that it is one of the game's.
TEST(StageRoutes, TheTableCoversEveryStageFrameWithAHintOfTheGame) {
  std::set<std::string> frames;
  for (const mkdata::Route& r : mkdata::Routes()) {
    frames.insert(r.frame);
    if (r.kind == mkdata::RouteKind::Hint) {
      EXPECT_GE(r.target, 0) << r.frame;
      EXPECT_LT(r.target, kHintCount) << r.frame;
    }
    EXPECT_GT(r.tickLimit, 0);
    for (const mkdata::KeyHold& k : r.keys) EXPECT_LE(k.to, r.tickLimit);
  }
  EXPECT_EQ(mkdata::Routes().size(), 3u * kStageFrameCount);
  EXPECT_EQ(frames, std::set<std::string>(std::begin(kStageFrames), std::end(kStageFrames)));
}

TEST(StageRoutes, OneStageHasNoCoinsAndOneRoutePassesACoinBy) {
  int noCoins = 0, passedBy = 0;
  for (const char* frame : kStageFrames) {
    const StageFiles files(frame);
    const auto coins = files.Lines("coin");
    const mkdata::Route* main = mkdata::FindRoute(frame, mkdata::RouteKind::Main);
    noCoins += coins.empty() ? 1 : 0;
    passedBy += static_cast<int>(coins.size()) > main->coins ? 1 : 0;
  }
  EXPECT_GE(noCoins, 1);
  EXPECT_GE(passedBy, 1);
}

// The second group of monsters stands in its stages: every name is made by
// the registry, the sea creatures start below their water line, the mummy and
// the iron ball wait on ground they can walk to type 3 from.
TEST(StageRoutes, TheSecondMonsterGroupStandsInItsStages) {
  const std::map<std::string, std::vector<std::string>> placed = {
      {"010401", {"ninja"}},
      {"020201", {"bound"}},
      {"020301", {"mummy", "ironball", "switch"}},
      {"030201", {"pirate3", "octo", "ghema", "shema", "pfish", "malmijal", "bam"}},
      {"040101", {"penguin", "namoo", "mpirate"}},
      {"050201", {"rock", "rock2", "rock3", "buldodger", "dsunin", "mzibbo"}},
  };
  for (const auto& [frame, names] : placed) {
    SCOPED_TRACE(frame);
    const StageFiles files(frame);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      ASSERT_FALSE(files.Lines(name).empty());
      std::unique_ptr<CActor> actor(NewActorByName(name));
      EXPECT_NE(actor, nullptr);
    }
  }
  const StageFiles sea("030201");
  const int32_t waterLine = std::stoi(sea.settings.at("waterlevel")) + 50;
  for (const char* name : {"pirate3", "octo", "ghema", "pfish", "malmijal", "bam"})
    for (const ScriptRecord* r : sea.Lines(name)) EXPECT_GE(r->args[1], waterLine) << name;

  const StageFiles hazards("020301");
  const ScriptRecord* mummy = hazards.Lines("mummy").front();
  EXPECT_EQ(hazards.Type(mummy->args[0], mummy->args[1] + 1), 2) << "it stands on ground";
  bool harmAhead = false;
  for (int x = mummy->args[0]; x > mummy->args[0] - 300; --x) harmAhead |= hazards.Type(x, mummy->args[1] + 1) == 3;
  EXPECT_TRUE(harmAhead) << "type-3 ground on its way to the hero";
  EXPECT_EQ(hazards.Lines("switch").front()->args[2], mummy->args[2]) << "its switch is in the stage";
}

}  // namespace

// The demo stages' hints, read from the written files: every stage has a
// sign, and each sign's text fits the stage: a world's own texts (the desert,
// the sea, the snowfield, Gralmoth) only in that world, a text that speaks of
// a monster or a thing only where it stands, and in a boss room a word on the
// fight.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resource_table.h"
#include "engine/res/map_attr.h"
#include "engine/res/script.h"
#include "game/screens/stage/hint_texts.h"
#include "game/screens/progress/startup.h"
#include "tests/support/demo_data_dir.h"

namespace {

// What a stage holds: the names of its script lines, "water" when its water
// line lies inside the map, "spikes" when it has harmful or deadly ground, and
// "first stage" for the stage a new game starts in.
struct StageHolds {
  int world = 0;
  std::set<std::string> things;
  std::vector<int32_t> hints;  // the signs' hint ids
};

StageHolds ReadStage(const std::string& frame) {
  StageHolds stage;
  stage.world = frame[1] - '0';
  const auto dir = DemoDataDir::Folder();
  std::map<std::string, std::string> loads, settings;
  std::ifstream in(dir / (frame + ".ini"));
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> words;
    Tokenize(line, &words);
    if (words.size() >= 3 && words[0] == "load") loads[words[1]] = words[2];
    if (words.size() >= 3 && words[0] == "set") settings[words[1]] = words[2];
  }
  CScript script;
  CMapAttr mapAttr;
  EXPECT_TRUE(script.Load((dir / loads["script"]).string())) << frame;
  EXPECT_TRUE(mapAttr.Load((dir / loads["mapattr"]).string())) << frame;
  for (const ScriptRecord& r : script.records) {
    stage.things.insert(r.command);
    if (r.command == "info") stage.hints.push_back(r.args[2]);
  }
  if (settings.count("waterlevel") && std::stoi(settings["waterlevel"]) < mapAttr.height * 32)
    stage.things.insert("water");
  for (uint8_t type : mapAttr.types)
    if (type == 3 || type == 5) stage.things.insert("spikes");
  if (frame == "010101") stage.things.insert("first stage");
  return stage;
}

// Where a hint fits: its world (0: any) and the things of which the stage
// must hold at least one (none: any stage of the world).
struct HintRule {
  int world;
  std::vector<std::string> needs;
};

const std::vector<std::string> kPowerMonsters = {"fire", "boom", "sboom", "laser", "gas", "penguin", "ninja", "roll"};

// Hints that fit no demo stage: 3 (coins taken with a monster from up high),
// 11 (inside a wood: the first world is an open meadow), 12 and 23 (the
// crybaby), 13 (three bomb blocks), 19 (cactuses), 26 (an igloo), 30 (a jewel
// box with a snowboard).
const std::set<int32_t> kFitsNoDemoStage = {3, 11, 12, 13, 19, 23, 26, 30};

const std::map<int32_t, HintRule> kHintRules = {
    {0, {0, {"first stage", "boss1", "boss4"}}},  // the greeting; step on a monster
    {1, {0, {"gem"}}},                            // all coins and gems
    {2, {0, kPowerMonsters}},                     // a monster's power
    {4, {0, {"bombbrick"}}},
    {5, {0, {"box"}}},
    {6, {1, {"ninja"}}},  // the forest's ninja
    {7, {0, {"boom", "sboom"}}},
    {8, {0, {}}},
    {9, {0, {}}},
    {10, {0, {"bird"}}},
    {14, {0, {"spring"}}},
    {15, {0, {"movetile", "movetile2", "movetile3", "movetile4", "movetile5"}}},
    {16, {2, {}}},  // the desert
    {17, {0, {"roll"}}},  // the top
    {18, {0, {"bird"}}},
    {20, {2, {"mummy", "ironball"}}},  // the pyramid's traps
    {21, {0, {"water"}}},              // swimming
    {22, {0, {"coin"}}},
    {24, {3, {}}},  // the sea
    {25, {4, {}}},  // the snowfield
    {27, {0, {}}},
    {28, {0, {"switch"}}},
    {29, {0, {"gem"}}},
    {31, {0, {"bubble"}}},
    {32, {0, {"spikes"}}},
    {33, {5, {}}},  // the sky
    {34, {5, {"rock", "rock2", "rock3"}}},  // Gralmoth's meteorites
    {35, {5, {}}},  // inside Gralmoth
    {36, {5, {"mzibbo"}}},
};

// In a boss room the sign speaks of the fight: stepping on a monster, a
// monster's power, the bombs that keep coming, attacking under water.
const std::set<int32_t> kFightHints = {0, 2, 7, 21};

bool IsBossRoom(const StageHolds& stage) {
  for (const char* boss : {"boss1", "boss2", "boss3", "boss4", "boss5", "boss6"})
    if (stage.things.count(boss)) return true;
  return false;
}

TEST(StageHints, EveryHintHasOneRule) {
  for (int32_t id = 0; id < kHintCount; ++id)
    EXPECT_NE(kHintRules.count(id) == 1, kFitsNoDemoStage.count(id) == 1) << id;
}

TEST(StageHints, EveryStageHasASignWhoseHintFitsItsWorldAndWhatItHolds) {
  ASSERT_TRUE(DemoDataDir::Ready());
  for (const char* frame : kStageFrames) {
    SCOPED_TRACE(frame);
    const StageHolds stage = ReadStage(frame);
    EXPECT_FALSE(stage.hints.empty()) << "no sign";
    for (int32_t id : stage.hints) {
      SCOPED_TRACE("hint " + std::to_string(id));
      const auto rule = kHintRules.find(id);
      if (rule == kHintRules.end()) {
        ADD_FAILURE() << "fits no demo stage";
        continue;
      }
      if (rule->second.world != 0) {
        EXPECT_EQ(stage.world, rule->second.world) << "another world's hint";
      }
      bool holds = rule->second.needs.empty();
      for (const std::string& thing : rule->second.needs) holds |= stage.things.count(thing) > 0;
      EXPECT_TRUE(holds) << "the stage holds nothing the hint speaks of";
      if (IsBossRoom(stage)) {
        EXPECT_EQ(kFightHints.count(id), 1u) << "not a word on the boss fight";
      }
    }
  }
}

}  // namespace

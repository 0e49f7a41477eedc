// The first group's monsters in the demo data: their sets hold every action
// their states, throws, shots and parts play, long enough for the ticks they
// act on, and their sounds are loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/res/act.h"
#include "tests/support/demo_data_dir.h"

namespace {

TEST(Monsters1Data, SetsHoldEveryActionTheirMonstersPlay) {
  ASSERT_TRUE(DemoDataDir::Ready());
  struct SetCase {
    const char* name;
    int actions;                  // 0 .. actions - 1 are all played
    std::map<int, int> atLeast;   // frames an action needs
  } sets[] = {
      {"pirate", 5, {}},
      {"pirate2", 3, {}},
      {"fire", 7, {{2, 16}}},    // spits on frames 9..14, the held last frame must not
      {"spark", 1, {}},
      {"laser", 10, {{1, 10}}},  // fires on frame 8, the held last frame must not
      {"bubble", 12, {{2, 6}}},  // blows on stateTicks 5, 11 and 17
      {"fly", 2, {}},
      {"gas", 12, {{2, 4}}},     // throws on stateTicks 15
      {"turn", 2, {}},
      {"bird", 9, {}},
      {"boom", 10, {}},          // 7..9: the ship
      {"sboom", 13, {}},
  };
  const auto loads = DemoDataDir::GlobalLoads();
  auto loaded = [&](const std::string& key, const std::string& file) {
    return std::count(loads.begin(), loads.end(), std::make_pair(key, file));
  };
  for (const SetCase& set : sets) {
    SCOPED_TRACE(set.name);
    EXPECT_EQ(loaded("spr", std::string(set.name) + ".spr"), 1);
    EXPECT_EQ(loaded("act", std::string(set.name) + ".act"), 1);
    const CAct act = DemoDataDir::LoadAct(std::string(set.name) + ".act");
    ASSERT_GE(act.actionCount, set.actions);
    for (int a = 0; a < set.actions; ++a) {
      auto need = set.atLeast.find(a);
      EXPECT_GE(act.Action(a)->frameCount, need == set.atLeast.end() ? 1 : need->second) << a;
    }
  }
  // The shooters' shots leave from their mouths, not their feet.
  for (const char* shooter : {"fire.act", "laser.act", "bubble.act", "gas.act"}) {
    const CAct act = DemoDataDir::LoadAct(shooter);
    const ActionFrame* frame = act.Frame(shooter == std::string("laser.act") ? 1 : 2, 0);
    ASSERT_NE(frame, nullptr) << shooter;
    EXPECT_LT(frame->spawnBox[1], -20) << shooter;
  }
  for (const char* wave : {"spring.wav", "effect1.wav", "fire.wav", "la.wav", "boss3bu.wav", "evileye.wav", "st-34.wav", "break1.wav", "bmship1.wav",
                           "bmship2.wav"})
    EXPECT_EQ(loaded("wave", wave), 1) << wave;
}

}  // namespace

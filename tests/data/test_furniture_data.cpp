// The demo data of the stage furniture: the sets and sounds the furniture
// reads, with the actions and frames it plays, the furniture of its five
// stages, and the same bytes on every run of the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/res/act.h"
#include "engine/res/script.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/scratch_dir.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/stages/stage_list.h"

namespace {

// The "load" lines of global.ini as a set, for look-ups.
std::set<std::pair<std::string, std::string>> GlobalLoads() {
  const auto loads = DemoDataDir::GlobalLoads();
  return std::set<std::pair<std::string, std::string>>(loads.begin(), loads.end());
}

int Frames(const CAct& act, int action) {
  const ActionList* list = act.Action(action);
  return list ? list->frameCount : 0;
}

TEST(FurnitureData, SetsHoldTheActionsAndFramesTheFurniturePlays) {
  ASSERT_TRUE(DemoDataDir::Ready());
  const auto loads = GlobalLoads();
  struct SetCase {
    const char* name;
    int actions;
  } sets[] = {{"staritem", 1}, {"coin", 1}, {"mtile", 7}, {"gate", 2}, {"st2ani", 1}, {"st3ani", 7}, {"st5ani", 8}};  // st5ani 4-7: the bulldozer and the rocks
  for (const SetCase& set : sets) {
    SCOPED_TRACE(set.name);
    EXPECT_TRUE(loads.count({"spr", std::string(set.name) + ".spr"}));
    EXPECT_TRUE(loads.count({"act", std::string(set.name) + ".act"}));
    const CAct act = DemoDataDir::LoadAct(std::string(set.name) + ".act");
    EXPECT_EQ(act.actionCount, set.actions);
    for (int a = 0; a < act.actionCount; ++a) EXPECT_GT(Frames(act, a), 0) << a;
  }
  // The door of world 5 opens and closes over several frames.
  const CAct st5 = DemoDataDir::LoadAct("st5ani.act");
  EXPECT_GT(Frames(st5, 1), 1);
  EXPECT_GT(Frames(st5, 2), 1);
  // From the shared sets: the fruits' still frames 0..7, the sign's still
  // frame 5, and every other picture the pickups, boxes and blocks show.
  const CAct statics = DemoDataDir::LoadAct("static.act");
  EXPECT_GE(Frames(statics, 15), 8);
  EXPECT_GE(Frames(statics, 25), 6);
  for (int a : {10, 11, 12, 16, 17, 18, 19, 21, 22, 23, 24}) EXPECT_GT(Frames(statics, a), 0) << a;
  const CAct effects = DemoDataDir::LoadAct("effect.act");
  for (int a : {1, 3, 6, 10, 11, 13, 17, 18, 19, 20, 21, 22, 23, 25, 26}) EXPECT_GT(Frames(effects, a), 0) << a;
  for (const char* wave : {"effect1.wav", "artbox.wav", "info.wav", "tileboom.wav", "sw.wav", "spring.wav",
                           "window.wav", "sp-open.wav"})
    EXPECT_TRUE(loads.count({"wave", wave})) << wave;
}

// The script names of a stage, counted.
std::map<std::string, int> ScriptNames(const std::string& frame) {
  CScript script;
  EXPECT_TRUE(script.Load((DemoDataDir::Folder() / (frame + ".scr")).string()));
  std::map<std::string, int> names;
  for (const ScriptRecord& r : script.records) ++names[r.command];
  return names;
}

TEST(FurnitureData, EachStageHoldsItsFurniture) {
  ASSERT_TRUE(DemoDataDir::Ready());
  const std::map<std::string, std::vector<std::string>> stages = {
      {"010101", {"item", "fruit", "power", "1up", "coin", "gem", "skate", "info", "box", "gate", "spring"}},
      {"010201", {"brick", "bombbrick", "switch", "gate", "gate2", "spring", "bossblock1", "bossblock2", "info"}},
      {"020101", {"movetile", "movetile2", "movetile3", "movetile4", "movetile5", "st2ef1"}},
      {"030101", {"st3ef1", "st3ef2", "st3ef3", "st3ef4", "st3ef5", "st3ef6", "st3ef7"}},
      {"050101", {"st5ef1", "st5ef2", "st5door", "stef"}},
  };
  for (const auto& [frame, wanted] : stages) {
    SCOPED_TRACE(frame);
    const std::map<std::string, int> names = ScriptNames(frame);
    for (const std::string& name : wanted) EXPECT_GT(names.count(name), 0u) << name;
    // Every line but the event areas makes an actor.
    for (const auto& [name, count] : names)
      if (name != "event") {
        EXPECT_EQ(GetActorNameRegistry().count(name), 1u) << name;
      }
  }
  // The gift boxes: contents 0 to 6 and 9, counts 3 and -1.
  CScript script;
  ASSERT_TRUE(script.Load((DemoDataDir::Folder() / "010101.scr").string()));
  std::set<int32_t> contents, counts;
  for (const ScriptRecord& r : script.records) {
    if (r.command != "box") continue;
    contents.insert(r.args[2]);
    counts.insert(r.args[3]);
  }
  EXPECT_EQ(contents, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 9}));
  EXPECT_TRUE(counts.count(3) && counts.count(-1));
  // The nine platform kinds.
  ASSERT_TRUE(script.Load((DemoDataDir::Folder() / "020101.scr").string()));
  std::set<int32_t> kinds;
  bool defaults = false, explicitOnes = false;
  for (const ScriptRecord& r : script.records) {
    if (r.command.rfind("movetile", 0) != 0) continue;
    kinds.insert(r.args[2]);
    defaults = defaults || (r.args[3] == 0 && r.args[4] == 0);
    explicitOnes = explicitOnes || (r.args[3] != 0 && r.args[4] != 0);
  }
  EXPECT_EQ(kinds, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(defaults);
  EXPECT_TRUE(explicitOnes);
}

// Two runs of the furniture's writers give the same bytes.
TEST(FurnitureData, SameBytesOnEveryRun) {
  ScratchDir scratch("furniture_data");
  std::vector<std::string> files;
  for (const char* run : {"a", "b"}) {
    std::filesystem::create_directories(run);
    mkdata::DemoContext demo;
    demo.dir = run;
    datakit::IniSpec global;
    ASSERT_TRUE(mkdata::WriteFurnitureData(demo, &global));
    for (const mkdata::StageMaker& maker : mkdata::StageMakers()) {
      const std::string frame = maker.frame;
      if (frame == "010101" || frame == "010201" || frame == "020101" || frame == "030101" || frame == "050101") {
        ASSERT_TRUE(maker.make().Save(run));
      }
    }
  }
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator("a")) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(ScratchDir::Read(entry.path()), ScratchDir::Read(std::filesystem::path("b") / name)) << name;
    ++compared;
  }
  EXPECT_GT(compared, 30);
}

}  // namespace

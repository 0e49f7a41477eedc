// A stage for the monster tests: the stage actors' scratch stage plus every
// monster's sprite and animation files (16 actions of 4 frames, with the
// longer actions that their attacks need, and the metal pirate's punch box)
// and the sounds they play, and a counter of random draws.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/actors/enemy.h"
#include "tests/stage_actor_world.h"

class MonsterWorld : public StageActorWorld {
 protected:
  static constexpr int kMonsterActions = 16;

  void SetUp() override {
    StageActorWorld::SetUp();
    if (HasFatalFailure()) return;
    std::string& loads = monsterLoads_;
    for (const auto& [name, longActions] : MonsterSets()) {
      datakit::SpriteSpec sprite;
      sprite.frames.push_back({1, 1, {7}});
      ASSERT_TRUE(datakit::SaveSprite(name + ".spr", sprite));
      datakit::AnimSpec anim;
      datakit::AnimFrame f;
      f.spawnBox = {10, -20, 0, 0};
      for (int a = 0; a < kMonsterActions; ++a) {
        auto longer = longActions.find(a);
        datakit::AnimFrame g = f;
        // The metal pirate's punch reaches 20..40 px ahead (to the left unmirrored).
        if (name == "metal" && a == 3) g.hitBox = {-40, -30, -20, 0};
        anim.actions.push_back(std::vector<datakit::AnimFrame>(longer == longActions.end() ? 4 : longer->second, g));
      }
      ASSERT_TRUE(datakit::SaveAnim(name + ".act", anim));
      loads += "load spr " + name + ".spr\nload act " + name + ".act\n";
    }
    for (const char* wav : {"fire.wav", "la.wav", "boss3bu.wav", "evileye.wav", "break1.wav", "st-34.wav",
                            "bmship1.wav", "bmship2.wav", "assault.wav", "bomb.wav", "kwang.wav", "beben.wav",
                            "nijabung.wav", "robotarm.wav", "suninjang.wav"}) {
      ASSERT_TRUE(WriteWave(wav));
      loads += std::string("load wave ") + wav + "\n";
    }
    frame.resources.LoadIniText(loads);
    ASSERT_TRUE(fakehost::Boxes().empty());
    SeedRandom(0);
  }

  // Each monster set and its actions longer than 4 frames, as in the demo
  // data: the fire spitter's attack spits on frames 9 to 14 and the laser fires
  // on frame 8, and each needs a frame after those so that the held last frame
  // does not shoot again; the bubble blower's attack lasts 18 ticks.
  static const std::map<std::string, std::map<int, int>>& MonsterSets() {
    // The mummy's walk pauses on frames 13-25 and 67-79; the ninja's idle
    // picture outlasts 100 ticks; the namoo's bolt leaves at tick 25 of 4-tick
    // frames; the metal double's air shot fires on frame 7, not its last.
    static const std::map<std::string, std::map<int, int>> sets = {
        {"pirate", {}},  {"pirate2", {}},     {"fire", {{2, 16}}},    {"spark", {}},   {"laser", {{1, 10}}},
        {"bubble", {{2, 6}}}, {"fly", {}},    {"gas", {}},            {"turn", {}},    {"bird", {}},
        {"boom", {}},    {"sboom", {}},       {"bound", {}},          {"ironball", {}}, {"penguin", {}},
        {"metal", {}},   {"mummy", {{1, 80}}}, {"ninja", {{8, 34}}},  {"namoo", {{3, 7}}},
        {"mzibbo", {{6, 7}, {7, 9}}},         {"pirate3", {}},        {"ghema", {}},   {"shema", {}},
        {"pfish", {}},   {"malmijal", {}},    {"octo", {}},           {"bam", {}},     {"waterhit", {}},
    };
    return sets;
  }

  // Makes a monster by script name standing at (x, y), as a script line does.
  template <class T = CEnemy>
  T* Monster(const char* name, float x, float y, int32_t facing = 0) {
    T* monster = Make<T>(name, 0, 0, facing);
    if (monster) {
      monster->x = x;
      monster->y = y;
    }
    return monster;
  }

  // The stage anew: every actor gone, the files loaded again.
  void Restage() {
    frame.Exit();
    frame.Init();
    frame.resources.LoadIniText(monsterLoads_);
  }

  // Makes a monster by script name as a script line places it.
  template <class T>
  T* Spawn(const char* name, int32_t x, int32_t y, int32_t a3 = 0, int32_t a4 = 0, int32_t a5 = 0) {
    T* actor = Make<T>(name, x, y, a3, a4, a5);
    EXPECT_NE(actor, nullptr) << name;
    return actor;
  }

  // The stage's "waterlevel", as a "set" line would give it.
  void SetWaterLevel(const std::string& value) { frame.resources.LoadIniText("set waterlevel " + value + "\r\n"); }

  // Random draws taken since the last call (or since SetUp).
  int Draws() {
    const uint32_t now = RandomState();
    int n = 0;
    for (uint32_t s = seen_; s != now && n < 100000; ++n) s = s * 214013u + 2531011u;
    seen_ = now;
    return n;
  }
  // The next draws the generator will give, without taking them.
  static std::vector<int> NextDraws(int count) {
    std::vector<int> out;
    uint32_t s = RandomState();
    for (int i = 0; i < count; ++i) {
      s = s * 214013u + 2531011u;
      out.push_back(static_cast<int>((s >> 16) & 0x7FFF));
    }
    return out;
  }

  // Updates the actor n times (it must stay); stops early when it goes.
  static bool Run(CActor* actor, int n) {
    for (int i = 0; i < n; ++i)
      if (!actor->Update()) return false;
    return true;
  }

 private:
  uint32_t seen_ = 0;
  std::string monsterLoads_;  // the load lines of the sets and sounds above
};

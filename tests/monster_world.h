// A stage for the monster tests: the stage actors' scratch stage plus every
// monster's sprite and animation files (16 actions of 4 frames, with the
// longer actions that their attacks need) and the sounds they play, and a
// counter of random draws.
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
    std::string loads;
    for (const auto& [name, longActions] : MonsterSets()) {
      datakit::SpriteSpec sprite;
      sprite.frames.push_back({1, 1, {7}});
      ASSERT_TRUE(datakit::SaveSprite(name + ".spr", sprite));
      datakit::AnimSpec anim;
      datakit::AnimFrame f;
      f.spawnBox = {10, -20, 0, 0};
      for (int a = 0; a < kMonsterActions; ++a) {
        auto longer = longActions.find(a);
        anim.actions.push_back(std::vector<datakit::AnimFrame>(longer == longActions.end() ? 4 : longer->second, f));
      }
      ASSERT_TRUE(datakit::SaveAnim(name + ".act", anim));
      loads += "load spr " + name + ".spr\nload act " + name + ".act\n";
    }
    for (const char* wav : {"fire.wav", "la.wav", "boss3bu.wav", "evileye.wav", "break1.wav", "st-34.wav",
                            "bmship1.wav", "bmship2.wav"}) {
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
    static const std::map<std::string, std::map<int, int>> sets = {
        {"pirate", {}}, {"pirate2", {}}, {"fire", {{2, 16}}}, {"spark", {}}, {"laser", {{1, 10}}},
        {"bubble", {{2, 6}}}, {"fly", {}},     {"gas", {}},         {"turn", {}},  {"bird", {}},
        {"boom", {}},   {"sboom", {}},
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
};

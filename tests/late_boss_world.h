// A stage for the tests of the fourth, fifth and final bosses: the boss
// tests' stage plus these bosses' sets (40 actions of 4 frames, the final
// boss's spell of 12, as in the demo data) and their sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/res/spr.h"
#include "game/actors/part.h"
#include "tests/boss_world.h"

class LateBossWorld : public BossWorld {
 protected:
  void SetUp() override {
    BossWorld::SetUp();
    if (HasFatalFailure()) return;
    std::string loads;
    for (const char* name : {"boss4", "boss5", "boss6"}) {
      datakit::SpriteSpec sprite;
      sprite.frames.push_back({1, 1, {7}});
      ASSERT_TRUE(datakit::SaveSprite(std::string(name) + ".spr", sprite));
      datakit::AnimSpec anim;
      datakit::AnimFrame f;
      f.spawnBox = {10, -20, 0, 0};
      for (int a = 0; a < 40; ++a) {
        const bool spell = std::string(name) == "boss6" && a == 1;
        anim.actions.push_back(std::vector<datakit::AnimFrame>(spell ? 12 : 4, f));
      }
      ASSERT_TRUE(datakit::SaveAnim(std::string(name) + ".act", anim));
      loads += std::string("load spr ") + name + ".spr\nload act " + name + ".act\n";
    }
    for (const char* wav : {"boss4hit.wav", "water.wav", "boss5move.wav", "boss5a.wav", "boss5light.wav", "boss6mg1.wav",
                            "boss6mg2.wav", "boss6move.wav", "boss6hit.wav", "magic.wav", "monsum.wav"}) {
      ASSERT_TRUE(WriteWave(wav));
      loads += std::string("load wave ") + wav + "\n";
    }
    frame.resources.LoadIniText(loads);
    ASSERT_TRUE(fakehost::Boxes().empty());
  }

  // A thrown monster in flight: it answers the boss's EV_CONTACT with
  // EV_DAMAGE 1, as a flying throw does.
  TestHero* AddFlyingThrow(float x, float y) {
    TestHero* thrown = AddThrow(x, y);
    thrown->contactAnswer = EV_DAMAGE;
    thrown->contactA = 1;
    return thrown;
  }

  // Parts of a kind of the effect table, told by their pictures.
  int PartsOfKind(int kind) const {
    int n = 0;
    const CSpr* spr = dynamic_cast<CSpr*>(frame.GetRes(PartKindTable[kind].sprName));
    for (const CPart* p : All<CPart>()) n += p->action == PartKindTable[kind].action && p->spr == spr ? 1 : 0;
    return n;
  }
};

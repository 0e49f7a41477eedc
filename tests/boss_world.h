// A stage for the boss tests: the monster tests' stage plus the bosses' sets
// (with the frames their timed events need, the tail's point, the shot
// corners, the bubbles' point and the parts' boxes) and their sounds, a flying thrown monster to hit them with, and
// counts of what they leave behind.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/actors/pickups.h"
#include "game/actors/throw_actor.h"
#include "game/actors/throw_kind.h"
#include "game/screens/frame_message.h"
#include "tests/monster_world.h"

class BossWorld : public MonsterWorld {
 protected:
  // "boss1": the throw-one and throw-three actions are 4 and 16 frames long,
  // the death 12.
  static constexpr int kBoss1DeathFrames = 12;
  // "boss2": the tail sits on the first block of the body's frames, the fan
  // leaves from the corner of their second block, the tail's shots from the
  // corner of the tail's second block.
  static constexpr std::array<int32_t, 4> kTailPoint = {90, -30, 0, 0};
  static constexpr std::array<int32_t, 4> kMouth = {-70, -120, -60, -110};
  static constexpr std::array<int32_t, 4> kTailTip = {40, -50, 48, -42};
  static constexpr int kTailAttackFrames = 23;
  // "boss3": bubbles from the first block of its frames (its mouth); the
  // blowing actions 2 and 3 are 8 frames long. "boss3j": the parts' three
  // actions, each frame's second block the part's harmful box.
  static constexpr std::array<int32_t, 4> kBoss3Mouth = {-90, -70, 0, 0};
  static constexpr std::array<int32_t, 4> kPartBox = {-20, 0, 20, 48};

  void SetUp() override {
    MonsterWorld::SetUp();
    if (HasFatalFailure()) return;
    std::string loads;
    std::vector<std::vector<datakit::AnimFrame>> boss1;
    for (int n : {4, 4, 4, 4, 4, 4, 16, 4, 4, 4, kBoss1DeathFrames}) boss1.push_back(Frames(n, {}, {}));
    ASSERT_TRUE(WriteSet("boss1", boss1, &loads));
    ASSERT_TRUE(WriteSet("boss1j", std::vector<std::vector<datakit::AnimFrame>>(12, Frames(4, {}, {})), &loads));
    std::vector<std::vector<datakit::AnimFrame>> boss2;
    for (int a = 0; a < 12; ++a) boss2.push_back(Frames(a >= 6 && a <= 10 ? 2 : 4, kTailPoint, kMouth));
    for (int n : {4, 4, kTailAttackFrames, 4}) boss2.push_back(Frames(n, {}, kTailTip));
    for (int a = 16; a < 24; ++a) boss2.push_back(Frames(1, {}, {}));
    // Rewritten over the plain stage set, and loaded again over it.
    ASSERT_TRUE(WriteSet("boss2", boss2, &loads));
    std::vector<std::vector<datakit::AnimFrame>> boss3;
    for (int a = 0; a < 11; ++a) boss3.push_back(Frames(a == 2 || a == 3 ? 8 : 4, kBoss3Mouth, {}));
    ASSERT_TRUE(WriteSet("boss3", boss3, &loads));
    datakit::AnimSpec parts;
    parts.actions.assign(3, Frames(4, {}, kPartBox));
    ASSERT_TRUE(datakit::SaveAnim("boss3j.act", parts));
    loads += "load act boss3j.act\n";
    for (const char* wav : {"throw.wav", "bomb.wav", "boss1hit.wav", "boss1jump.wav", "boss1die.wav", "boss1run.wav",
                            "boss1jdie.wav", "boss2at2.wav", "boss2move2.wav", "boss2move.wav", "boss2b.wav",
                            "boss2la.wav", "waterhit.wav"}) {
      ASSERT_TRUE(WriteWave(wav));
      loads += std::string("load wave ") + wav + "\n";
    }
    frame.resources.LoadIniText(loads);
    ASSERT_TRUE(fakehost::Boxes().empty());
    Floor(0, kCols - 1, kFloorRow);
    Draws();
  }

  static constexpr int kFloorRow = 12;
  static constexpr float kFeet = kFloorRow * 32 - 1;  // standing on the floor

  // A monster thrown by the hero, flying at (x, y).
  CThrow* FlyingThrow(float x, float y, int32_t facing = 0) {
    CThrow* thrown = Make<CThrow>("throw", 0, 0);
    if (thrown) thrown->Setup(x, y, facing, TK_BOSS1J);
    return thrown;
  }
  int Items() const { return CountOf<CItem>(); }
  int StageClears() const {
    int n = 0;
    for (const RecordingFrame::Message& m : frame.messages) n += m.code == FM_STAGE_CLEAR ? 1 : 0;
    return n;
  }

 private:
  static std::vector<datakit::AnimFrame> Frames(int n, const std::array<int32_t, 4>& spawn,
                                                const std::array<int32_t, 4>& hit) {
    datakit::AnimFrame f;
    f.spawnBox = spawn;
    f.hitBox = hit;
    return std::vector<datakit::AnimFrame>(static_cast<size_t>(n), f);
  }
  bool WriteSet(const std::string& name, const std::vector<std::vector<datakit::AnimFrame>>& actions,
                std::string* loads) {
    datakit::SpriteSpec sprite;
    sprite.frames.push_back({1, 1, {7}});
    datakit::AnimSpec anim;
    anim.actions = actions;
    if (!datakit::SaveSprite(name + ".spr", sprite) || !datakit::SaveAnim(name + ".act", anim)) return false;
    *loads += "load spr " + name + ".spr\nload act " + name + ".act\n";
    return true;
  }
};

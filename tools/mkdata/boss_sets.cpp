// The sprite sets and sounds of the first three bosses: the first boss
// ("boss1"; its minions are drawn from "boss1j", a set of the thrown monsters),
// the second boss with its tail and shots ("boss2"), the underwater boss and
// its parts ("boss3.spr" with "boss3.act" and "boss3j.act"; its rocks are
// frames of the shared "static" set), loaded by "global.ini".
// Every action that a state, a shot or the tail takes from a set is in it,
// with the frames its timed events need.
#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/sound_list.h"
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

namespace {

// A boss facing left: a broad body with horns, an eye and its mouth on the
// left, its set's name and the action number on it.
Canvas BossPicture(const Unifont& font, const std::string& label, Hue hue, int action, int frame, int width,
                   int height) {
  Canvas c(width, height);
  const int bob = frame % 2;
  const int cx = width / 2;
  c.Rect(width / 5, bob, width / 10, height / 6, Shade(hue, 12));
  c.Rect(width * 7 / 10, bob, width / 10, height / 6, Shade(hue, 12));
  c.Ellipse(cx, height * 3 / 5 + bob, width / 2 - 1, height * 2 / 5 - 1 - bob, Shade(hue, 6));
  c.Ellipse(cx + width / 8, height * 7 / 10 + bob, width / 4, height / 5, Shade(hue, 10));
  c.Disc(width / 4, height * 2 / 5 + bob, width / 12 + 2, kWhite);
  c.Disc(width / 4 - 2, height * 2 / 5 + bob, width / 24 + 1, Grey(1));
  c.Rect(width / 10, height * 3 / 5 + bob, width / 5, 3 + frame % 4, Shade(kRed, 4));
  c.Rect(cx - 10 - frame % 4 * 2, height - 5, 12, 5, Shade(hue, 2));
  c.Rect(cx + 6 + frame % 4 * 2, height - 5, 12, 5, Shade(hue, 2));
  c.CentredText(font, cx + width / 8, height / 2, label + std::to_string(action), 2, Grey(2), 0);
  return c;
}

// A round shot of `size` pixels.
Canvas ShotPicture(int size, Hue hue) {
  Canvas c(size, size);
  c.Disc(size / 2, size / 2, size / 2 - 1, Shade(hue, 8));
  c.Disc(size / 2 - size / 6, size / 2 - size / 6, size / 6 + 1, Shade(hue, 14));
  return c;
}

// The tail: a curled arm that reaches right from its point (the boss's back)
// and up, facing left like the boss.
Canvas TailPicture(int action, int frame) {
  Canvas c(64, 56);
  const int lift = action == 14 ? frame % 6 : frame % 2;
  c.Rect(0, 36 - lift, 44, 14, Shade(kOrange, 7));
  c.Rect(36, 8 - lift, 14, 40, Shade(kOrange, 7));
  c.Disc(43, 10 - lift, 10, Shade(kOrange, 11));
  c.Disc(43, 10 - lift, 4, Shade(kRed, 5));
  return c;
}

// "boss1": 62 x 120. Played once at 5 ticks a frame: 5 (one minion on
// stateTicks 20) needs at least 4 frames, 6 (minions on 20, 45 and 80) at
// least 16; 4 is also shown as its still frame 3; 10 is the death.
constexpr int kBoss1Frames[] = {4, 4, 4, 4, 4, 4, 16, 4, 4, 4, 12};

void AddBoss1(const DemoContext& demo, SpriteSheet* sheet) {
  int action = 0;
  for (int frames : kBoss1Frames) {
    for (int frame = 0; frame < frames; ++frame)
      sheet->AddStandingFrame(action, sheet->AddPicture(BossPicture(demo.font, "B", kGreen, action, frame, 70, 124)));
    ++action;
  }
}

// "boss2": 200 x 150. The tail sits on the first block of the boss's frames
// (its back, low); the fan leaves from the corner of their second block (the
// mouth, high in front), the tail's shots from the corner of the tail's second
// block (its tip). Actions 0..11 are the boss's, 12..15 the tail's (14, played
// once at 2 ticks a frame with shots on stateTicks 30, 38 and 46, has 24
// frames), 16..20 the fan's shots and 21..23 the tail's.
constexpr std::array<int32_t, 4> kTailPoint = {88, -40, 0, 0};
constexpr std::array<int32_t, 4> kMouth = {-92, -112, -80, -100};
constexpr std::array<int32_t, 4> kTailTip = {43, -46, 50, -40};
constexpr int kBoss2BodyFrames[] = {4, 4, 4, 4, 4, 6, 2, 2, 2, 2, 2, 4};
constexpr int kTailFrames[] = {4, 4, 24, 4};

void AddBoss2(const DemoContext& demo, SpriteSheet* sheet) {
  int action = 0;
  for (int frames : kBoss2BodyFrames) {
    for (int frame = 0; frame < frames; ++frame) {
      const int picture = sheet->AddPicture(BossPicture(demo.font, "T", kGold, action, frame, 200, 150));
      sheet->AddFrameAt(action, picture, -100, -150, kTailPoint, kMouth);
    }
    ++action;
  }
  for (int frames : kTailFrames) {
    for (int frame = 0; frame < frames; ++frame)
      sheet->AddFrameAt(action, sheet->AddPicture(TailPicture(action, frame)), 0, -56, {}, kTailTip);
    ++action;
  }
  for (; action <= 20; ++action) sheet->AddFrame(action, sheet->AddPicture(ShotPicture(16, kYellow)));
  for (; action <= 23; ++action) sheet->AddFrame(action, sheet->AddPicture(ShotPicture(48, kRed)));
}

// "boss3": 192 x 163, facing left, its bubbles blown from its mouth (the
// first block). Played once at 3 ticks a frame: 2 and 3 (bubbles on
// stateTicks 21) need at least 7 frames; 4 is not used.
constexpr std::array<int32_t, 4> kBoss3Mouth = {-90, -70, 0, 0};
constexpr int kBoss3Frames[] = {4, 4, 8, 8, 1, 4, 4, 4, 4, 4, 6};

// A part hangs under its point (the parts are the boss's legs and claws) and
// harms by its frame's second block, which covers its picture.
constexpr std::array<int32_t, 4> kPartBox = {-20, 0, 20, 48};

Canvas PartPicture(int action, int frame) {
  Canvas c(40, 48);
  const int swing = (frame + action) % 4;
  c.Rect(14, 0, 12, 32 + swing, Shade(kViolet, 7));
  c.Disc(20, 36 + swing, 10, Shade(kViolet, 11));
  c.Rect(6 + action * 4, 40 + swing / 2, 8, 6, Shade(kRed, 6));
  return c;
}

// The boss's pictures, then the parts': "boss3.act" shows the first,
// "boss3j.act" (three looping actions) the second. Both tables index one
// sprite file, so the parts' sheet adds the same pictures in the same order
// and only its table is kept.
bool SaveBoss3(const DemoContext& demo) {
  SpriteSheet boss;
  SpriteSheet parts;
  int action = 0;
  for (int frames : kBoss3Frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const Canvas picture = BossPicture(demo.font, "S", kSky, action, frame, 192, 163);
      boss.AddStandingFrame(action, boss.AddPicture(picture), kBoss3Mouth);
      parts.AddPicture(picture);
    }
    ++action;
  }
  for (int part = 0; part < 3; ++part) {
    for (int frame = 0; frame < 4; ++frame) {
      const Canvas picture = PartPicture(part, frame);
      boss.AddPicture(picture);
      parts.AddFrameAt(part, parts.AddPicture(picture), -20, 0, {}, kPartBox);
    }
  }
  if (!boss.Save(demo.dir, "boss3") || !parts.Save(demo.dir, "boss3j")) return false;
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(demo.dir) / "boss3j.spr", ignored);
  return true;
}

// The sounds of these bosses that no other writer makes ("throw.wav",
// "bomb.wav" and "effect1.wav" are the hero's, "boss3bu.wav" the bubble
// monster's, "waterhit.wav" the sea creatures').
constexpr DemoSound kBossSounds[] = {
    {"boss1hit.wav", Wave::Noise, 0, 0, 0.3, 0.55},        {"boss1jump.wav", Wave::Square, 150, 450, 0.3, 0.4},
    {"boss1die.wav", Wave::Saw, 400, 60, 1.0, 0.5},        {"boss1run.wav", Wave::Triangle, 80, 120, 0.5, 0.45},
    {"boss1jdie.wav", Wave::Square, 900, 200, 0.25, 0.35}, {"boss2at2.wav", Wave::Saw, 600, 1200, 0.2, 0.4},
    {"boss2move2.wav", Wave::Triangle, 60, 90, 0.4, 0.45}, {"boss2move.wav", Wave::Noise, 0, 0, 0.25, 0.5},
    {"boss2b.wav", Wave::Saw, 100, 300, 0.45, 0.45},       {"boss2la.wav", Wave::Square, 1400, 700, 0.2, 0.35},
};

}  // namespace

bool WriteBossData(const DemoContext& demo, datakit::IniSpec* global) {
  SpriteSheet boss1;
  AddBoss1(demo, &boss1);
  SpriteSheet boss2;
  AddBoss2(demo, &boss2);
  if (!boss1.Save(demo.dir, "boss1") || !boss2.Save(demo.dir, "boss2") || !SaveBoss3(demo)) return false;
  for (const char* set : {"boss1", "boss2", "boss3"}) {
    global->loads.push_back({"spr", std::string(set) + ".spr"});
    global->loads.push_back({"act", std::string(set) + ".act"});
  }
  global->loads.push_back({"act", "boss3j.act"});
  return WriteDemoSounds(demo, kBossSounds, sizeof kBossSounds / sizeof kBossSounds[0], global);
}

}  // namespace mkdata

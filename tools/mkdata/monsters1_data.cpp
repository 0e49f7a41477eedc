// The sprite sets and sounds of the pirates, the fire spitter, the spark, the
// laser gunner, the bubble blower, the fly, the gas bomber, the roller, the
// bird and the two bombs, loaded by "global.ini" so that any stage can hold
// them. Every action that a state, a throw, a bullet or a part takes from a
// set is in it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/monster_picture.h"
#include "tools/mkdata/sound_list.h"
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

namespace {

struct MonsterSetSpec {
  const char* name;
  Hue hue;
  int width, height;        // of the pictures
  std::vector<int> frames;  // frames of each action, from action 0
  std::array<int32_t, 4> spawn;  // where its shots start, from its feet, facing left
};

// Attacks played once must outlast the ticks on which they act:
// - "fire" 2 (4 ticks a frame) spits on frames 9 to 14; a 16th frame keeps the
//   held last frame from spitting a seventh time;
// - "laser" 1 (4 ticks a frame) fires on each tick of frame 8; a 10th frame
//   keeps the held last frame from firing a fifth segment;
// - "bubble" 2 (3 ticks a frame) blows on stateTicks 5, 11, 17: 6 frames;
// - "gas" 2 (4 ticks a frame) throws on stateTicks 15: 4 frames or more.
// "bubble" 11 is the bubble shot; "boom" 7 to 9 are the bomber ship's
// departure, arrival and hover.
const std::vector<MonsterSetSpec>& MonsterSets() {
  static const std::vector<MonsterSetSpec> sets = {
      {"pirate", kBlue, 40, 56, {4, 4, 4, 4, 4}, {}},
      {"pirate2", kIndigo, 36, 40, {4, 4, 4}, {}},
      {"fire", kRed, 40, 44, {4, 4, 16, 4, 4, 4, 4}, {-20, -28, 0, 0}},
      {"spark", kYellow, 32, 32, {4}, {}},
      {"laser", kMagenta, 40, 60, {4, 10, 4, 4, 4, 4, 4, 4, 4, 4}, {-22, -40, 0, 0}},
      {"bubble", kCyan, 36, 40, {4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {-20, -24, 0, 0}},
      {"fly", kLime, 32, 40, {4, 4}, {}},
      {"gas", kGreen, 36, 40, {4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {0, -44, 0, 0}},
      {"turn", kViolet, 32, 40, {4, 4}, {}},
      {"bird", kYellow, 36, 40, {4, 4, 4, 4, 4, 4, 4, 4, 4}, {}},
      {"boom", kOrange, 50, 50, {4, 4, 4, 4, 4, 4, 4, 6, 6, 4}, {}},
      {"sboom", kGold, 56, 56, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {}},
  };
  return sets;
}

// The bubble shot: a ring 80 pixels across, its shine turning.
Canvas BubblePicture(int frame) {
  Canvas c(80, 80);
  c.Ellipse(40, 40, 38, 38, Shade(kCyan, 9));
  c.Ellipse(40, 40, 35, 35, kBlack);
  c.Disc(26 + 4 * frame, 24, 5, kWhite);
  return c;
}

// The bomber ship: a hull with a cabin, 64 x 32.
Canvas ShipPicture(int frame) {
  Canvas c(64, 32);
  c.Ellipse(32, 22, 30, 9, Shade(kBrown, 6));
  c.Rect(20, 4, 24, 12, Shade(kOrange, 9));
  c.Rect(24, 7, 6, 5, kWhite);
  c.Rect(6 + 8 * (frame % 4), 29, 6, 3, Shade(kYellow, 12));
  return c;
}

// Where the ship is drawn, from the part's point (50 px below the bomb's feet):
// arriving it sinks from far above to over the bomb, hovering it bobs, leaving
// it climbs away.
int ShipTop(int action, int frame) {
  if (action == 8) return -250 + 20 * frame;
  if (action == 7) return -150 - 20 * frame;
  return -150 + frame % 2;
}

void AddSet(const DemoContext& demo, const MonsterSetSpec& set, SpriteSheet* sheet) {
  const std::string name = set.name;
  for (size_t a = 0; a < set.frames.size(); ++a) {
    const int action = static_cast<int>(a);
    for (int frame = 0; frame < set.frames[a]; ++frame) {
      if (name == "bubble" && action == 11) {
        sheet->AddStandingFrame(action, sheet->AddPicture(BubblePicture(frame)));
      } else if (name == "boom" && action >= 7) {
        sheet->AddFrameAt(action, sheet->AddPicture(ShipPicture(frame)), -32, ShipTop(action, frame));
      } else {
        const Canvas picture = MonsterPicture(demo.font, name[0], set.hue, action, frame, set.width, set.height);
        sheet->AddStandingFrame(action, sheet->AddPicture(picture), set.spawn);
      }
    }
  }
}

// The sounds these monsters and the bomber ship play that no other writer
// makes ("spring.wav" and "effect1.wav" are written with the springs and the
// hero; "fire.wav", "la.wav", "boss3bu.wav" and "break1.wav" serve later
// monsters and bosses too).
constexpr DemoSound kMonsterSounds[] = {
    {"fire.wav", Wave::Noise, 0, 0, 0.3, 0.45},       {"la.wav", Wave::Square, 1800, 900, 0.25, 0.35},
    {"boss3bu.wav", Wave::Triangle, 300, 900, 0.2, 0.4},
    {"evileye.wav", Wave::Saw, 120, 60, 0.6, 0.45},   {"st-34.wav", Wave::Square, 700, 350, 0.15, 0.4},
    {"break1.wav", Wave::Noise, 0, 0, 0.45, 0.6},     {"bmship1.wav", Wave::Triangle, 90, 240, 0.8, 0.4},
    {"bmship2.wav", Wave::Triangle, 240, 90, 0.8, 0.4},
};

}  // namespace

bool WriteMonsters1Data(const DemoContext& demo, datakit::IniSpec* global) {
  for (const MonsterSetSpec& set : MonsterSets()) {
    SpriteSheet sheet;
    AddSet(demo, set, &sheet);
    if (!sheet.Save(demo.dir, set.name)) return false;
    global->loads.push_back({"spr", std::string(set.name) + ".spr"});
    global->loads.push_back({"act", std::string(set.name) + ".act"});
  }
  return WriteDemoSounds(demo, kMonsterSounds, sizeof kMonsterSounds / sizeof kMonsterSounds[0], global);
}

}  // namespace mkdata

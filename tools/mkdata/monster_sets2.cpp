// The sets of the second group of monsters that the throw sets do not cover:
// the giant, the mummy, the iron ball, the metal double, the seven sea
// creatures with their splash ("waterhit"), the bulldozer and the rocks on
// actions 4-7 of the last world's "st5ani", and their sounds; all loaded by
// "global.ini". Every picture stands on the actor's
// point (centred on x, bottom row on y) at about the actor's size.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/monster_picture.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/synth.h"

namespace mkdata {

namespace {

struct ActionSpec {
  int action;
  int frames;
  int width, height;                    // the picture
  std::array<int32_t, 4> spawnBox = {};  // where its shots start, from the feet, facing left
  std::array<int32_t, 4> hitBox = {};    // its attack box, likewise
};

struct SetSpec {
  const char* name;
  Hue hue;
  std::vector<ActionSpec> actions;
};

// Frames per action where a state needs a minimum: the giant's bullets are
// stills 3-5; the mummy's walk pauses on frames 13-25 and 67-79 (80 frames);
// the metal double fires on frames 4-6 of its attack (7 frames) and on each
// of the 3 ticks of frame 7 of its air shot (9 frames: a last frame would be
// seen once more, on the tick its end is noticed).
const SetSpec kSets[] = {
    {"dsunin", kBrown,
     {{0, 4, 70, 130, {0, 0, 0, 0}}, {1, 1, 70, 130}, {2, 1, 70, 130}, {3, 1, 8, 8}, {4, 1, 8, 8}, {5, 1, 8, 8}}},
    {"mummy", kGold, {{0, 1, 60, 200}, {1, 80, 60, 200}}},
    {"ironball", kIndigo, {{0, 4, 150, 150}}},
    {"mzibbo", kSky,
     {{0, 4, 40, 60},
      {1, 4, 40, 60},
      {2, 3, 40, 50},
      {3, 3, 40, 60},
      {4, 3, 40, 60},
      {5, 3, 40, 55},
      {6, 7, 40, 60, {-20, -35, 0, 0}},
      {7, 9, 40, 60, {-20, -35, 0, 0}}}},
    // Sea creatures: 0 swimming, 1 hit (the poisonfish opening, the malmijal tall).
    {"pirate3", kBlue, {{0, 4, 65, 30}, {1, 4, 65, 30}}},
    {"ghema", kRed, {{0, 4, 110, 80}, {1, 4, 110, 80}}},
    {"shema", kPink, {{0, 4, 110, 80}, {1, 4, 110, 80}}},
    {"pfish", kViolet, {{0, 4, 57, 43}, {1, 4, 57, 43}}},
    {"malmijal", kMint, {{0, 4, 45, 60}, {1, 4, 45, 100}}},
    {"octo", kMagenta, {{0, 4, 50, 60}, {1, 4, 50, 60}}},
    {"bam", kGreen, {{0, 4, 210, 40}, {1, 4, 210, 40}}},
    {"waterhit", kCyan, {{0, 5, 40, 40}}},
};

// Actions 4-7 of "st5ani", after the scenery and the door: the bulldozer and
// the three rocks.
const SetSpec kStage5Hazards = {"st5ani", kOrange, {{4, 4, 150, 100}, {5, 2, 50, 25}, {6, 2, 30, 15}, {7, 2, 40, 20}}};

struct SoundSpec {
  const char* name;
  Wave wave;
  double f0, f1, seconds, volume;
};

// "fire.wav" and "break1.wav" are written with the first group's monsters,
// "spring.wav" with the springs, "bomb.wav" and "effect1.wav" with the hero.
constexpr SoundSpec kSounds[] = {
    {"assault.wav", Wave::Square, 300, 900, 0.3, 0.4},   {"kwang.wav", Wave::Noise, 0, 0, 0.6, 0.6},
    {"beben.wav", Wave::Triangle, 900, 700, 0.2, 0.35},  {"nijabung.wav", Wave::Saw, 200, 1400, 0.25, 0.4},
    {"robotarm.wav", Wave::Square, 120, 240, 0.3, 0.4},  {"suninjang.wav", Wave::Saw, 500, 200, 0.4, 0.45},
};

// Two pictures an action, alternating.
void AddActions(const Unifont& font, const SetSpec& set, SpriteSheet* sheet) {
  for (const ActionSpec& a : set.actions) {
    int pictures[2];
    for (int i = 0; i < 2; ++i)
      pictures[i] = sheet->AddPicture(MonsterPicture(font, set.name[0], set.hue, a.action, i, a.width, a.height));
    for (int frame = 0; frame < a.frames; ++frame)
      sheet->AddStandingFrame(a.action, pictures[frame % 2], a.spawnBox, a.hitBox);
  }
}

// A set that thrown monsters are drawn with too: actions 0-11 of 4 frames,
// but for the actions the monster's own states need longer or with a box.
SetSpec ThrowableSet(const char* name, Hue hue, std::vector<ActionSpec> special) {
  SetSpec set{name, hue, {}};
  for (int action = 0; action < 12; ++action) {
    ActionSpec a{action, 4, 36, 40};
    for (const ActionSpec& s : special)
      if (s.action == action) a = s;
    set.actions.push_back(a);
  }
  return set;
}

// The ninja's idle picture (action 8, 3 ticks a frame) outlasts 100 ticks; the
// namoo's attack (action 3, 4 ticks a frame) lasts past its bolt at tick 25;
// the metal pirate's punch (action 3) reaches 15 to 45 px ahead of it; the
// penguin's ball and the namoo's bolt leave from the front.
std::vector<SetSpec> ThrowableSets() {
  return {
      ThrowableSet("bound", kPink, {}),
      ThrowableSet("penguin", kSky, {{7, 4, 36, 40, {-14, -24, 0, 0}}}),
      ThrowableSet("ninja", kIndigo, {{8, 34, 36, 40}}),
      ThrowableSet("namoo", kMint, {{3, 7, 40, 44, {-18, -12, 0, 0}}}),
      ThrowableSet("metal", kGreen, {{3, 4, 40, 55, {}, {-45, -40, -15, -5}}}),
  };
}

}  // namespace

void AddStage5Hazards(const DemoContext& demo, SpriteSheet* st5) { AddActions(demo.font, kStage5Hazards, st5); }

bool WriteMonsterSets2(const DemoContext& demo, datakit::IniSpec* global) {
  std::vector<SetSpec> sets = ThrowableSets();
  sets.insert(sets.end(), std::begin(kSets), std::end(kSets));
  for (const SetSpec& set : sets) {
    SpriteSheet sheet;
    AddActions(demo.font, set, &sheet);
    if (!sheet.Save(demo.dir, set.name)) return false;
    global->loads.push_back({"spr", std::string(set.name) + ".spr"});
    global->loads.push_back({"act", std::string(set.name) + ".act"});
  }
  for (const SoundSpec& s : kSounds) {
    if (!SaveSound(demo.Path(s.name), Sweep(s.wave, s.f0, s.f1, s.seconds, s.volume))) return false;
    global->loads.push_back({"wave", s.name});
  }
  return true;
}

}  // namespace mkdata

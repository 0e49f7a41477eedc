// The sprite sets and sounds of the fourth, fifth and final bosses, loaded by
// "global.ini" like the monsters' so that the shots made from them (kinds 26
// and 27) find their pictures in any stage. Every action that a state, a shot
// or a part takes from a set is in it.
#include <array>
#include <cstdint>
#include <map>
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

struct BossActionSpec {
  int frames;
  int width, height;              // of the pictures
  std::array<int32_t, 4> spawn;   // where its shots start, from its feet, facing left
};

struct BossSetSpec {
  const char* name;
  char letter;
  Hue hue;
  std::vector<BossActionSpec> actions;  // from action 0
};

// - "boss4" 5 is the ball (70 x 70); 7 throws the three scattering shots from
//   its hands.
// - "boss5" 3 fires the volley from its mouth; 10 is its light bolt (kind 27).
// - "boss6" 1 is the spell, played once at 3 ticks a frame: it casts on its
//   stateTicks 33 and ends after, so it needs 11 frames at least (12 here);
//   5 is its magic shot (kind 26).
const std::vector<BossSetSpec>& BossSets() {
  static const BossActionSpec k4{4, 88, 100, {}};
  static const BossActionSpec k5{4, 170, 100, {}};
  static const BossActionSpec k6{4, 65, 140, {}};
  static const std::vector<BossSetSpec> sets = {
      {"boss4", '4', kSky,
       {k4, k4, k4, k4, k4, {4, 70, 70, {}}, k4, {4, 88, 100, {-40, -70, 0, 0}}, k4, k4, k4, {4, 70, 70, {}}, k4,
        k4}},
      {"boss5", '5', kViolet,
       {k5, k5, k5, {4, 170, 100, {-80, -40, 0, 0}}, k5, k5, k5, k5, k5, k5, {4, 48, 48, {}}}},
      {"boss6", '6', kMagenta,
       {k6, {12, 65, 140, {-30, -100, 0, 0}}, k6, k6, k6, {4, 48, 48, {}}}},
  };
  return sets;
}

void AddSet(const DemoContext& demo, const BossSetSpec& set, SpriteSheet* sheet) {
  for (size_t a = 0; a < set.actions.size(); ++a) {
    const BossActionSpec& spec = set.actions[a];
    const int action = static_cast<int>(a);
    for (int frame = 0; frame < spec.frames; ++frame) {
      const Canvas picture =
          MonsterPicture(demo.font, set.letter, set.hue, action, frame, spec.width, spec.height);
      sheet->AddStandingFrame(action, sheet->AddPicture(picture), spec.spawn);
    }
  }
}

// The sounds of these bosses that no other writer makes ("water.wav" and
// "bomb.wav" are the hero's and the furniture's).
constexpr DemoSound kBossSounds[] = {
    {"boss4hit.wav", Wave::Square, 500, 200, 0.25, 0.45},   {"boss5move.wav", Wave::Saw, 80, 160, 0.5, 0.35},
    {"boss5a.wav", Wave::Square, 260, 130, 0.3, 0.45},      {"boss5light.wav", Wave::Triangle, 1600, 2400, 0.3, 0.4},
    {"boss6mg1.wav", Wave::Triangle, 300, 1200, 0.4, 0.4},  {"boss6mg2.wav", Wave::Triangle, 1200, 300, 0.4, 0.4},
    {"boss6move.wav", Wave::Saw, 90, 70, 0.4, 0.35},        {"boss6hit.wav", Wave::Noise, 0, 0, 0.3, 0.5},
    {"magic.wav", Wave::Square, 900, 1800, 0.35, 0.35},     {"monsum.wav", Wave::Saw, 150, 600, 0.6, 0.4},
};

}  // namespace

bool WriteLateBossData(const DemoContext& demo, datakit::IniSpec* global) {
  for (const BossSetSpec& set : BossSets()) {
    SpriteSheet sheet;
    AddSet(demo, set, &sheet);
    if (!sheet.Save(demo.dir, set.name)) return false;
    global->loads.push_back({"spr", std::string(set.name) + ".spr"});
    global->loads.push_back({"act", std::string(set.name) + ".act"});
  }
  return WriteDemoSounds(demo, kBossSounds, sizeof kBossSounds / sizeof kBossSounds[0], global);
}

}  // namespace mkdata

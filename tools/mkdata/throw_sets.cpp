// The monster sets that a thrown monster is drawn with and that no monster
// writer makes with its own actions (monsters1_data.cpp makes "fire", "boom",
// "laser", "bubble", "gas", "bird", "turn", "sboom" and "pirate";
// monster_sets2.cpp "penguin", "ninja", "bound", "namoo" and "metal"); all
// loaded by "global.ini".
#include <string>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/monster_picture.h"
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

namespace {

struct MonsterSet {
  const char* name;
  Hue hue;
};

// In throw-kind order.
constexpr MonsterSet kThrowSets[] = {{"sunin", kBrown}, {"boss1j", kGreen}};

// Actions 0..11 cover every action a throw takes from these sets.
constexpr int kMonsterActions = 12;
constexpr int kMonsterFrames = 4;

}  // namespace

bool WriteThrowSets(const DemoContext& demo, datakit::IniSpec* global) {
  for (const MonsterSet& set : kThrowSets) {
    SpriteSheet sheet;
    for (int action = 0; action < kMonsterActions; ++action)
      for (int frame = 0; frame < kMonsterFrames; ++frame)
        sheet.AddStandingFrame(action, sheet.AddPicture(MonsterPicture(demo.font, set.name[0], set.hue, action, frame)));
    if (!sheet.Save(demo.dir, set.name)) return false;
    global->loads.push_back({"spr", std::string(set.name) + ".spr"});
    global->loads.push_back({"act", std::string(set.name) + ".act"});
  }
  return true;
}

}  // namespace mkdata

// The sixteen monster sets that a thrown monster is drawn with (the monsters
// use them too, and "bubble" also holds the bubble shot); all loaded by
// "global.ini".
#include <string>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

namespace {

struct MonsterSet {
  const char* name;
  Hue hue;
};

// In throw-kind order 1..16.
constexpr MonsterSet kThrowSets[] = {
    {"fire", kRed},     {"boom", kOrange},  {"laser", kMagenta}, {"bubble", kCyan},
    {"gas", kLime},     {"penguin", kSky},  {"sunin", kBrown},   {"ninja", kIndigo},
    {"bound", kPink},   {"bird", kYellow},  {"turn", kViolet},   {"sboom", kGold},
    {"boss1j", kGreen}, {"namoo", kMint},   {"pirate", kBlue},   {"metal", kGreen},
};

// Actions 0..11 cover every action a throw, a shot or a part takes from these
// sets (the largest is the bubble shot's 11).
constexpr int kMonsterActions = 12;
constexpr int kMonsterFrames = 4;

// A round monster facing left, named by its set's first letter and numbered
// by its action; the frames wobble.
Canvas MonsterPicture(const Unifont& font, const MonsterSet& set, int action, int frame) {
  Canvas c(36, 40);
  const int squash = frame % 2;
  c.Ellipse(18, 24 + squash, 16 + squash, 15 - squash, Shade(set.hue, 7));
  c.Ellipse(18, 28 + squash, 10, 8, Shade(set.hue, 11));
  c.Disc(10, 16 + squash, 4, kWhite);
  c.Disc(9, 16 + squash, 2, Grey(1));
  c.Rect(12 - frame, 37, 5, 3, Shade(set.hue, 3));
  c.Rect(22 + frame, 37, 5, 3, Shade(set.hue, 3));
  const std::string label = std::string(1, set.name[0]) + std::to_string(action);
  c.CentredText(font, 20, 20 + squash, label, 1, Grey(2), 0);
  return c;
}

}  // namespace

bool WriteThrowSets(const DemoContext& demo, datakit::IniSpec* global) {
  for (const MonsterSet& set : kThrowSets) {
    SpriteSheet sheet;
    for (int action = 0; action < kMonsterActions; ++action)
      for (int frame = 0; frame < kMonsterFrames; ++frame)
        sheet.AddStandingFrame(action, sheet.AddPicture(MonsterPicture(demo.font, set, action, frame)));
    if (!sheet.Save(demo.dir, set.name)) return false;
    global->loads.push_back({"spr", std::string(set.name) + ".spr"});
    global->loads.push_back({"act", std::string(set.name) + ".act"});
  }
  return true;
}

}  // namespace mkdata

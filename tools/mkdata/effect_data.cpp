// "effect" and "static": the shared sets of small pictures (dust, splashes,
// explosions, shots, score pop-ups, items, blocks), loaded by "global.ini".
// Every picture stands on the actor's point: centred on x, bottom row on y.
#include <string>
#include <utility>
#include <vector>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

namespace {

enum class Shape { Numbered, Burst, Ring, Puff, Ball, Bar, Star, Drops, Block, Gem, Label };

struct PictureSpec {
  int action;
  int width, height;
  Hue hue;
  Shape shape;
  int frames;
  const char* text = nullptr;  // Label: one text for every frame, or '|'-separated per frame
};

// The text of frame `frame` of a '|'-separated list.
std::string Nth(const char* list, int frame) {
  std::string s(list ? list : "");
  for (int i = 0; i < frame; ++i) {
    const size_t bar = s.find('|');
    if (bar == std::string::npos) return s;
    s = s.substr(bar + 1);
  }
  return s.substr(0, s.find('|'));
}

Canvas Picture(const Unifont& font, const PictureSpec& p, int frame) {
  Canvas c(p.width, p.height);
  const int w = p.width, h = p.height, cx = w / 2, cy = h / 2;
  const int grow = 50 + 50 * (frame + 1) / p.frames;  // percent of the full size
  const uint8_t main = Shade(p.hue, 8), light = Shade(p.hue, 13), dark = Shade(p.hue, 3);
  switch (p.shape) {
    case Shape::Burst:
      c.Ellipse(cx, cy, w * grow / 200, h * grow / 200, main);
      c.Ellipse(cx, cy, w * grow / 400, h * grow / 400, light);
      break;
    case Shape::Ring:
      c.Ellipse(cx, cy, w * grow / 200, h * grow / 200, main);
      c.Ellipse(cx, cy, w * grow / 200 - 3, h * grow / 200 - 3, kBlack);
      break;
    case Shape::Puff:
      c.Ellipse(w / 4, h * 2 / 3, w / 4, h / 3, main);
      c.Ellipse(w * 3 / 4, h * 2 / 3, w / 4, h / 3, main);
      c.Ellipse(cx, cy - frame % 2, w / 3, h / 2 - 1, light);
      break;
    case Shape::Ball:
      c.Ellipse(cx, cy, w / 2 - 1, h / 2 - 1, main);
      c.Disc(cx - w / 6, cy - h / 6, w / 8 + 1, light);
      break;
    case Shape::Bar:
      c.Rect(0, 0, w, h, main);
      c.Rect(0, h / 3, w, h / 3 > 0 ? h / 3 : 1, light);
      break;
    case Shape::Star:
      c.Rect(cx - 2, 0, 4, h, main);
      c.Rect(0, cy - 2, w, 4, main);
      c.Disc(cx, cy, (w < h ? w : h) / 4 + frame % 2, light);
      break;
    case Shape::Drops:
      for (int i = 0; i < 3; ++i) c.Disc(w / 6 + i * w / 3, (cy + i * 5 + frame * 3) % h, 2, main);
      break;
    case Shape::Block:
      c.Rect(0, 0, w, h, main);
      c.Frame(0, 0, w, h, 2, dark);
      c.Rect(w / 4, h / 4, w / 2, 2 + frame, light);
      break;
    case Shape::Gem:
      for (int row = 0; row < h; ++row) {
        const int half = row < h / 2 ? row * w / h : (h - row) * w / h;
        c.Rect(cx - half, row, 2 * half + 1, 1, row < h / 3 ? light : main);
      }
      break;
    case Shape::Label:
      c.CentredText(font, cx, (h - 16) / 2, Nth(p.text, frame), 1, light, dark);
      break;
    case Shape::Numbered:
      c.Rect(1, 1, w - 2, h - 2, main);
      c.Frame(1, 1, w - 2, h - 2, 1, dark);
      c.CentredText(font, cx, (h - 16) / 2 + frame % 2, std::to_string(p.action), 1, kWhite, 0);
      break;
  }
  return c;
}

// A set with `count` actions: those in `specs` as given, the others numbered
// 32x32 squares of four frames. `sheet` may already hold fixed pictures and
// actions of its own beyond `count`.
bool SaveSet(const DemoContext& demo, const std::string& name, int count, const std::vector<PictureSpec>& specs,
             Hue plain, datakit::IniSpec* global, SpriteSheet sheet = {}) {
  for (int action = 0; action < count; ++action) {
    PictureSpec p{action, 32, 32, plain, Shape::Numbered, 4};
    for (const PictureSpec& s : specs)
      if (s.action == action) p = s;
    for (int frame = 0; frame < p.frames; ++frame) sheet.AddStandingFrame(action, sheet.AddPicture(Picture(demo.font, p, frame)));
  }
  global->loads.push_back({"spr", name + ".spr"});
  global->loads.push_back({"act", name + ".act"});
  return sheet.Save(demo.dir, name);
}

// Actions 0..31.
const std::vector<PictureSpec> kEffects = {
    {0, 32, 32, kYellow, Shape::Burst, 4},   // stomp or hit flash
    {1, 48, 48, kOrange, Shape::Burst, 6},   // explosion; the boom shot
    {2, 24, 48, kCyan, Shape::Puff, 4},      // water column
    {3, 24, 24, kRed, Shape::Ball, 4},       // fire shot
    {6, 40, 16, kYellow, Shape::Star, 4},    // stars over a stunned monster
    {7, 48, 48, kViolet, Shape::Ring, 4},    // the hero loses its power
    {8, 64, 64, kMagenta, Shape::Ring, 6},   // absorb swirl
    {9, 16, 12, kBrown, Shape::Puff, 4},     // walking dust
    {10, 12, 12, kCyan, Shape::Ring, 4},     // air bubble
    {11, 16, 16, kCyan, Shape::Ring, 4},     // air bubble
    {12, 24, 16, kSky, Shape::Drops, 4},     // water drops
    {13, 32, 8, kRed, Shape::Bar, 2},        // laser
    {15, 40, 12, kBrown, Shape::Puff, 4},    // landing dust
    {16, 64, 64, kGold, Shape::Burst, 6},    // the hero's death
    {17, 60, 21, kGreen, Shape::Block, 1},   // switch
    {18, 60, 16, kGreen, Shape::Block, 1},   // pressed switch
    {19, 32, 32, kBrown, Shape::Block, 1},   // brick
    {20, 12, 12, kBrown, Shape::Block, 2},   // brick debris
    {21, 10, 10, kBrown, Shape::Block, 2},   // brick debris
    {22, 32, 32, kOrange, Shape::Burst, 4},  // small explosion
    {23, 32, 32, kRed, Shape::Block, 1},     // bomb brick
    {25, 25, 20, kLime, Shape::Puff, 4},     // gas
    {26, 80, 60, kLime, Shape::Burst, 6},    // gas explosion
    {31, 40, 12, kCyan, Shape::Puff, 4},     // landing dust of the later stages
};

// Actions 0..25 (24 and 25 are the hint sign's); the stage screens' fixed
// frames and actions 26..28 come first (AddStageStatics).
const std::vector<PictureSpec> kStatics = {
    {0, 24, 24, kCyan, Shape::Ball, 4},  // ice shot
    {2, 32, 8, kBrown, Shape::Bar, 1},   // a thrown leaf
    {3, 60, 80, kBrown, Shape::Ball, 1},  // the underwater boss's three rocks
    {4, 44, 65, kBrown, Shape::Ball, 1},
    {5, 57, 75, kBrown, Shape::Ball, 1},
    {6, 24, 24, kIndigo, Shape::Star, 4},  // ninja star
    {10, 50, 50, kGold, Shape::Block, 2},  // gift box, closed
    {11, 50, 50, kGold, Shape::Burst, 4},  // struck
    {12, 50, 50, kGold, Shape::Ring, 2},   // opened
    {13, 48, 16, kYellow, Shape::Label, 8, "100|200|400|800|1600|3200|6400|10000"},
    {14, 32, 16, kGreen, Shape::Label, 1, "1UP"},
    {15, 32, 32, kRed, Shape::Ball, 8},   // fruits
    {16, 32, 32, kRed, Shape::Star, 4},   // power
    {17, 32, 32, kGreen, Shape::Ball, 4},  // extra life
    {18, 32, 32, kCyan, Shape::Gem, 4},   // gem
    {19, 32, 16, kSky, Shape::Block, 1},  // skate
    {20, 24, 16, kSky, Shape::Drops, 4},  // spray
    {21, 50, 18, kPink, Shape::Block, 1},  // spring
    {22, 50, 18, kPink, Shape::Block, 4},  // spring, bouncing
    {23, 24, 24, kYellow, Shape::Star, 4},  // sparkle
    {24, 40, 52, kMint, Shape::Block, 4},   // hint sign
    {25, 40, 52, kMint, Shape::Ring, 6},    // hint sign opening
};

}  // namespace

bool WriteEffectData(const DemoContext& demo, datakit::IniSpec* global) {
  SpriteSheet statics;
  AddStageStatics(demo.font, &statics);
  return SaveSet(demo, "effect", 32, kEffects, kViolet, global) &&
         SaveSet(demo, "static", 26, kStatics, kBlue, global, std::move(statics));
}

}  // namespace mkdata

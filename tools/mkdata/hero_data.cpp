// The hero: "zibbo.spr"/"zibbo.act" and its sounds, all loaded by
// "global.ini" so that every stage finds them.
#include <array>
#include <iterator>
#include <string>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/sound_list.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/synth.h"

namespace mkdata {

namespace {

constexpr int kHeroActions = 56;
constexpr int kHeroWidth = 40;
constexpr int kHeroHeight = 48;
// The hands, from the feet of a hero facing left: where a held monster is
// carried and where shots and thrown monsters start.
constexpr int kHandsX = -15;
constexpr int kHandsY = -24;

// Frames per action. An action played once must outlast the ticks at which its
// state acts: the throw (action 14, 3 ticks a frame) makes its monster on tick
// 14 and the air throw (32) on tick 18; the laser and fire attacks (33, 34)
// shoot on frames 5 to 8 and on ticks 20 to 22; the gas attack (48) shoots on
// tick 21; the screws (30, 31, 49) spin fast for four frames and slow after.
int HeroFrames(int action) {
  switch (action) {
    case 14:
      return 6;
    case 32:
      return 7;
    case 33:
    case 34:
      return 9;
    case 48:
      return 8;
    case 30:
    case 31:
    case 49:
      return 6;
    default:
      return 4;
  }
}

Hue HeroHue(int action) {
  if (action <= 2) return kSky;
  if (action <= 7 || action == 10 || action == 11) return kBlue;
  if (action <= 9) return kIndigo;
  if ((action >= 12 && action <= 20) || action == 32) return kGreen;
  if (action >= 21 && action <= 24) return kCyan;
  if (action == 25) return kRed;
  if (action == 27 || action == 28) return kViolet;
  if (action == 29) return kPink;
  if (action == 30 || action == 31 || action == 49) return kMint;
  if ((action >= 33 && action <= 36) || action == 48) return kOrange;
  if (action == 37) return kBrown;
  if (action >= 38 && action <= 40) return kLime;
  if (action == 43 || action == 44) return kGold;
  if (action >= 51) return kYellow;
  return kMagenta;
}

// A round figure facing left with its action number on its belly; crouching
// actions are lower, the dying one is grey, and the frames bob and step.
Canvas HeroPicture(const Unifont& font, int action, int frame) {
  Canvas c(kHeroWidth, kHeroHeight);
  const bool low = action == 8 || action == 9 || action == 50;
  const bool dead = action == 26;
  const uint8_t body = dead ? Grey(8) : Shade(HeroHue(action), 8);
  const uint8_t trim = dead ? Grey(4) : Shade(HeroHue(action), 4);
  const int top = (low ? 14 : 2) + frame % 2;
  const int step = frame % 2 == 0 ? 0 : 3;
  // Feet.
  c.Rect(10 - step, kHeroHeight - 5, 8, 5, trim);
  c.Rect(22 + step, kHeroHeight - 5, 8, 5, trim);
  // Body and head.
  const int bodyTop = top + 16;
  c.Ellipse(20, (bodyTop + kHeroHeight - 4) / 2, 12, (kHeroHeight - 4 - bodyTop) / 2, body);
  c.Disc(20, top + 9, 9, body);
  c.Disc(14, top + 7, 3, kWhite);
  if (!dead) c.Disc(13, top + 7, 1, Grey(1));
  // Hands, at the carrying point.
  c.Disc(kHeroWidth / 2 + kHandsX, kHeroHeight + kHandsY, 3, trim);
  c.CentredText(font, 20, bodyTop + 2, std::to_string(action), 1, Grey(2), 0);
  return c;
}

bool WriteHeroSprite(const DemoContext& demo) {
  SpriteSheet sheet;
  const std::array<int32_t, 4> hands = {kHandsX, kHandsY, 0, 0};
  for (int action = 0; action < kHeroActions; ++action)
    for (int frame = 0; frame < HeroFrames(action); ++frame)
      sheet.AddStandingFrame(action, sheet.AddPicture(HeroPicture(demo.font, action, frame)), hands);
  return sheet.Save(demo.dir, "zibbo");
}

// Every sound the hero, its shots and its thrown monsters play ("jump.wav" is
// the title's and is shared).
constexpr DemoSound kHeroSounds[] = {
    {"zibbodie.wav", Wave::Triangle, 900, 80, 0.9, 0.6}, {"idle.wav", Wave::Triangle, 500, 700, 0.3, 0.4},
    {"grab.wav", Wave::Square, 200, 400, 0.12, 0.4},     {"throw.wav", Wave::Noise, 0, 0, 0.15, 0.4},
    {"absorb.wav", Wave::Saw, 200, 1200, 0.6, 0.4},      {"laser.wav", Wave::Square, 2000, 600, 0.3, 0.35},
    {"bomb.wav", Wave::Noise, 0, 0, 0.5, 0.6},           {"fireshot.wav", Wave::Saw, 700, 300, 0.25, 0.4},
    {"ice.wav", Wave::Triangle, 1800, 2200, 0.2, 0.4},   {"magicair.wav", Wave::Triangle, 600, 1600, 0.35, 0.4},
    {"water.wav", Wave::Noise, 0, 0, 0.3, 0.35},         {"air1.wav", Wave::Triangle, 700, 900, 0.1, 0.3},
    {"air2.wav", Wave::Triangle, 800, 1000, 0.1, 0.3},   {"screw.wav", Wave::Saw, 300, 900, 0.3, 0.35},
    {"twister1.wav", Wave::Saw, 200, 600, 0.3, 0.4},     {"twister2.wav", Wave::Saw, 600, 600, 0.3, 0.3},
    {"twister3.wav", Wave::Saw, 600, 200, 0.3, 0.4},     {"stageclr.wav", Wave::Square, 523, 1046, 0.8, 0.4},
    {"ohyes.wav", Wave::Triangle, 400, 800, 0.4, 0.5},   {"gem.wav", Wave::Triangle, 1200, 2400, 0.25, 0.4},
    {"star.wav", Wave::Triangle, 1500, 2500, 0.2, 0.4},  {"coin.wav", Wave::Square, 1300, 1900, 0.12, 0.35},
    {"1up.wav", Wave::Square, 600, 1800, 0.5, 0.4},      {"power.wav", Wave::Square, 400, 1600, 0.5, 0.4},
    {"fruit.wav", Wave::Triangle, 800, 1200, 0.2, 0.4},  {"press.wav", Wave::Square, 500, 200, 0.12, 0.4},
    {"zibbohit.wav", Wave::Saw, 400, 100, 0.3, 0.5},     {"step.wav", Wave::Noise, 0, 0, 0.05, 0.3},
    {"drop.wav", Wave::Triangle, 900, 300, 0.3, 0.4},    {"open.wav", Wave::Square, 150, 250, 0.3, 0.4},
    {"nextstg.wav", Wave::Square, 400, 1200, 0.6, 0.4},  {"effect1.wav", Wave::Noise, 0, 0, 0.35, 0.5},
    {"die2.wav", Wave::Saw, 600, 100, 0.4, 0.45},        {"die3.wav", Wave::Triangle, 500, 150, 0.3, 0.4},
    {"igo.wav", Wave::Square, 300, 150, 0.2, 0.4},
};

}  // namespace

bool WriteHeroData(const DemoContext& demo, datakit::IniSpec* global) {
  if (!WriteHeroSprite(demo)) return false;
  global->loads.push_back({"spr", "zibbo.spr"});
  global->loads.push_back({"act", "zibbo.act"});
  if (!WriteDemoSounds(demo, kHeroSounds, std::size(kHeroSounds), global)) return false;
  global->loads.push_back({"wave", "jump.wav"});
  return true;
}

}  // namespace mkdata

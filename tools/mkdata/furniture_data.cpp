// The picture sets and sounds of the stage furniture: star items, coins,
// moving platforms and boss-room gates, switch doors, the scenery of worlds 2,
// 3 and 5 with the door of world 5; all loaded by "global.ini". The gift box,
// sign, switch, spring and bricks are in the shared "effect" and "static" sets.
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

constexpr int kFrames = 4;

Canvas Star(int frame) {
  Canvas c(24, 24);
  const uint8_t light = Shade(kYellow, 12 - frame), main = Shade(kGold, 9);
  c.Rect(10, 1, 4, 22, main);
  c.Rect(1, 10, 22, 4, main);
  c.Disc(12, 12, 6 + frame % 2, light);
  return c;
}

// A coin turning: its width shrinks and grows again.
Canvas Coin(int frame) {
  static const int kHalfWidths[kFrames] = {9, 6, 2, 6};
  Canvas c(20, 24);
  c.Ellipse(10, 12, kHalfWidths[frame], 11, Shade(kGold, 8));
  c.Ellipse(10, 12, kHalfWidths[frame] > 3 ? kHalfWidths[frame] - 3 : 1, 7, Shade(kYellow, 13));
  return c;
}

// A platform bar of the given width, drawn downwards from its surface.
Canvas Platform(int width, Hue hue) {
  Canvas c(width, 20);
  c.Rect(0, 0, width, 20, Shade(hue, 6));
  c.Rect(0, 0, width, 4, Shade(hue, 12));
  for (int x = 8; x < width - 4; x += 24) c.Rect(x, 8, 8, 6, Shade(hue, 3));
  return c;
}

// A 32x192 barrier: a boss-room gate or a switch door.
Canvas Barrier(Hue hue, bool bars) {
  Canvas c(32, 192);
  c.Rect(0, 0, 32, 192, Shade(hue, 4));
  c.Frame(0, 0, 32, 192, 2, Shade(hue, 10));
  for (int y = 12; y < 192; y += 24) c.Rect(4, y, 24, bars ? 4 : 2, Shade(hue, 12));
  if (!bars) c.Disc(24, 96, 3, Shade(kGold, 12));
  return c;
}

// The door of world 5, `open` quarters open (0 closed .. 3 open).
Canvas WorldFiveDoor(int open) {
  Canvas c(128, 192);
  c.Frame(0, 0, 128, 192, 6, Shade(kBrown, 5));
  c.Rect(6, 6, 116, 186, Grey(2));
  const int leaf = 58 - 18 * open;  // each leaf slides aside
  c.Rect(6, 6, leaf, 186, Shade(kIndigo, 7));
  c.Rect(122 - leaf, 6, leaf, 186, Shade(kIndigo, 7));
  return c;
}

// A small looping scenery piece: `kind` picks the shape, the frame moves it.
Canvas Scenery(Hue hue, int kind, int frame) {
  Canvas c(32, 48);
  const uint8_t main = Shade(hue, 8), light = Shade(hue, 13);
  switch (kind % 4) {
    case 0:  // a flower swaying
      c.Rect(15 + (frame % 2 ? 1 : -1), 20, 2, 28, Shade(kGreen, 6));
      c.Disc(16 + (frame - 1), 14, 8, main);
      c.Disc(16 + (frame - 1), 14, 3, light);
      break;
    case 1:  // rising bubbles
      for (int i = 0; i < 3; ++i) c.Disc(8 + 8 * i, 44 - ((frame * 10 + i * 14) % 40), 3, light);
      break;
    case 2:  // a weed waving
      for (int y = 0; y < 48; y += 6) c.Rect(12 + ((y / 6 + frame) % 3) * 3, y, 5, 6, main);
      break;
    default:  // a blinking lamp
      c.Rect(14, 16, 4, 32, Grey(6));
      c.Disc(16, 10, 8, frame % 2 ? light : main);
      break;
  }
  return c;
}

void AddLoop(SpriteSheet* sheet, int action, const Canvas& picture) {
  sheet->AddStandingFrame(action, sheet->AddPicture(picture));
}

bool SaveAndLoad(const DemoContext& demo, const SpriteSheet& sheet, const std::string& name,
                 datakit::IniSpec* global) {
  global->loads.push_back({"spr", name + ".spr"});
  global->loads.push_back({"act", name + ".act"});
  return sheet.Save(demo.dir, name);
}

bool WritePickupSets(const DemoContext& demo, datakit::IniSpec* global) {
  SpriteSheet star, coin;
  for (int frame = 0; frame < kFrames; ++frame) {
    AddLoop(&star, 0, Star(frame));
    AddLoop(&coin, 0, Coin(frame));
  }
  return SaveAndLoad(demo, star, "staritem", global) && SaveAndLoad(demo, coin, "coin", global);
}

// "mtile": actions 0..4 the five platform sizes (their y is the surface the
// hero stands on), 5 and 6 the boss-room gates. "gate": the two switch doors.
bool WriteBarrierSets(const DemoContext& demo, datakit::IniSpec* global) {
  static const int kPlatformWidths[5] = {200, 150, 140, 170, 160};
  static const Hue kPlatformHues[5] = {kBrown, kGreen, kSky, kOrange, kViolet};
  SpriteSheet mtile;
  for (int action = 0; action < 5; ++action) {
    const int w = kPlatformWidths[action];
    mtile.AddFrameAt(action, mtile.AddPicture(Platform(w, kPlatformHues[action])), -w / 2, 0);
  }
  AddLoop(&mtile, 5, Barrier(kRed, true));
  AddLoop(&mtile, 6, Barrier(kMagenta, true));
  SpriteSheet gate;
  AddLoop(&gate, 0, Barrier(kBlue, false));
  AddLoop(&gate, 1, Barrier(kMint, false));
  return SaveAndLoad(demo, mtile, "mtile", global) && SaveAndLoad(demo, gate, "gate", global);
}

// "st2ani" 1 action, "st3ani" 7, "st5ani" 8: 0 and 3 scenery, 1 the door
// closing and 2 the door opening (its frame 0 is the closed door), 4-7 the
// bulldozer and the rocks.
bool WriteScenerySets(const DemoContext& demo, datakit::IniSpec* global) {
  SpriteSheet st2, st3, st5;
  for (int frame = 0; frame < kFrames; ++frame) {
    AddLoop(&st2, 0, Scenery(kPink, 0, frame));
    for (int action = 0; action < 7; ++action)
      AddLoop(&st3, action, Scenery(static_cast<Hue>((kCyan + action) % kHues), action, frame));
  }
  for (int action = 0; action < 4; ++action) {
    for (int frame = 0; frame < kFrames; ++frame) {
      if (action == 1) AddLoop(&st5, action, WorldFiveDoor(kFrames - 1 - frame));
      if (action == 2) AddLoop(&st5, action, WorldFiveDoor(frame));
      if (action == 0 || action == 3) AddLoop(&st5, action, Scenery(action == 0 ? kGold : kRed, 3, frame));
    }
  }
  AddStage5Hazards(demo, &st5);
  return SaveAndLoad(demo, st2, "st2ani", global) && SaveAndLoad(demo, st3, "st3ani", global) &&
         SaveAndLoad(demo, st5, "st5ani", global);
}

constexpr DemoSound kFurnitureSounds[] = {
    {"artbox.wav", Wave::Noise, 0, 0, 0.2, 0.5},        {"info.wav", Wave::Triangle, 1000, 1500, 0.3, 0.4},
    {"tileboom.wav", Wave::Noise, 0, 0, 0.25, 0.55},    {"sw.wav", Wave::Square, 900, 400, 0.08, 0.4},
    {"spring.wav", Wave::Triangle, 200, 900, 0.35, 0.5}, {"window.wav", Wave::Square, 120, 180, 0.6, 0.35},
    {"sp-open.wav", Wave::Saw, 150, 350, 0.5, 0.4},
};

}  // namespace

bool WriteFurnitureData(const DemoContext& demo, datakit::IniSpec* global) {
  if (!WritePickupSets(demo, global) || !WriteBarrierSets(demo, global) || !WriteScenerySets(demo, global))
    return false;
  return WriteDemoSounds(demo, kFurnitureSounds, std::size(kFurnitureSounds), global);
}

}  // namespace mkdata

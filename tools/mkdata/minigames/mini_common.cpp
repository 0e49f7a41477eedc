/*
 * Builds what the mini games share. MiniField returns a Level with its ini loads and settings
 * already set, and the caller fills the cells, adds actors and saves it. SaveMiniBackground writes
 * the background under the names MiniField loads, "<frame>back.til" and "<frame>back.map".
 * WriteMiniSounds and WriteMiniMusic write the sounds and the tracks 17 to 20 that the fields
 * refer to. AddMiniGoodies appends the end-screen frames to a sheet that already holds actions
 * 0..7.
 */
#include "tools/mkdata/minigames/mini_common.h"

#include <cstdio>
#include <filesystem>

#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/stages/world_tiles.h"
#include "tools/mkdata/synth.h"
#include "tools/mkdata/tile_sheet.h"

namespace mkdata {

namespace {

// Every field loads all six, but WriteMiniSounds writes only the first five.
const char* const kMiniSounds[] = {"start.wav", "info.wav", "go.wav", "success.wav", "fail.wav", "finscor.wav"};

// medal indexes faces, so it must be 0..3.
Canvas Medal(int medal) {
  // None, bronze, silver, gold.
  const uint8_t faces[4] = {Grey(5), Shade(kBrown, 9), Grey(12), Shade(kGold, 12)};
  Canvas c(72, 96);
  c.Rect(22, 0, 10, 40, Shade(kRed, 8));
  c.Rect(40, 0, 10, 40, Shade(kBlue, 8));
  c.Disc(36, 60, 34, Grey(2));
  c.Disc(36, 60, 31, faces[medal]);
  if (medal > 0) {
    // One star for bronze, two for silver, three for gold.
    for (int i = 0; i < medal; ++i) c.Disc(36 + (2 * i - (medal - 1)) * 12, 60, 6, kWhite);
  } else {
    // With no medal, a bar stands in place of the stars.
    c.Rect(22, 58, 28, 5, Grey(2));
  }
  return c;
}

}  // namespace

Level MiniField(const std::string& frame, int world, const std::string& gravity, const std::string& airFriction,
                const std::string& earthFriction, int heightTiles) {
  // Twenty tiles is one 640-pixel screen across.
  Level level(frame, world, 20, heightTiles);
  level.Load("pal", "demo.pal");
  level.Load("backtile", frame + "back.til");
  level.Load("backmap", frame + "back.map");
  level.Load("tile", WorldTileFile(world));
  level.Load("map", level.MapFile());
  level.Load("tileattr", kStageMaskFile);
  level.Load("mapattr", level.MapAttrFile());
  for (const char* sound : kMiniSounds) level.Load("wave", sound);
  level.Set("view_width", 20);
  level.Set("view_height", 15);
  level.Set("back_ratiox", "0");
  level.Set("back_ratioy", "0");
  // World 1 plays track 17 and world 4 plays track 20, the files WriteMiniMusic writes.
  level.Set("track", kMiniTrack + world - 1);
  level.Set("std_gravity", gravity);
  level.Set("max_gravity", "8");
  level.Set("air_friction", airFriction);
  level.Set("earth_friction", earthFriction);
  return level;
}

bool SaveMiniBackground(const DemoContext& demo, const std::string& frame, const Canvas& picture) {
  return SaveTileLayer(demo.dir, frame + "back.til", frame + "back.map", CutIntoTiles(picture));
}

Canvas MiniWord(const Unifont& font, const std::string& text, int scale, uint8_t colour, uint8_t outline) {
  // There is a margin of one scale on every side for the outline. For example, scale 4 gives a
  // height of 64 + 8 = 72.
  Canvas c(Canvas::TextWidth(font, text, scale) + 2 * scale, 16 * scale + 2 * scale);
  c.OutlinedText(font, scale, scale, text, scale, colour, outline);
  return c;
}

bool WriteMiniSounds(const DemoContext& demo) {
  Signal start = Tune(Wave::Square, "C5 E5 G5 C6:2", 360, 0.3);
  Signal info = Tune(Wave::Triangle, "G5 C6:2", 300, 0.35);
  Signal go = Sweep(Wave::Square, 1800, 2400, 0.35, 0.3);
  Signal success = Tune(Wave::Square, "G5 C6 E6 G6:3", 420, 0.3);
  Signal fail = Sweep(Wave::Saw, 400, 90, 0.6, 0.4);
  return SaveSound(demo.Path("start.wav"), start) && SaveSound(demo.Path("info.wav"), info) &&
         SaveSound(demo.Path("go.wav"), go) && SaveSound(demo.Path("success.wav"), success) &&
         SaveSound(demo.Path("fail.wav"), fail);
}

bool WriteMiniMusic(const DemoContext& demo) {
  struct Tunes {
    const char* melody;
    const char* bass;
    double bpm;
  };
  const Tunes tunes[] = {
      {"G5 E5 C5 E5 G5:2 A5 G5 F5 D5 B4 D5 F5:2 E5 D5", "C3:2 G2:2 F2:2 G2:2", 144},
      {"C5 C5 G5 G5 A5 F5 G5:2 E5 E5 D5 D5 C5:4", "C3:2 E3:2 F3:2 G3:2", 132},
      {"E5 G5 B5 G5 A5 F5 D5:2 C5 E5 G5 C6:4", "A2:4 F2:4 G2:4 C3:4", 118},
      {"D5 A5 F5 A5 G5 E5 C5:2 D5 F5 A5 D6:4", "D3:4 G2:4 A2:4 D3:4", 150},
  };
  std::error_code ec;
  // An error here is ignored; a missing folder shows up as SaveSound failing.
  std::filesystem::create_directories(demo.Path("music"), ec);
  for (int i = 0; i < 4; ++i) {
    Signal loop = Tune(Wave::Square, tunes[i].melody, tunes[i].bpm, 0.25);
    MixInto(&loop, Tune(Wave::Triangle, tunes[i].bass, tunes[i].bpm, 0.35));
    char name[32];
    std::snprintf(name, sizeof name, "music/track%02d.wav", kMiniTrack + i);
    // Each loop is played 30 times in one file. The first failure returns false and leaves the
    // earlier tracks written.
    if (!SaveSound(demo.Path(name), Repeat(loop, 30))) return false;
  }
  return true;
}

void AddMiniGoodies(const Unifont& font, SpriteSheet* sheet) {
  const uint8_t big = Shade(kGold, 12), edge = Shade(kRed, 3);
  sheet->AddFrame(8, sheet->AddPicture(MiniWord(font, "RESULT", 4, big, edge)));
  sheet->AddFrame(9, sheet->AddPicture(MiniWord(font, "POINTS", 2, kWhite, Grey(2))));
  sheet->AddFrame(12, sheet->AddPicture(MiniWord(font, "NO LUCK", 4, Shade(kRed, 10), Grey(1))));
  // The medals are added in index order, so the frame number equals the medal: 0 none, 1 bronze, 2
  // silver, 3 gold.
  for (int medal = 0; medal < 4; ++medal) sheet->AddFrame(13, sheet->AddPicture(Medal(medal)));
}

}  // namespace mkdata

// "title": a sliding landscape, the title, the falling emblem and the menu.
#include <string>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/synth.h"
#include "tools/mkdata/tile_sheet.h"

namespace mkdata {

namespace {

// 30 tiles wide: the view slides 301 pixels to the right and back.
Canvas Landscape() {
  Canvas c(960, 480);
  c.VerticalRamp(0, 360, Shade(kSky, 4), Shade(kSky, 13));
  c.Disc(820, 90, 46, Shade(kYellow, 12));
  for (int i = 0; i < 7; ++i) {
    // Cloud heights cycle through (i * 37) % 90: for i = 3 that is 111 % 90 = 21, giving y 81.
    int x = 70 + i * 140, y = 60 + (i * 37) % 90;
    c.Ellipse(x, y, 50, 16, kWhite);
    c.Ellipse(x + 30, y - 10, 30, 14, kWhite);
  }
  // Neighbouring hills alternate between shades 5 and 6, so overlapping hills stay apart.
  for (int i = 0; i < 6; ++i) c.Ellipse(80 + i * 170, 400, 140, 90, Shade(kGreen, 5 + i % 2));
  c.Rect(0, 400, 960, 80, Shade(kGreen, 3));
  for (int x = 16; x < 960; x += 64) c.Disc(x, 440, 6, Shade(kPink, 10));
  return c;
}

Canvas Label(const Unifont& font, const std::string& text, uint8_t colour, uint8_t outline, int scale,
             bool marker) {
  // The label is the text plus a margin of 2 * scale on each side, plus 40 pixels for the arrow
  // when marked. Its height is one 16-row glyph at that scale plus the same margins, so scale 2
  // gives 40.
  const int w = Canvas::TextWidth(font, text, scale) + 4 * scale + (marker ? 40 : 0);
  Canvas c(w, 16 * scale + 4 * scale);
  int x = 2 * scale + (marker ? 40 : 0);
  c.OutlinedText(font, x, 2 * scale, text, scale, colour, outline);
  if (marker) {
    // An arrow that points at the chosen entry.
    for (int i = 0; i < 12; ++i) c.Rect(6 + i, c.Height() / 2 - 12 + i, 1, 24 - 2 * i, colour);
  }
  return c;
}

// The emblem that drops onto the screen: a round face, squashed on landing.
Canvas Emblem(int squash) {
  Canvas c(72, 64);
  // A larger squash widens and flattens both ellipses and lowers their centre by half as much.
  // Squash 10 gives outer radii of 40 by 18.
  c.Ellipse(36, 34 + squash / 2, 30 + squash, 28 - squash, Shade(kOrange, 8));
  c.Ellipse(36, 34 + squash / 2, 24 + squash, 22 - squash, Shade(kYellow, 10));
  c.Disc(26, 28 + squash, 4, Shade(kIndigo, 1));
  c.Disc(46, 28 + squash, 4, Shade(kIndigo, 1));
  c.Rect(28, 42 + squash, 16, 3, Shade(kRed, 5));
  return c;
}

bool WriteTitleSprites(const DemoContext& demo) {
  const Unifont& font = demo.font;
  SpriteSheet sheet;
  // Centred on (320, 160): it must end above the first menu entry at y 220.
  Canvas title(560, 120);
  // At scale 6 the title is 96 pixels tall and ends at y 98, so the subtitle at y 102 (16 rows)
  // fits within the 120-pixel picture.
  title.CentredText(font, 280, 2, "QOR", 6, Shade(kGold, 11), Shade(kRed, 4));
  title.CentredText(font, 280, 102, "a platform adventure", 1, kWhite, Shade(kBlue, 3));
  int titlePic = sheet.AddPicture(title);
  // Actions 0 and 1 show the same picture.
  sheet.AddFrame(0, titlePic);
  sheet.AddFrame(1, titlePic);

  // The landing squash rises to its deepest at 10, eases back and ends flat.
  const int squash[5] = {0, 6, 10, 4, 0};
  for (int f = 0; f < 5; ++f) sheet.AddFrame(2, sheet.AddPicture(Emblem(squash[f])));

  // Entries: idle action, chosen action, text.
  struct Entry {
    int idle, chosen;
    const char* text;
  } entries[] = {
      {3, 7, "NEW GAME"}, {4, 8, "LOAD GAME"}, {5, 9, "KEYBOARD"}, {6, 10, "QUIT"}, {12, 13, "JOYSTICK"},
  };
  // The chosen label's fill steps through these shades and back, so the five-frame loop has no
  // jump between its last and first frames.
  const int pulse[5] = {9, 11, 13, 11, 9};
  for (const Entry& e : entries) {
    // Each entry has one still frame for its idle action and five pulsing, arrow-marked frames for
    // its chosen action.
    sheet.AddFrame(e.idle, sheet.AddPicture(Label(font, e.text, Grey(11), Grey(3), 2, false)));
    for (int f = 0; f < 5; ++f)
      sheet.AddFrame(e.chosen, sheet.AddPicture(Label(font, e.text, Shade(kYellow, pulse[f]), Shade(kRed, 4), 2, true)));
  }
  sheet.AddFrame(11, sheet.AddPicture(Label(font, "demo data 2026", Shade(kSky, 13), Grey(2), 1, false)));
  return sheet.Save(demo.dir, "title");
}

}  // namespace

bool WriteTitle(const DemoContext& demo) {
  datakit::IniSpec ini;
  ini.loads = {{"pal", "demo.pal"},  {"tile", "titleback.til"}, {"map", "titleback.map"},
               {"spr", "title.spr"}, {"act", "title.act"},      {"wave", "title.wav"},
               {"wave", "select.wav"}, {"wave", "jump.wav"}};
  // The view is 20 x 15 tiles, which at 32 pixels per tile is 640 x 480.
  ini.settings = {{"view_width", "20"}, {"view_height", "15"}};
  Signal fall = Sweep(Wave::Triangle, 1400, 200, 0.5, 0.6);
  MixInto(&fall, Sweep(Wave::Noise, 0, 0, 0.15, 0.2));
  // The chain stops at the first failed write and returns false, so later files are not produced.
  return SaveTileLayer(demo.dir, "titleback.til", "titleback.map", CutIntoTiles(Landscape())) &&
         WriteTitleSprites(demo) && SaveSound(demo.Path("title.wav"), fall) &&
         SaveSound(demo.Path("select.wav"), Sweep(Wave::Square, 900, 900, 0.06, 0.4)) &&
         SaveSound(demo.Path("jump.wav"), Sweep(Wave::Square, 300, 900, 0.18, 0.4)) &&
         datakit::SaveIni(demo.Path("title.ini"), ini);
}

}  // namespace mkdata

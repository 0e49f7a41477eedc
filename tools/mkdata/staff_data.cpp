// "staff": five background pages and the credits text scrolling over them.
#include <string>
#include <vector>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/tile_sheet.h"

namespace mkdata {

namespace {

// Five pages of 480 rows, each its own colour; no pixel is 0, since the layer
// is drawn with 0 transparent over whatever the screen held.
Canvas Pages() {
  const Hue hues[5] = {kIndigo, kBlue, kMint, kViolet, kBrown};
  Canvas c(640, 5 * 480);
  for (int page = 0; page < 5; ++page) {
    c.VerticalRamp(page * 480, 480, Shade(hues[page], 1), Shade(hues[page], 5));
    for (int i = 0; i < 12; ++i) {
      int x = 30 + (i * 173 + page * 61) % 600;
      int y = page * 480 + 20 + (i * 97 + page * 29) % 440;
      c.Disc(x, y, 6 + (i % 4) * 5, Shade(hues[page], 6 + i % 3));
    }
  }
  return c;
}

// The credits: a heading, then pairs of job and names.
Canvas Credits(const Unifont& font) {
  struct Line {
    const char* text;
    int scale;
    bool heading;
  };
  const std::vector<Line> lines = {
      {"QOR", 5, true},
      {"STAFF", 3, false},
      {"", 1, false},
      {"GAME DESIGN", 2, true},       {"The Qor Team", 2, false},   {"", 1, false},
      {"PROGRAM", 2, true},           {"Engine crew", 2, false},    {"Game flow crew", 2, false},
      {"", 1, false},
      {"GRAPHICS", 2, true},          {"Shapes made by mkdata", 2, false}, {"", 1, false},
      {"SOUND AND MUSIC", 2, true},   {"Tones made by mkdata", 2, false},  {"", 1, false},
      {"FONTS", 2, true},             {"GNU Unifont", 2, false},           {"", 1, false},
      {"TESTING", 2, true},           {"The fake host", 2, false},         {"", 1, false},
      {"SPECIAL THANKS", 2, true},    {"Everyone who plays", 2, false},
  };
  // Tall enough for the text to scroll by 2,300 rows under a 480-row screen.
  Canvas c(640, 88 * 32);
  int y = 180;
  for (const Line& line : lines) {
    if (*line.text) {
      c.CentredText(font, 320, y, line.text, line.scale, line.heading ? Shade(kGold, 11) : kWhite, Grey(2));
    }
    y += 16 * line.scale + 64;
  }
  // The last words stand in the middle of the final screen (scrolled by 2,300).
  c.CentredText(font, 320, 2300 + 170, "THANK YOU", 4, Shade(kGold, 11), Grey(2));
  c.CentredText(font, 320, 2300 + 250, "FOR PLAYING", 4, Shade(kGold, 11), Grey(2));
  return c;
}

}  // namespace

bool WriteStaff(const DemoContext& demo) {
  datakit::IniSpec ini;
  ini.loads = {{"pal", "demo.pal"},
               {"tile", "staffback.til"},
               {"map", "staffback.map"},
               {"fronttile", "stafftext.til"},
               {"frontmap", "stafftext.map"}};
  ini.settings = {{"view_width", "20"}, {"view_height", "15"}, {"track", std::to_string(kStaffTrack)}};
  return SaveTileLayer(demo.dir, "staffback.til", "staffback.map", CutIntoTiles(Pages())) &&
         SaveTileLayer(demo.dir, "stafftext.til", "stafftext.map", CutIntoTiles(Credits(demo.font))) &&
         datakit::SaveIni(demo.Path("staff.ini"), ini);
}

}  // namespace mkdata

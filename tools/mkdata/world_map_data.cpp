// "theme1".."theme5": the world maps, their points and the hero's marker.
#include "tools/mkdata/world_map_data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/screens/map/theme_layout.h"
#include "tools/datakit/palette_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/tile_sheet.h"

namespace mkdata {

namespace {

// A road is 16 pixels wide and runs from a cell's centre to its neighbour's.
constexpr int kRoadHalfWidth = 8;

struct WorldLook {
  Hue sky, ground, detail;
  const char* name;
};
const WorldLook kWorldLooks[kWorldMaps] = {
    {kSky, kGreen, kLime, "WORLD 1  MEADOW"},   {kOrange, kGold, kYellow, "WORLD 2  DESERT"},
    {kSky, kBlue, kCyan, "WORLD 3  SEA"},       {kIndigo, kMint, kSky, "WORLD 4  SNOWFIELD"},
    {kMagenta, kViolet, kPink, "WORLD 5  GRALMOTH"},
};

int WorldIndex(int world) { return world < 1 ? 0 : world > kWorldMaps ? kWorldMaps - 1 : world - 1; }

const LayoutCell* CellAt(const MapLayout& layout, int column, int row) {
  for (int i = 0; i < layout.cellCount; ++i)
    if (layout.cells[i].column == column && layout.cells[i].row == row) return &layout.cells[i];
  return nullptr;
}

// One walk of the marker: from a cell to its neighbour.
struct Step {
  int column, row, toColumn, toRow;
};

// Every walk the marker can make, found from the entry along the path bits.
// A bit that no walk reaches draws nothing (world 5 sets bits on the cells
// past its final point, which has no way on), nor does a bit that leads off
// the grid or out of a world exit, which changes the map on arrival.
std::vector<Step> Walks(const MapLayout& layout) {
  struct Dir {
    uint32_t bit;
    int dc, dr;
  } const dirs[] = {{PATH_LEFT, -1, 0}, {PATH_RIGHT, 1, 0}, {PATH_UP, 0, 1}, {PATH_DOWN, 0, -1}};
  std::vector<Step> walks;
  bool seen[kMapCells] = {};
  std::vector<const LayoutCell*> todo;
  if (const LayoutCell* entry = CellAt(layout, 0, 0)) todo.push_back(entry);
  seen[0] = true;
  while (!todo.empty()) {
    const LayoutCell* cell = todo.back();
    todo.pop_back();
    if (cell->value >= kCellExitFirst && cell->value <= kCellExitLast) continue;
    for (const Dir& d : dirs) {
      const int column = cell->column + d.dc, row = cell->row + d.dr;
      if (!(cell->paths & d.bit) || !InMapGrid(column, row)) continue;
      walks.push_back({cell->column, cell->row, column, row});
      const LayoutCell* next = CellAt(layout, column, row);
      if (next && !seen[row * kMapColumns + column]) {
        seen[row * kMapColumns + column] = true;
        todo.push_back(next);
      }
    }
  }
  return walks;
}

void Roads(Canvas* c, const MapLayout& layout) {
  const std::vector<Step> walks = Walks(layout);
  // Edges first, then the surfaces, so that joins show no seam.
  for (int pass = 0; pass < 2; ++pass) {
    const int w = kRoadHalfWidth + (pass == 0 ? 2 : 0);
    const uint8_t colour = pass == 0 ? RoadEdgeColour() : RoadColour();
    for (const Step& s : walks) {
      const int x0 = std::min(CellX(s.column), CellX(s.toColumn)), x1 = std::max(CellX(s.column), CellX(s.toColumn));
      const int y0 = std::min(CellY(s.row), CellY(s.toRow)), y1 = std::max(CellY(s.row), CellY(s.toRow));
      c->Rect(x0 - w, y0 - w, x1 - x0 + 2 * w, y1 - y0 + 2 * w, colour);
    }
  }
}

// Two posts and a lintel astride the road at x.
void Gate(Canvas* c, int x) {
  const int y = CellY(0);
  c->Rect(x - 20, y - 50, 8, 62, GateColour());
  c->Rect(x + 12, y - 50, 8, 62, GateColour());
  c->Rect(x - 24, y - 58, 48, 10, GateColour());
}

// The entry: a flag on a pole beside the road's start.
void EntryFlag(Canvas* c) {
  const int x = CellX(0) - 22, y = CellY(0) - 12;
  c->Rect(x - 2, y - 50, 4, 52, Grey(12));
  c->Rect(x + 2, y - 50, 24, 14, Shade(kRed, 8));
}

}  // namespace

std::array<uint8_t, 1024> WorldMapPalette() {
  std::array<uint8_t, 1024> palette = DemoPalette();
  const size_t shadow = size_t{kAnswerShadowColour} * 4, chosen = size_t{Shade(kYellow, 12)} * 4;
  for (size_t c = 0; c < 3; ++c) palette[shadow + c] = palette[chosen + c];
  return palette;
}

uint8_t RoadColour() { return Shade(kBrown, 10); }
uint8_t RoadEdgeColour() { return Shade(kBrown, 4); }
uint8_t GateColour() { return Grey(9); }

Canvas WorldMapPicture(int world) {
  const WorldLook& look = kWorldLooks[WorldIndex(world)];
  Canvas c(640, 480);
  // No pixel is 0: the map is a keyed layer over whatever the screen held.
  c.VerticalRamp(0, 120, Shade(look.sky, 6), Shade(look.sky, 11));
  c.VerticalRamp(120, 300, Shade(look.ground, 7), Shade(look.ground, 4));
  c.Rect(0, 420, 640, 60, Shade(look.ground, 2));
  // Scenery away from the roads.
  for (int i = 0; i < 9; ++i) {
    const int x = 40 + (i * 233 + world * 71) % 560, y = 150 + (i * 61 + world * 37) % 30;
    c.Ellipse(x, y, 22, 10, Shade(look.detail, 9 + i % 3));
  }
  for (int i = 0; i < 6; ++i) c.Ellipse(60 + i * 110, 60 + (i * 29) % 40, 40, 12, kWhite);
  Roads(&c, kMapLayouts[WorldIndex(world)]);
  EntryFlag(&c);
  // Gates at the ends: to the next world on the right, back on the left.
  if (world < kWorldMaps) Gate(&c, 616);
  if (world > 1) Gate(&c, 20);
  // Colour 87 is the answers' shadow under the maps' palette: its shade of
  // green (in the meadow's ground) takes the next one.
  c.Replace(kAnswerShadowColour, kAnswerTextColour);
  return c;
}

namespace {

// The map's name, drawn in the front layer over everything else.
Canvas Banner(const Unifont& font, int world) {
  Canvas c(640, 480);
  c.CentredText(font, 320, 24, kWorldLooks[world - 1].name, 2, kWhite, Grey(2));
  return c;
}

// A point: a disc with its number. Open points are gold and their ring
// pulses; closed points are grey and still.
Canvas PointPicture(const Unifont& font, const std::string& label, uint8_t disc, uint8_t ring, int ringWidth,
                    uint8_t text) {
  Canvas c(56, 56);
  c.Disc(28, 28, 22 + ringWidth, ring);
  c.Disc(28, 28, 22, disc);
  c.CentredText(font, 28, 12, label, 2, text, 0);
  return c;
}

// The boss point: a spiked disc.
Canvas BossPicture(const Unifont& font, const std::string& label, uint8_t disc, uint8_t spikes, int spread,
                   uint8_t text) {
  Canvas c(64, 64);
  for (int k = 0; k < 8; ++k) {
    const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    c.Disc(32 + dx[k] * (20 + spread), 32 + dy[k] * (20 + spread), 6, spikes);
  }
  c.Disc(32, 32, 22, disc);
  c.CentredText(font, 32, 16, label, 2, text, 0);
  return c;
}

// The hero's marker on a 40 x 72 picture whose bottom row is its feet: legs
// apart by `stride`, arms raised by `arms`, lifted off the ground by `lift`,
// sunk down by `sink`.
Canvas MarkerPicture(int stride, int arms, int lift, int sink, uint8_t body) {
  Canvas c(40, 72);
  const int feet = 71 - lift;
  const int hip = feet - 12 + sink;
  c.Rect(13 - stride, hip, 5, feet - hip + 1, Shade(kBlue, 4));  // legs
  c.Rect(22 + stride, hip, 5, feet - hip + 1, Shade(kBlue, 4));
  c.Ellipse(20, hip - 10, 11, 12, body);                        // body
  c.Rect(5, hip - 18 - 3 * arms, 4, 12, body);                  // arms
  c.Rect(31, hip - 18 - 3 * arms, 4, 12, body);
  c.Disc(20, hip - 30, 9, Shade(kPink, 11));                    // head
  c.Disc(17, hip - 32, 2, Shade(kIndigo, 1));                   // eyes
  c.Disc(24, hip - 32, 2, Shade(kIndigo, 1));
  return c;
}

bool WriteThemeSprites(const DemoContext& demo) {
  const Unifont& font = demo.font;
  SpriteSheet sheet;
  const uint8_t ink = Shade(kIndigo, 1);
  // Stage points 1..5 (action 1 + p closed, 8 + p open) and the closed look
  // that point 6 would have.
  for (int p = 1; p <= 6; ++p) {
    const std::string label = std::to_string(p);
    sheet.AddFrame(1 + p, sheet.AddPicture(PointPicture(font, label, Grey(7), Grey(4), 2, Grey(3))));
    if (p == 6) break;
    for (int ring : {2, 4, 6, 4})
      sheet.AddFrame(8 + p, sheet.AddPicture(PointPicture(font, label, Shade(kGold, 10), Shade(kRed, 7), ring, ink)));
  }
  // The boss point, open (16) and closed (19). The closed look also stands for
  // world 5's final stage, so it shows a warning sign rather than a number.
  for (int spread : {0, 2, 4, 2})
    sheet.AddFrame(16, sheet.AddPicture(BossPicture(font, "6", Shade(kRed, 9), Shade(kOrange, 10), spread, ink)));
  sheet.AddFrame(19, sheet.AddPicture(BossPicture(font, "!", Grey(5), Grey(3), 0, Grey(12))));
  // The mini-game point: a ring of four lights that turns while it may be
  // entered, its first frame when not.
  for (int f = 0; f < 4; ++f) {
    Canvas c = PointPicture(font, "M", Shade(kCyan, 9), Shade(kBlue, 5), 4, ink);
    const int dx[4] = {0, 18, 0, -18}, dy[4] = {-18, 0, 18, 0};
    c.Disc(28 + dx[f], 28 + dy[f], 4, kWhite);
    sheet.AddFrame(kMiniGameAction, sheet.AddPicture(c));
  }
  // The marker, drawn with its feet on the point.
  auto marker = [&sheet](int action, const Canvas& picture) { sheet.AddStandingFrame(action, sheet.AddPicture(picture)); };
  const uint8_t body = Shade(kOrange, 9);
  // Walking: the legs swing and the body bobs; standing: feet apart, arms down.
  for (int f = 0; f < 4; ++f) marker(20, MarkerPicture(f % 2 == 0 ? 3 : -3, 1, f % 2 == 0 ? 0 : 2, 0, body));
  marker(21, MarkerPicture(1, -1, 0, 0, body));
  // Cleared: a jump with both arms up, 8 frames.
  for (int lift : {0, 6, 12, 16, 16, 12, 6, 0}) marker(22, MarkerPicture(2, 3, lift, 0, Shade(kGold, 11)));
  // Lost: the marker greys and sinks, 6 frames.
  for (int f = 0; f < 6; ++f) marker(23, MarkerPicture(0, -1, 0, f, Grey(10 - f)));
  return sheet.Save(demo.dir, "theme");
}

}  // namespace

bool WriteWorldMaps(const DemoContext& demo) {
  datakit::RawPaletteSpec palette;
  palette.entries = WorldMapPalette();
  if (!WriteThemeSprites(demo) || !datakit::SaveRawPalette(demo.Path("theme.pal"), palette)) return false;
  for (int world = 1; world <= kWorldMaps; ++world) {
    const std::string w = std::to_string(world);
    datakit::IniSpec ini;
    ini.loads = {{"pal", "theme.pal"},
                 {"tile", "theme" + w + ".til"},
                 {"map", "theme" + w + ".map"},
                 {"fronttile", "theme" + w + "top.til"},
                 {"frontmap", "theme" + w + "top.map"},
                 {"spr", "theme.spr"},
                 {"act", "theme.act"},
                 {"wave", "jump.wav"}};
    ini.settings = {{"view_width", "20"},
                    {"view_height", "15"},
                    {"track", std::to_string(kWorldMapTrack + world - 1)}};
    if (!SaveTileLayer(demo.dir, "theme" + w + ".til", "theme" + w + ".map", CutIntoTiles(WorldMapPicture(world))) ||
        !SaveTileLayer(demo.dir, "theme" + w + "top.til", "theme" + w + "top.map",
                       CutIntoTiles(Banner(demo.font, world))) ||
        !datakit::SaveIni(demo.Path("theme" + w + ".ini"), ini))
      return false;
  }
  return true;
}

}  // namespace mkdata

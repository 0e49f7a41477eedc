// "vuqlogo": the maker's logo, one screen of tiles.
#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/tile_sheet.h"

namespace mkdata {

namespace {

// Paints the 640 x 480 logo screen, which WriteLogo cuts into tiles.
Canvas LogoPicture(const Unifont& font) {
  Canvas c(640, 480);
  c.VerticalRamp(0, 480, Shade(kIndigo, 1), Shade(kIndigo, 5));
  // An emblem: three rings around a bold Q.
  c.Disc(320, 170, 110, Shade(kGold, 9));
  // The discs go from largest to smallest, each covering the middle of the last, so only their
  // edges show as rings 12 pixels wide.
  c.Disc(320, 170, 98, Shade(kIndigo, 2));
  c.Disc(320, 170, 86, Shade(kCyan, 8));
  c.Disc(320, 170, 74, Shade(kIndigo, 1));
  // Scale 6 makes the glyph 96 pixels tall, so starting it 48 above the emblem's centre centres it
  // on the rings.
  c.CentredText(font, 320, 170 - 48, "Q", 6, Shade(kGold, 11), Shade(kRed, 5));
  c.CentredText(font, 320, 300, "QOR TEAM", 4, kWhite, Shade(kBlue, 4));
  c.CentredText(font, 320, 380, "presents", 2, Shade(kSky, 12), 0);
  return c;
}

}  // namespace

bool WriteLogo(const DemoContext& demo) {
  datakit::IniSpec ini;
  ini.loads = {{"pal", "demo.pal"}, {"tile", "logo.til"}, {"map", "logo.map"}};
  // The 20 x 15 view covers 640 x 480 in 32-pixel tiles, the whole logo picture.
  ini.settings = {{"view_width", "20"}, {"view_height", "15"}, {"nextframe", "opening"}};
  // The && stops at the first failure, so "vuqlogo.ini" is written only once the tiles and map are
  // saved.
  return SaveTileLayer(demo.dir, "logo.til", "logo.map", CutIntoTiles(LogoPicture(demo.font))) &&
         datakit::SaveIni(demo.Path("vuqlogo.ini"), ini);
}

}  // namespace mkdata

// "global.ini" and the palette every demo screen shares.
#include "tools/datakit/bytes_out.h"
#include "tools/datakit/palette_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"

namespace mkdata {

bool WriteGlobalIni(const DemoContext& demo) {
  datakit::RawPaletteSpec pal;
  pal.entries = DemoPalette();
  return datakit::SaveRawPalette(demo.Path("demo.pal"), pal) &&
         datakit::SaveText(demo.Path("global.ini"), "// Demo data made by mkdata. Shared resources go here.\n");
}

}  // namespace mkdata

// "global.ini" and the palette every demo screen shares.
#include "tools/datakit/bytes_out.h"
#include "tools/datakit/palette_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"

namespace mkdata {

// Every writer appends its load lines to the same IniSpec, so global.ini is saved last and lists
// them in call order. The && chain stops at the first failure, and then global.ini is not written.
bool WriteGlobalIni(const DemoContext& demo) {
  datakit::RawPaletteSpec pal;
  pal.entries = DemoPalette();
  datakit::IniSpec global;
  return datakit::SaveRawPalette(demo.Path("demo.pal"), pal) && WriteHeroData(demo, &global) &&
         WriteEffectData(demo, &global) && WriteThrowSets(demo, &global) &&
         WriteFurnitureData(demo, &global) &&
         WriteMonsters1Data(demo, &global) &&
         WriteBossData(demo, &global) &&
         WriteStatusData(demo, &global) &&
         WriteMonsterSets2(demo, &global) &&
         WriteLateBossData(demo, &global) &&
         datakit::SaveIni(demo.Path("global.ini"), global);
}

}  // namespace mkdata

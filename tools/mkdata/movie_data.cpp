// "opening" and "ending": the movie frames' settings and their movies.
#include <string>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"

namespace mkdata {

bool WriteMovies(const DemoContext& demo) {
  datakit::IniSpec opening;
  opening.settings = {{"track", std::to_string(kOpeningTrack)},
                      {"aviname", "opening.avi"},
                      {"avi8name", "opening8.avi"},
                      {"nextframe", "title"}};
  datakit::IniSpec ending;
  ending.settings = {{"track", std::to_string(kEndingTrack)},
                     {"aviname", "ending.avi"},
                     {"avi8name", "ending8.avi"},
                     {"nextframe", "staff"}};
  return datakit::SaveIni(demo.Path("opening.ini"), opening) && datakit::SaveIni(demo.Path("ending.ini"), ending);
}

}  // namespace mkdata

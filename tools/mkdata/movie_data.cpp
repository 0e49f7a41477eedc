// "opening" and "ending": the movie frames' settings and their movies, each
// written twice: 16-bit for the full-screen programs ("aviname") and 8-bit
// with a palette for the windowed one ("avi8name").
#include <functional>
#include <string>

#include "tools/datakit/avi_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/mkdata/canvas.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"

namespace mkdata {

namespace {

// Both movies play at this rate, so frame i is shown at i / 10 seconds.
constexpr int kMovieRate = 10;
constexpr int kMovieFrames = 30;  // three seconds

// A round face rolling over the hills while the title rises.
Canvas OpeningPicture(const Unifont& font, int i) {
  Canvas c(320, 240);
  c.VerticalRamp(0, 180, Shade(kSky, 3), Shade(kSky, 12));
  c.Ellipse(80, 210, 120, 60, Shade(kGreen, 6));
  c.Ellipse(260, 220, 130, 60, Shade(kGreen, 5));
  c.Rect(0, 200, 320, 40, Shade(kGreen, 3));
  // The face moves 12 px a frame from x -30 (frame 29 reaches x 318) and bounces on a 6-frame
  // cycle: i % 6 of 0, 1, 2 lifts it 0, 8, 16 px above y 176, and 3, 4, 5 lifts it 24, 16, 8.
  const int x = -30 + i * 12, y = 176 - (i % 6 < 3 ? (i % 3) * 8 : (3 - i % 3) * 8);
  c.Disc(x, y, 20, Shade(kOrange, 8));
  c.Disc(x, y, 16, Shade(kYellow, 10));
  c.Disc(x + 6, y - 4, 3, Shade(kIndigo, 1));
  const int titleY = 150 - i * 4;
  // The title rises 4 px a frame from y 150; from frame 28 (150 - 112 = 38) it is held at y 40.
  c.CentredText(font, 160, titleY < 40 ? 40 : titleY, "QOR", 3, Shade(kGold, 11), Shade(kRed, 4));
  c.CentredText(font, 160, 8, "OPENING", 1, kWhite, 0);
  return c;
}

// Stars gathering into the words of the end.
Canvas EndingPicture(const Unifont& font, int i) {
  Canvas c(320, 240);
  c.VerticalRamp(0, 240, Shade(kIndigo, 0), Shade(kIndigo, 4));
  for (int s = 0; s < 24; ++s) {
    // Each star moves in a straight line from a scattered spot to a slot in an 8 x 3 grid from
    // (80, 100), 22 px apart across and 10 down; the last frame is i = 29, so it stops 1/30 of the
    // way short.
    const int sx = (s * 97) % 320, sy = (s * 61) % 240;
    const int tx = 80 + (s % 8) * 22, ty = 100 + (s / 8) * 10;
    c.Disc(sx + (tx - sx) * i / kMovieFrames, sy + (ty - sy) * i / kMovieFrames, 2, Shade(kYellow, 12));
  }
  // The words appear from frame 16, past the midpoint of 15.
  if (i > kMovieFrames / 2) c.CentredText(font, 160, 150, "THE END", 2, kWhite, Shade(kViolet, 3));
  return c;
}

bool SaveMovie(const DemoContext& demo, const std::string& name16, const std::string& name8,
               const std::function<Canvas(const Unifont&, int)>& picture) {
  // The first three bytes of each 4-byte palette entry feed both the 8-bit movie's palette and the
  // 16-bit colour conversion, so both movies show the same colours.
  const auto palette = DemoPalette();
  datakit::AviSpec movie8;
  movie8.rate = kMovieRate;
  movie8.codec = datakit::AviCodec::kRle8;
  for (size_t k = 0; k < 256; ++k) movie8.palette[k] = {palette[k * 4], palette[k * 4 + 1], palette[k * 4 + 2]};
  datakit::AviSpec movie16;
  movie16.rate = kMovieRate;
  movie16.codec = datakit::AviCodec::kRaw16;
  // Each frame is drawn once and stored twice: its palette indices as they are for the RLE 8-bit
  // movie, and each index looked up and packed by datakit::Rgb555 for the raw 16-bit one.
  for (int i = 0; i < kMovieFrames; ++i) {
    const Canvas c = picture(demo.font, i);
    movie8.frames8.push_back(c.Pixels());
    std::vector<uint16_t> rgb;
    rgb.reserve(c.Pixels().size());
    for (uint8_t p : c.Pixels()) rgb.push_back(datakit::Rgb555(palette[p * 4], palette[p * 4 + 1], palette[p * 4 + 2]));
    movie16.frames16.push_back(std::move(rgb));
  }
  // The 16-bit file is written first; if it fails, && skips the 8-bit one.
  return datakit::SaveAvi(demo.Path(name16), movie16) && datakit::SaveAvi(demo.Path(name8), movie8);
}

}  // namespace

// Each ini names the track to play, both movie files under their own keys, and the frame to go to
// afterwards; the movies are written before the ini files, and the first failure stops the rest.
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
  return SaveMovie(demo, "opening.avi", "opening8.avi", OpeningPicture) &&
         SaveMovie(demo, "ending.avi", "ending8.avi", EndingPicture) &&
         datakit::SaveIni(demo.Path("opening.ini"), opening) && datakit::SaveIni(demo.Path("ending.ini"), ending);
}

}  // namespace mkdata

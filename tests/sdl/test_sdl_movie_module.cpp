// FFmpeg's libraries come with the movie module, loaded at the first movie
// and not at start: a program that shows no movie never maps them. Each test
// of this binary runs in a process of its own under ctest; run together with
// the other movie tests, the first movie may already have loaded the module.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/host/host.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/avi_writer.h"

namespace {

bool Mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(SdlMovieModule, FfmpegIsLoadedAtTheFirstMovieNotBefore) {
  if (Mapped("libqor_movie.so")) GTEST_SKIP() << "a movie was opened earlier in this process";
  EXPECT_FALSE(Mapped("libavcodec")) << "FFmpeg is loaded at start";
  ScratchDir dir("moviemodule");
  datakit::AviSpec spec;
  spec.width = 8;
  spec.height = 4;
  spec.palette[1] = datakit::AviColour{255, 0, 0};
  spec.frames8.assign(2, std::vector<uint8_t>(8 * 4, 1));
  ASSERT_TRUE(datakit::SaveAvi("small.avi", spec));
  host::MovieInfo info;
  const int id = host::MovieOpen("small.avi", &info);
  ASSERT_GT(id, 0);
  EXPECT_EQ(info.samples, 2);
  EXPECT_TRUE(Mapped("libqor_movie.so"));
  EXPECT_TRUE(Mapped("libavcodec"));
  host::MovieClose(id);
}

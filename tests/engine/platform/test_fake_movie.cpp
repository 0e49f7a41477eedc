// The fake host's recorded movies: pictures handed out row by row at the
// caller's pitch, and recordings that do not fill the movie's size refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/host/fake/fake_host.h"
#include "engine/host/host.h"

namespace {

// Sample 0 holds all four pixels in both formats, while sample 1 holds only two RGB565 values and
// one indexed value, so the decoder must refuse it. Palette entry i has red i, which the check of
// entry 200 relies on.
fakehost::FakeMovie TwoByTwo() {
  fakehost::FakeMovie movie;
  movie.info.width = 2;
  movie.info.height = 2;
  movie.info.rate = 10;
  movie.info.samples = 2;
  movie.frames565 = {{1, 2, 3, 4}, {5, 6}};  // the second picture is short
  movie.frames8 = {{7, 8, 9, 10}, {11}};
  for (int i = 0; i < 256; ++i) movie.palette[i] = host::Rgb{uint8_t(i), 0, 0};
  return movie;
}

}  // namespace

TEST(FakeMovie, PicturesAreCopiedAtThePitchAndShortOnesRefused) {
  fakehost::Reset();
  fakehost::AddMovie("m.avi", TwoByTwo());
  host::MovieInfo info;
  const int id = host::MovieOpen("m.avi", &info);
  ASSERT_GT(id, 0);
  EXPECT_EQ(info.width, 2);

  // Six cells at a pitch of 3 make two rows of three: row 0 receives 1, 2 and row 1 receives 3, 4
  // at offsets 3 and 4, and the 0xEEEE in each third column must survive.
  std::vector<uint16_t> rgb(6, 0xEEEE);
  EXPECT_TRUE(host::MovieDecodeRgb565(id, 0, rgb.data(), 3));
  EXPECT_EQ(rgb, (std::vector<uint16_t>{1, 2, 0xEEEE, 3, 4, 0xEEEE}));
  std::vector<uint8_t> indexed(6, 0xEE);
  host::Rgb palette[256] = {};
  EXPECT_TRUE(host::MovieDecodeIndexed(id, 0, indexed.data(), 3, palette));
  EXPECT_EQ(indexed, (std::vector<uint8_t>{7, 8, 0xEE, 9, 10, 0xEE}));
  EXPECT_EQ(palette[200].r, 200);

  // Each request must return false and leave the buffer as filled: sample 1 is short, 2 is one
  // past the two recorded samples, -1 is negative.
  struct Case {
    const char* name;
    int sample;
  } cases[] = {{"short picture", 1}, {"past the end", 2}, {"negative", -1}};
  for (const Case& c : cases) {
    std::vector<uint16_t> untouched(6, 0xEEEE);
    EXPECT_FALSE(host::MovieDecodeRgb565(id, c.sample, untouched.data(), 3)) << c.name;
    EXPECT_EQ(untouched, std::vector<uint16_t>(6, 0xEEEE)) << c.name;
    std::vector<uint8_t> untouched8(6, 0xEE);
    EXPECT_FALSE(host::MovieDecodeIndexed(id, c.sample, untouched8.data(), 3, palette)) << c.name;
    EXPECT_EQ(untouched8, std::vector<uint8_t>(6, 0xEE)) << c.name;
  }
  // Only the two successful decodes of sample 0 are expected in the read log; none of the six
  // refused requests appears in it.
  EXPECT_EQ(fakehost::MovieReads(), (std::vector<int>{0, 0}));
  host::MovieClose(id);
  // Once closed, the id no longer decodes.
  EXPECT_FALSE(host::MovieDecodeRgb565(id, 0, rgb.data(), 3));
}

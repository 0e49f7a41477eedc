/*
 * Checks the AVI writer in two ways: its RLE8 encoder against byte strings worked out by hand, and
 * a whole written file against the fixed offsets of the RIFF header, the stream header and the
 * format chunk. The header test reads the bytes directly, as little-endian 32-bit words and
 * four-character ids, so any shift in the layout moves a field away from its expected offset.
 */
#include <gtest/gtest.h>

#include "tools/datakit/avi_writer.h"

using datakit::Bytes;

// RLE8 as the 8-bit movies of the time stored it, checked against bytes
// written out by hand.
TEST(AviWriter, Rle8MatchesHandWrittenBytes) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<uint8_t> pixels;  // top row first
    Bytes encoded;                // bottom row first
  } cases[] = {
      {"two rows", 4, 2, {1, 1, 2, 3, 7, 7, 7, 7}, {4, 7, 0, 0, 2, 1, 1, 2, 1, 3, 0, 1}},
      {"one pixel", 1, 1, {9}, {1, 9, 0, 1}},
      {"a run longer than 255", 300, 1, std::vector<uint8_t>(300, 5), {255, 5, 45, 5, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(datakit::EncodeRle8(c.pixels, c.width, c.height), c.encoded);
  }
}

TEST(AviWriter, HeaderFieldsSitWhereReadersLookForThem) {
  datakit::AviSpec spec;
  spec.width = 4;
  spec.height = 2;
  spec.rate = 15;
  spec.frames8 = {std::vector<uint8_t>(8, 1), std::vector<uint8_t>(8, 2), std::vector<uint8_t>(8, 3)};
  Bytes avi = datakit::WriteAvi(spec);
  // Reads a little-endian 32-bit word at the given offset.
  auto u32 = [&](size_t at) {
    return uint32_t{avi[at]} | uint32_t{avi[at + 1]} << 8 | uint32_t{avi[at + 2]} << 16 | uint32_t{avi[at + 3]} << 24;
  };
  auto id = [&](size_t at) { return std::string(avi.begin() + at, avi.begin() + at + 4); };
  EXPECT_EQ(id(0), "RIFF");
  // The RIFF size excludes the eight bytes of the id and size fields.
  EXPECT_EQ(u32(4), avi.size() - 8);
  EXPECT_EQ(id(8), "AVI ");
  EXPECT_EQ(id(12), "LIST");
  EXPECT_EQ(id(20), "hdrl");
  EXPECT_EQ(id(24), "avih");
  EXPECT_EQ(u32(28), 56u);
  // At 15 frames a second, 1000000 / 15 truncates to 66666 microseconds.
  EXPECT_EQ(u32(32), 66666u);  // microseconds per frame
  EXPECT_EQ(u32(48), 3u);      // frames
  EXPECT_EQ(u32(64), 4u);      // width
  EXPECT_EQ(u32(68), 2u);      // height
  EXPECT_EQ(id(88), "LIST");
  EXPECT_EQ(id(96), "strl");
  EXPECT_EQ(id(100), "strh");
  EXPECT_EQ(id(108), "vids");
  EXPECT_EQ(u32(128), 1u);   // scale
  EXPECT_EQ(u32(132), 15u);  // rate
  EXPECT_EQ(u32(140), 3u);   // length
  EXPECT_EQ(id(164), "strf");
  // The format chunk is the 40-byte bitmap info header followed by a 256-entry palette of 4-byte
  // colours, which is 1024 bytes.
  EXPECT_EQ(u32(168), 40u + 1024u);
  EXPECT_EQ(u32(172), 40u);  // biSize
}

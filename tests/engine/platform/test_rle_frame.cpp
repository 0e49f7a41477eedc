// Run-length frames: the byte stream of the encoder, and the three blits
// against a pixel-by-pixel reference at every screen edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/platform/blend_table.h"
#include "engine/platform/rle_frame.h"
#include "engine/platform/rle_frame_set.h"
#include "tests/support/target_buffer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A local generator: the game's own one is global state other tests depend on.
struct TestRng {
  uint32_t state = 1;
  int Next() {
    // A linear congruential step; bits 8 to 30 of the state are returned, so values run from 0 to
    // 8388607, and the fixed seed of 1 makes every run of the test draw the same pictures.
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) & 0x7FFFFF);
  }
};

// A frame with no data gives an empty stream, which is what the zero-height case expects.
Bytes Stream(const RleFrame& f) { return f.data ? Bytes(f.data, f.data + f.size) : Bytes(); }

Bytes Repeat(uint8_t v, int n) { return Bytes(static_cast<size_t>(n), v); }

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Opaque pixels 1, 2, 3, ... (never 0) so that a misplaced literal shows.
Bytes Ramp(int n, int start = 1) {
  Bytes out;
  // (start + i) % 255 + 1 stays in 1 to 255, so no value is the transparent 0; Ramp(1, 256) yields
  // 2.
  for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>((start + i) % 255 + 1));
  return out;
}

struct EncodeCase {
  const char* name;
  int width;
  int height;
  Bytes pixels;
  bool mirrored;
  Bytes expected;
};

class RleEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(RleEncodeTest, WritesTheRunBytes) {
  const EncodeCase& c = GetParam();
  RleFrame f;
  if (c.mirrored)
    EncodeRleFrameMirrored(f, c.pixels.data(), c.width, c.height);
  else
    EncodeRleFrame(f, c.pixels.data(), c.width, c.height);
  EXPECT_EQ(f.width, c.width);
  EXPECT_EQ(f.height, c.height);
  EXPECT_EQ(Stream(f), c.expected);
  EXPECT_EQ(f.size, c.expected.size());
}

// As the cases show, each row is a skip count followed by an opaque count and that many literal
// pixels, alternating, each count at most 255; a longer run is split by a 0 count of the other
// kind, and only a row ending transparent has a trailing skip. TransparentEdges: skip 2, copy 5
// and 6, skip 4. Transparent300: skip 255, copy 0, skip 45. MirroredReadsFromTheRight reads 7, 8,
// 0, 0, 9: copy 7 and 8, skip 2, copy 9.
INSTANTIATE_TEST_SUITE_P(
    Table, RleEncodeTest,
    ::testing::Values(
        EncodeCase{"TransparentEdges", 8, 1, {0, 0, 5, 6, 0, 0, 0, 0}, false, {2, 2, 5, 6, 4}},
        EncodeCase{"OpaqueStartTakesSkipZero", 4, 1, {7, 0, 0, 0}, false, {0, 1, 7, 3}},
        EncodeCase{"Transparent300", 300, 1, Repeat(0, 300), false, {255, 0, 45}},
        EncodeCase{"Transparent255", 255, 1, Repeat(0, 255), false, {255}},
        EncodeCase{"Transparent256", 256, 1, Repeat(0, 256), false, {255, 0, 1}},
        EncodeCase{"Transparent510", 510, 1, Repeat(0, 510), false, {255, 0, 255}},
        EncodeCase{"Opaque255", 255, 1, Ramp(255), false, Cat({{0, 255}, Ramp(255)})},
        EncodeCase{"Opaque256", 256, 1, Ramp(256), false,
                   Cat({{0, 255}, Ramp(255), {0, 1}, Ramp(1, 256)})},
        EncodeCase{"Opaque510", 510, 1, Ramp(510), false,
                   Cat({{0, 255}, Ramp(255), {0, 255}, Ramp(255, 256)})},
        EncodeCase{"RowEndingOpaqueHasNoTrailer", 3, 2, {0, 4, 5, 6, 0, 0}, false, {1, 2, 4, 5, 0, 1, 6, 2}},
        EncodeCase{"TwoRuns", 6, 1, {3, 0, 0, 4, 4, 0}, false, {0, 1, 3, 2, 2, 4, 4, 1}},
        EncodeCase{"MirroredRow", 4, 1, {1, 2, 0, 0}, true, {2, 2, 2, 1}},
        EncodeCase{"MirroredReadsFromTheRight", 5, 1, {9, 0, 0, 8, 7}, true, {0, 2, 7, 8, 2, 1, 9}},
        EncodeCase{"LongTransparentThenOpaque", 258, 1, Cat({Repeat(0, 257), {9}}), false, {255, 0, 2, 1, 9}},
        EncodeCase{"ZeroHeightIsEmpty", 5, 0, {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reference: every opaque source pixel that lands on the screen.
enum class Mode { Copy, Fill, Blend };

// Mirrored pictures read column w - 1 - c; pixels off the 640x480 screen and 0 pixels are skipped,
// and Blend stores TheBlendTable[destination * 256 + source].
void ReferenceBlit(const Bytes& px, int w, int h, bool mirrored, TargetBuffer& t, int x, int y, Mode mode,
                   uint8_t colour) {
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const uint8_t s = px[static_cast<size_t>(r) * w + (mirrored ? w - 1 - c : c)];
      const long sx = long(x) + c, sy = long(y) + r;
      if (!s || sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
      uint8_t& d = t.At(static_cast<int>(sx), static_cast<int>(sy));
      d = mode == Mode::Copy ? s : mode == Mode::Fill ? colour : TheBlendTable[d * 256 + s];
    }
}

// Pictures with long runs, single pixels and fully transparent rows.
Bytes RandomPicture(TestRng& rng, int w, int h) {
  Bytes px(static_cast<size_t>(w) * h);
  for (int r = 0; r < h; ++r) {
    // Style 0 leaves the row transparent, 1 makes about a third of the pixels 0 and the rest
    // random, 2 alternates 7-pixel stripes starting transparent, 3 is fully opaque.
    const int style = rng.Next() % 4;
    for (int c = 0; c < w; ++c) {
      uint8_t v = 0;
      if (style == 1) v = static_cast<uint8_t>(rng.Next() % 3 == 0 ? 0 : rng.Next() % 255 + 1);
      if (style == 2) v = static_cast<uint8_t>((c / 7) % 2 ? c % 255 + 1 : 0);
      if (style == 3) v = static_cast<uint8_t>(rng.Next() % 255 + 1);
      px[static_cast<size_t>(r) * w + c] = v;
    }
  }
  return px;
}

TEST(RleBlitTest, EveryBlitMatchesThePixelReferenceAndKeepsTheGuards) {
  TestRng rng;
  // Entry d * 256 + s becomes (d + 7 * s) % 256, which differs when d and s swap (d 1, s 2 gives
  // 15; d 2, s 1 gives 9), so a blit that passes its operands the wrong way round fails.
  for (int i = 0; i < 256 * 256; ++i) TheBlendTable[i] = static_cast<uint8_t>((i * 7 + i / 256) % 256);
  const int edgesX[] = {-700, -300, -65, -64, -63, -1, 0, 1, 2, 300, 575, 576, 577, 600, 638, 639, 640, 641, 900};
  const int edgesY[] = {-600, -64, -63, -3, -1, 0, 1, 200, 415, 416, 417, 470, 479, 480, 481, 700};
  int checked = 0;
  // A failed case ends the test, so the targets' guards hold between cases
  // and a refill of the picture resets them.
  TargetBuffer got, want;
  for (int round = 0; round < 24; ++round) {
    // Every sixth round is 260 to 659 wide, so rows split into runs of at most 255 and can be
    // wider than the screen; every seventh round from round 3 is 481 to 520 tall, taller than the
    // screen.
    const int w = round % 6 == 0 ? 260 + rng.Next() % 400 : 1 + rng.Next() % 70;
    const int h = round % 7 == 3 ? 481 + rng.Next() % 40 : 1 + rng.Next() % 70;
    const Bytes px = RandomPicture(rng, w, h);
    RleFrame normal, mirrored;
    EncodeRleFrame(normal, px.data(), w, h);
    EncodeRleFrameMirrored(mirrored, px.data(), w, h);
    std::vector<std::pair<int, int>> spots;
    // Each x edge meets a random one of the 16 y edges and each y edge a random one of the 19 x
    // edges.
    for (int ex : edgesX) spots.push_back({ex, edgesY[rng.Next() % 16]});
    for (int ey : edgesY) spots.push_back({edgesX[rng.Next() % 19], ey});
    // x spans -w to 639 and y spans -h to 479; the two fixed spots after this place the frame
    // exactly one pixel past the left and the top edge.
    for (int k = 0; k < 6; ++k) spots.push_back({-w + rng.Next() % (640 + w), -h + rng.Next() % (480 + h)});
    spots.push_back({-w, 10});
    spots.push_back({10, -h});
    for (auto [x, y] : spots) {
      for (Mode mode : {Mode::Copy, Mode::Fill, Mode::Blend}) {
        for (bool mirror : {false, true}) {
          const uint8_t background = static_cast<uint8_t>(rng.Next() % 256);
          got.Fill(background);
          want.Fill(background);
          const RleFrame& f = mirror ? mirrored : normal;
          if (mode == Mode::Copy) BlitRleFrame(f, got.Target(), x, y);
          if (mode == Mode::Fill) BlitRleFrameFilled(f, got.Target(), x, y, 77);
          if (mode == Mode::Blend) BlitRleFrameBlended(f, got.Target(), x, y);
          ReferenceBlit(px, w, h, mirror, want, x, y, mode, 77);
          // On a mismatch the guards are asserted before the pictures, so a write outside the
          // picture is reported as such.
          if (got == want) {
            ++checked;
            continue;
          }
          ASSERT_TRUE(got.GuardsIntact()) << w << "x" << h << " at " << x << "," << y;
          ASSERT_EQ(got.Picture(), want.Picture()) << w << "x" << h << " at " << x << "," << y
                                                   << " mode " << int(mode) << " mirrored " << mirror;
          ++checked;
        }
      }
    }
  }
  // Each round tries 43 spots in 3 modes, mirrored and not, 258 cases, so 24 rounds give 6192
  // checks when all pass.
  EXPECT_GT(checked, 1000);
}

TEST(RleBlitTest, UnclippedBlitMatchesTheReferenceInsideAndClipsABrokenPromise) {
  Bytes px = Ramp(32 * 32);
  // Zeroing every fifth pixel splits each row into short runs; (608, 448) puts the 32x32 frame's
  // last pixel at 639, 479, while (620, 470) and (-5, -5) overhang the screen and must still be
  // clipped with the guards intact.
  for (size_t i = 0; i < px.size(); i += 5) px[i] = 0;
  RleFrame f;
  EncodeRleFrame(f, px.data(), 32, 32);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {608, 448}, {300, 200}, {620, 470}, {-5, -5}}) {
    TargetBuffer got(3), want(3);
    BlitRleFrameUnclipped(f, got.Target(), x, y);
    ReferenceBlit(px, 32, 32, false, want, x, y, Mode::Copy, 0);
    ASSERT_TRUE(got.GuardsIntact()) << x << "," << y;
    ASSERT_EQ(got.Picture(), want.Picture()) << x << "," << y;
  }
}

TEST(RleBlitTest, EdgeCasesOfThePlacement) {
  const Bytes px = Ramp(10 * 8);
  RleFrame f;
  EncodeRleFrame(f, px.data(), 10, 8);
  {
    TargetBuffer t(0);
    // The 10x8 frame covers columns 0 to 9 and rows 5 to 12, so its last pixel px[79] lands at (9,
    // 12).
    BlitRleFrame(f, t.Target(), 0, 5);  // touching the edge: clipped path, same pixels
    EXPECT_EQ(t.At(0, 5), px[0]);
    EXPECT_EQ(t.At(9, 12), px[79]);
  }
  // Each spot puts the frame wholly off screen: x 640 and y 480 start past the edge, -10 and -8
  // end one pixel before it.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{640, 5}, {5, 480}, {-10, 5}, {5, -8}}) {
    TargetBuffer t(0);
    BlitRleFrame(f, t.Target(), x, y);
    EXPECT_EQ(t.Picture(), std::vector<uint8_t>(640 * 480, 0)) << x << "," << y;
  }
  {
    TargetBuffer t(0);
    // At y = -3 screen rows 0 to 4 show source rows 3 to 7 (px[30] to px[70]), and row 5 is past
    // the frame's eighth row.
    BlitRleFrame(f, t.Target(), 20, -3);  // the fourth row lands on screen row 0
    EXPECT_EQ(t.At(20, 0), px[30]);
    EXPECT_EQ(t.At(20, 4), px[70]);
    EXPECT_EQ(t.At(20, 5), 0);
  }
  {
    // Taller than the screen at y = -10: rows 0..479 all drawn.
    const Bytes tall = Repeat(9, 4 * 500);
    RleFrame big;
    EncodeRleFrame(big, tall.data(), 4, 500);
    TargetBuffer t(0);
    // Source rows 10 to 489 fill screen rows 0 to 479 and the last ten rows are cut.
    BlitRleFrame(big, t.Target(), 100, -10);
    for (int y = 0; y < 480; ++y) ASSERT_EQ(t.At(100, y), 9) << y;
    EXPECT_TRUE(t.GuardsIntact());
  }
}

// Runs are copied and filled in fixed-size moves that overlap inside the run:
// every length 1..255, at every offset of a 16-byte line, touches exactly its
// own pixels, in a holed row (between two transparent pixels) and in a solid
// frame (every row one opaque run, drawn without decoding), clipped or not.
TEST(RleBlitTest, RunsOfEveryLengthTouchOnlyTheirPixels) {
  for (int i = 0; i < 256 * 256; ++i) TheBlendTable[i] = static_cast<uint8_t>((i * 7 + i / 256) % 256);
  // Thousands of cases: the targets are reset by copy rather than made anew.
  const TargetBuffer blank(0xEE);
  TargetBuffer got(0xEE), want(0xEE);
  for (int n = 1; n <= 255; ++n) {
    // The holed row is 0, n pixels, 0, n pixels, 0, width 2n + 3; the solid frame is three rows of
    // one run of n.
    const Bytes holed = Cat({{0}, Ramp(n, n), {0}, Ramp(n, 3 * n), {0}});
    const Bytes solid = Ramp(n * 3, n);
    struct Frame {
      const Bytes* px;
      int w, h;
      bool solid;
    } frames[] = {{&holed, 2 * n + 3, 1, false}, {&solid, n, 3, true}};
    for (const Frame& fr : frames) {
      RleFrame f;
      EncodeRleFrame(f, fr.px->data(), fr.w, fr.h);
      ASSERT_EQ(f.solid, fr.solid) << n;
      // 100 + n % 16 walks the start through every offset of a 16-byte line; the second spot clips
      // on the left and, for the three-row frame, its last row at the bottom; the third overhangs
      // the right for n of 3 or more and the top, putting the one-row frame wholly above the
      // screen.
      for (auto [x, y] : std::vector<std::pair<int, int>>{
               {100 + n % 16, 100}, {-(n / 2), 479 - fr.h / 2}, {640 - fr.w + n / 3, -1}, {0, 0}}) {
        for (Mode mode : {Mode::Copy, Mode::Fill, Mode::Blend}) {
          got = blank;
          want = blank;
          if (mode == Mode::Copy) BlitRleFrame(f, got.Target(), x, y);
          if (mode == Mode::Fill) BlitRleFrameFilled(f, got.Target(), x, y, 77);
          if (mode == Mode::Blend) BlitRleFrameBlended(f, got.Target(), x, y);
          ReferenceBlit(*fr.px, fr.w, fr.h, false, want, x, y, mode, 77);
          ASSERT_TRUE(got.GuardsIntact()) << n << " at " << x << "," << y;
          ASSERT_TRUE(got == want) << "run " << n << " solid " << fr.solid << " at " << x << "," << y << " mode "
                                   << int(mode);
        }
        // The unclipped blit is tried only where the frame lies wholly on screen.
        if (x >= 0 && y >= 0 && x + fr.w <= 640 && y + fr.h <= 480) {
          got = blank;
          want = blank;
          BlitRleFrameUnclipped(f, got.Target(), x, y);
          ReferenceBlit(*fr.px, fr.w, fr.h, false, want, x, y, Mode::Copy, 0);
          ASSERT_TRUE(got == want) << "unclipped run " << n << " solid " << fr.solid;
        }
      }
    }
  }
}

// A frame is solid only when every row is one run of the whole width: a 0
// pixel or a row wider than 255 (split runs) makes it a decoded frame again.
TEST(RleBlitTest, OnlyFramesOfWholeRowRunsAreSolid) {
  // Rows of 32 opaque pixels are one run each; a single 0 at pixel 500, or width 256 (a run of 255
  // and one of 1), makes the frame not solid, while mirrored rows of 255 stay single runs; Free
  // clears the flag.
  RleFrame f;
  EncodeRleFrame(f, Ramp(32 * 32).data(), 32, 32);
  EXPECT_TRUE(f.solid);
  Bytes holed = Ramp(32 * 32);
  holed[500] = 0;
  EncodeRleFrame(f, holed.data(), 32, 32);
  EXPECT_FALSE(f.solid);
  EncodeRleFrame(f, Ramp(256 * 2).data(), 256, 2);
  EXPECT_FALSE(f.solid);
  EncodeRleFrameMirrored(f, Ramp(255 * 2).data(), 255, 2);
  EXPECT_TRUE(f.solid);
  f.Free();
  EXPECT_FALSE(f.solid);
}

TEST(RleBlitTest, NothingIsDrawnWithoutPixelsOrStream) {
  const Bytes px = Ramp(16);
  RleFrame f;
  EncodeRleFrame(f, px.data(), 4, 4);
  // A target without pixels must be ignored; the empty frame and the freed frame have no stream,
  // so the picture stays all 0.
  BlitRleFrame(f, DrawTarget{}, 10, 10);  // a failed lock: no pixel pointer
  RleFrame empty;
  TargetBuffer t(0);
  BlitRleFrame(empty, t.Target(), 10, 10);
  BlitRleFrameBlended(empty, t.Target(), 10, 10);
  EXPECT_EQ(t.Picture(), std::vector<uint8_t>(640 * 480, 0));
  f.Free();
  EXPECT_EQ(f.data, nullptr);
  BlitRleFrame(f, t.Target(), 10, 10);
  EXPECT_EQ(t.Picture(), std::vector<uint8_t>(640 * 480, 0));
}

// Index 5 is outside the two frames and is ignored; the normal stream is skip 0, copy 1 and 2,
// skip 2, and the mirrored one reads 0, 0, 2, 1 as skip 2, copy 2 and 1; Normal(2) and
// Mirrored(-1) are out of range and give null.
TEST(RleFrameSetTest, HoldsNormalAndMirroredFramesAndIgnoresOtherNumbers) {
  RleFrameSet set;
  set.Alloc(2);
  ASSERT_EQ(set.count, 2);
  const Bytes a = {1, 2, 0, 0};
  set.EncodeFrame(0, 4, 1, a.data());
  set.EncodeFrame(5, 4, 1, a.data());  // outside the set: ignored
  EXPECT_EQ(Stream(set.normal[0]), (Bytes{0, 2, 1, 2, 2}));
  EXPECT_EQ(Stream(set.mirrored[0]), (Bytes{2, 2, 2, 1}));
  EXPECT_EQ(set.Normal(2), nullptr);
  EXPECT_EQ(set.Mirrored(-1), nullptr);
  set.Free();
  EXPECT_EQ(set.count, 0);
  EXPECT_EQ(set.normal, nullptr);
  EXPECT_EQ(set.mirrored, nullptr);
  set.Draw(0, 0, 0);  // freed: draws nothing, reads nothing
}

}  // namespace

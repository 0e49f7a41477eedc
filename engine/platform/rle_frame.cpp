#include "engine/platform/rle_frame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "engine/platform/blend_table.h"
#include "engine/platform/run_copy.h"

void RleFrame::Free() {
  delete[] data;
  data = nullptr;
  size = 0;
  solid = false;
}

namespace {

// Runs longer than 255 are split so that every byte of the stream fits.
void WriteSkip(std::vector<uint8_t>& out, int run) {
  while (run > 255) {
    out.push_back(255);
    out.push_back(0);
    run -= 255;
  }
  out.push_back(static_cast<uint8_t>(run));
}

// `at(i)` gives the row's pixel i in drawing order.
template <class PixelAt>
void EncodeRow(std::vector<uint8_t>& out, int width, PixelAt at) {
  int p = 0;
  for (;;) {
    int skip = 0;
    while (p + skip < width && at(p + skip) == 0) ++skip;
    WriteSkip(out, skip);
    p += skip;
    if (p >= width) return;
    int run = 0;
    while (p + run < width && at(p + run) != 0) ++run;
    while (run > 255) {
      out.push_back(255);
      for (int i = 0; i < 255; ++i) out.push_back(at(p + i));
      out.push_back(0);
      p += 255;
      run -= 255;
    }
    out.push_back(static_cast<uint8_t>(run));
    for (int i = 0; i < run; ++i) out.push_back(at(p + i));
    p += run;
    if (p >= width) return;
  }
}

void Store(RleFrame& frame, const std::vector<uint8_t>& stream, int width, int height, bool opaque) {
  frame.Free();
  frame.width = 0;
  frame.height = 0;
  if (!stream.empty()) {
    frame.data = new (std::nothrow) uint8_t[stream.size()];
    if (!frame.data) return;
    std::memcpy(frame.data, stream.data(), stream.size());
    frame.size = static_cast<uint32_t>(stream.size());
  }
  frame.width = width;
  frame.height = height;
  // No 0 pixel and no run split at 255: each row is (0, width, pixels).
  frame.solid = opaque && frame.data && width <= 255 &&
                frame.size == static_cast<uint32_t>(height) * static_cast<uint32_t>(width + 2);
}

template <bool kMirrored>
void Encode(RleFrame& frame, const uint8_t* pixels, int width, int height) {
  std::vector<uint8_t> stream;
  if (width < 0 || height < 0 || (!pixels && width > 0 && height > 0)) {
    Store(frame, stream, 0, 0, false);
    return;
  }
  stream.reserve(static_cast<size_t>(width + 2) * static_cast<size_t>(height));
  for (int r = 0; r < height; ++r) {
    const uint8_t* row = pixels + static_cast<size_t>(r) * static_cast<size_t>(width);
    if (kMirrored)
      EncodeRow(stream, width, [&](int i) { return row[width - 1 - i]; });
    else
      EncodeRow(stream, width, [&](int i) { return row[i]; });
  }
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  Store(frame, stream, width, height, count > 0 && std::memchr(pixels, 0, count) == nullptr);
}

// Walks one row of the stream from `s`, handing each literal run that falls on
// columns 0..639 to `put` (dst, src, n); returns the start of the next row.
// `left` is the screen column of the frame's first pixel.
template <class Put>
const uint8_t* DrawRowClipped(const uint8_t* s, int width, uint8_t* rowStart, int left, Put put) {
  int p = 0;
  for (;;) {
    p += *s++;
    if (p >= width) return s;
    int n = *s++;
    int from = left + p;
    int to = from + n;
    int a = from < 0 ? 0 : from;
    int b = to > kTargetWidth ? kTargetWidth : to;
    if (a < b) put(rowStart + a, s + (a - from), b - a);
    s += n;
    p += n;
    if (p >= width) return s;
  }
}

const uint8_t* SkipRow(const uint8_t* s, int width) {
  int p = 0;
  for (;;) {
    p += *s++;
    if (p >= width) return s;
    int n = *s++;
    s += n;
    p += n;
    if (p >= width) return s;
  }
}

template <class Put>
void DrawRowsUnclipped(const RleFrame& f, uint8_t* d, int pitch, Put put) {
  const uint8_t* s = f.data;
  for (int r = 0; r < f.height; ++r, d += pitch) {
    uint8_t* o = d;
    int p = 0;
    for (;;) {
      int skip = *s++;
      p += skip;
      o += skip;
      if (p >= f.width) break;
      int n = *s++;
      put(o, s, n);
      s += n;
      o += n;
      p += n;
      if (p >= f.width) break;
    }
  }
}

// A solid frame's rows clipped to the screen, each row's visible part in one
// run. (x, y) is known to leave some of the frame within reach of the screen.
template <class Put>
void BlitSolid(const RleFrame& f, const DrawTarget& t, int x, int y, Put put) {
  const int top = y < 0 ? -y : 0, bottom = std::min(f.height, kTargetHeight - y);
  const int left = x < 0 ? -x : 0, right = std::min(f.width, kTargetWidth - x);
  if (top >= bottom || left >= right) return;
  const ptrdiff_t stride = static_cast<ptrdiff_t>(f.width) + 2;
  const uint8_t* s = f.data + 2 + top * stride + left;
  uint8_t* d = t.pixels + static_cast<ptrdiff_t>(y + top) * t.pitch + (x + left);
  put.Rows(d, t.pitch, s, stride, bottom - top, right - left);
}

template <class Put>
void Blit(const RleFrame& f, const DrawTarget& t, int x, int y, Put put) {
  if (!t.pixels || !f.data || f.width <= 0 || f.height <= 0) return;
  // 64-bit sums: positions come from game data and may be anything.
  const int64_t right = int64_t(x) + f.width;
  const int64_t bottom = int64_t(y) + f.height;
  if (right < 0 || bottom < 0 || x > kTargetWidth || y > kTargetHeight) return;
  if (f.solid) {
    BlitSolid(f, t, x, y, put);
    return;
  }
  if (x > 0 && right < kTargetWidth && y > 0 && bottom < kTargetHeight) {
    DrawRowsUnclipped(f, t.pixels + static_cast<ptrdiff_t>(y) * t.pitch + x, t.pitch, put);
    return;
  }
  const uint8_t* s = f.data;
  for (int r = 0; r < f.height; ++r) {
    const int64_t screenRow = int64_t(y) + r;
    if (screenRow >= kTargetHeight) return;
    if (screenRow < 0) {
      s = SkipRow(s, f.width);
      continue;
    }
    s = DrawRowClipped(s, f.width, t.pixels + static_cast<ptrdiff_t>(screenRow) * t.pitch, x, put);
  }
}

// Each way of drawing a run: one run, or the same run on `rows` rows of a
// solid frame.
struct Copy {
  void operator()(uint8_t* d, const uint8_t* s, int n) const { CopyRun(d, s, n); }
  void Rows(uint8_t* d, ptrdiff_t dStep, const uint8_t* s, ptrdiff_t sStep, int rows, int n) const {
    CopyRows(d, dStep, s, sStep, rows, n);
  }
};
struct Fill {
  uint8_t colour;
  void operator()(uint8_t* d, const uint8_t*, int n) const { FillRun(d, colour, n); }
  void Rows(uint8_t* d, ptrdiff_t dStep, const uint8_t*, ptrdiff_t, int rows, int n) const {
    FillRows(d, dStep, colour, rows, n);
  }
};
struct Blend {
  void operator()(uint8_t* d, const uint8_t* s, int n) const { BlendSpan(d, s, n); }
  void Rows(uint8_t* d, ptrdiff_t dStep, const uint8_t* s, ptrdiff_t sStep, int rows, int n) const {
    for (; rows > 0; --rows, d += dStep, s += sStep) BlendSpan(d, s, n);
  }
};

}  // namespace

void EncodeRleFrame(RleFrame& frame, const uint8_t* pixels, int width, int height) {
  Encode<false>(frame, pixels, width, height);
}

void EncodeRleFrameMirrored(RleFrame& frame, const uint8_t* pixels, int width, int height) {
  Encode<true>(frame, pixels, width, height);
}

void BlitRleFrame(const RleFrame& frame, const DrawTarget& target, int x, int y) {
  Blit(frame, target, x, y, Copy{});
}

void BlitRleFrameFilled(const RleFrame& frame, const DrawTarget& target, int x, int y, uint8_t colour) {
  Blit(frame, target, x, y, Fill{colour});
}

void BlitRleFrameBlended(const RleFrame& frame, const DrawTarget& target, int x, int y) {
  Blit(frame, target, x, y, Blend{});
}

void BlitRleFrameUnclipped(const RleFrame& frame, const DrawTarget& target, int x, int y) {
  if (!target.pixels || !frame.data || frame.width <= 0 || frame.height <= 0) return;
  // A caller that broke its promise gets the clipped blit, never a stray write.
  if (x < 0 || y < 0 || int64_t(x) + frame.width > kTargetWidth || int64_t(y) + frame.height > kTargetHeight) {
    BlitRleFrame(frame, target, x, y);
    return;
  }
  if (frame.solid)
    CopyRows(target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + x, target.pitch, frame.data + 2,
             static_cast<ptrdiff_t>(frame.width) + 2, frame.height, frame.width);
  else
    DrawRowsUnclipped(frame, target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + x, target.pitch, Copy{});
}

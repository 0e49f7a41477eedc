// The run-length picture form of every sprite (and of the tiles of the
// software-tile programs): per row, skip bytes for transparent runs and count
// bytes followed by literal palette indices for opaque runs. Colour 0 is
// transparent and is never written.
#pragma once

#include <cstdint>

#include "engine/platform/draw_target.h"

class RleFrame {
 public:
  RleFrame() = default;
  RleFrame(const RleFrame&) = delete;
  RleFrame& operator=(const RleFrame&) = delete;
  ~RleFrame() { Free(); }

  // Deletes the stream; the frame then draws nothing.
  void Free();

  int32_t width = 0;
  int32_t height = 0;
  uint8_t* data = nullptr;  // exactly `size` bytes, owned
  uint32_t size = 0;
  // Every row is one opaque run of the whole width (skip 0, count, pixels),
  // so row r's pixels start at 2 + r * (width + 2) and the blits address rows
  // directly instead of decoding them one after the other.
  bool solid = false;
};

// Encodes width x height bytes (rows top to bottom, 0 transparent). A size
// that cannot be held leaves the frame empty.
void EncodeRleFrame(RleFrame& frame, const uint8_t* pixels, int width, int height);
// The same picture mirrored left to right.
void EncodeRleFrameMirrored(RleFrame& frame, const uint8_t* pixels, int width, int height);

// Draws with the frame's top-left pixel at (x, y), clipped to 640x480.
void BlitRleFrame(const RleFrame& frame, const DrawTarget& target, int x, int y);
// Every opaque pixel in one colour (a silhouette).
void BlitRleFrameFilled(const RleFrame& frame, const DrawTarget& target, int x, int y, uint8_t colour);
// Every opaque pixel through the blend table over the pixel below it.
void BlitRleFrameBlended(const RleFrame& frame, const DrawTarget& target, int x, int y);
// No clipping at all: the caller guarantees that the frame lies inside 640x480.
void BlitRleFrameUnclipped(const RleFrame& frame, const DrawTarget& target, int x, int y);

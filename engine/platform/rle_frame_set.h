// The normal and mirrored run-length frames of one sprite file.
#pragma once

#include <cstdint>

#include "engine/platform/rle_frame.h"

class RleFrameSet {
 public:
  RleFrameSet() = default;
  RleFrameSet(const RleFrameSet&) = delete;
  RleFrameSet& operator=(const RleFrameSet&) = delete;
  ~RleFrameSet() { Free(); }

  // n empty normal and n empty mirrored frames; count stays 0 when they
  // cannot be allocated.
  void Alloc(int n);
  // Frame i from width x height pixels, normal and mirrored.
  void EncodeFrame(int i, int width, int height, const uint8_t* pixels);
  void Free();

  // Frame i at (x, y) (its top-left corner) on the current drawing target. The
  // caller has already moved x for a mirrored draw. A frame number outside the
  // set draws nothing.
  void Draw(int i, int x, int y) const;
  void DrawMirrored(int i, int x, int y) const;
  void DrawFilled(int i, int x, int y, uint8_t colour) const;
  void DrawFilledMirrored(int i, int x, int y, uint8_t colour) const;
  void DrawBlended(int i, int x, int y) const;
  void DrawBlendedMirrored(int i, int x, int y) const;

  const RleFrame* Normal(int i) const { return i >= 0 && i < count ? &normal[i] : nullptr; }
  const RleFrame* Mirrored(int i) const { return i >= 0 && i < count ? &mirrored[i] : nullptr; }

  RleFrame* normal = nullptr;
  RleFrame* mirrored = nullptr;
  int32_t count = 0;
};

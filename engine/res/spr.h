// Sprite files (type key "spr"): a list of raw 8-bit pictures, 0 transparent.
#pragma once

#include <cstdint>
#include <vector>

#include <new>
#include <string>

#include "engine/core/object.h"
#include "engine/platform/rle_frame_set.h"

struct SprFrame {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;  // width x height, rows top to bottom
};

class CSpr : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CSpr; }
  // Boxes "Spr :: Cannot find File : <path>", or "Illegal File Format" and the
  // path; then the frames are encoded for drawing.
  bool Load(const std::string& path) override;
  bool LoadBytes(const uint8_t* data, size_t size, const std::string& path);

  // Frame i, or null outside the file.
  const SprFrame* Frame(int i) const {
    if (i < 0 || i >= frameCount) return nullptr;
    return &frames[static_cast<size_t>(i)];
  }
  void Clear();

  // Encodes every raw frame, normal and mirrored, into the drawing set (sized
  // for frameCount first). Belongs to the drawing side (engine/res/spr_encode.cpp).
  void EncodeFrames();

  // Filled by the loader. The raw pictures stay after encoding: the views take
  // a frame's width from here to place mirrored pictures.
  std::vector<SprFrame> frames;
  int32_t frameCount = 0;

  // The normal and mirrored run-length frames, made by EncodeFrames.
  RleFrameSet set;
};

// Sprite ("SP") files: a list of 8-bit pictures, 0 transparent.
#pragma once

#include "tools/datakit/bytes_out.h"

namespace datakit {

struct SpriteFrame {
  uint16_t width = 0;
  uint16_t height = 0;
  Bytes pixels;  // width x height (shorter is padded with 0)
};

struct SpriteSpec {
  std::vector<SpriteFrame> frames;
  Damage damage{};  // extraCount is added to the frame count
};
Bytes WriteSprite(const SpriteSpec& spec);
bool SaveSprite(const std::string& path, const SpriteSpec& spec);

}  // namespace datakit

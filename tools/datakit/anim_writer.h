// Animation table ("AC") files: actions of frames of sprite parts.
#pragma once

#include <array>

#include "tools/datakit/bytes_out.h"

namespace datakit {

struct AnimPart {
  int32_t x = 0;
  int32_t y = 0;
  int32_t sprFrame = 0;
};

struct AnimFrame {
  std::array<int32_t, 4> spawnBox{};
  std::array<int32_t, 4> hitBox{};
  std::vector<AnimPart> parts;
  uint32_t extraParts = 0;  // added to the declared part count (broken files)
};

struct AnimSpec {
  std::vector<std::vector<AnimFrame>> actions;
  uint32_t extraFrames = 0;  // added to the first action's declared frame count
  Damage damage{};            // extraCount is added to the action count
};
Bytes WriteAnim(const AnimSpec& spec);
bool SaveAnim(const std::string& path, const AnimSpec& spec);

}  // namespace datakit

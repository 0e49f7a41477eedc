// A 640x480 drawing target for tests: a row step that is not 640 and guard
// bytes around the picture (before, after, and right of every row), so that a
// drawer writing outside the target is caught.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/platform/draw_target.h"

class TargetBuffer {
 public:
  static constexpr int kPitch = 700;
  static constexpr int kGuardRows = 4;
  static constexpr uint8_t kGuard = 0xA5;

  explicit TargetBuffer(uint8_t fill = 0) : bytes_(static_cast<size_t>(kPitch) * (480 + 2 * kGuardRows), kGuard) {
    Fill(fill);
  }
  DrawTarget Target() { return DrawTarget{bytes_.data() + kPitch * kGuardRows, kPitch}; }
  uint8_t& At(int x, int y) { return bytes_[static_cast<size_t>(kPitch) * (y + kGuardRows) + x]; }
  uint8_t At(int x, int y) const { return bytes_[static_cast<size_t>(kPitch) * (y + kGuardRows) + x]; }
  void Fill(uint8_t value) {
    for (int y = 0; y < 480; ++y) std::memset(&At(0, y), value, 640);
  }
  // Picture and guards alike.
  bool operator==(const TargetBuffer& other) const { return bytes_ == other.bytes_; }
  // True when every byte outside the 640x480 picture still holds the guard.
  bool GuardsIntact() const {
    const auto guard = [](uint8_t b) { return b == kGuard; };
    const uint8_t* first = bytes_.data();
    const uint8_t* below = first + static_cast<size_t>(kPitch) * (kGuardRows + 480);
    if (!std::all_of(first, first + kPitch * kGuardRows, guard)) return false;
    if (!std::all_of(below, first + bytes_.size(), guard)) return false;
    for (int y = 0; y < 480; ++y) {
      const uint8_t* row = first + static_cast<size_t>(kPitch) * (kGuardRows + y);
      if (!std::all_of(row + 640, row + kPitch, guard)) return false;
    }
    return true;
  }
  // The 640x480 picture alone, row step 640.
  std::vector<uint8_t> Picture() const {
    std::vector<uint8_t> out(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) out[static_cast<size_t>(y) * 640 + x] = At(x, y);
    return out;
  }

 private:
  std::vector<uint8_t> bytes_;
};

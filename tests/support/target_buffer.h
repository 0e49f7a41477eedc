// A 640x480 drawing target for tests: a row step that is not 640 and guard
// bytes around the picture (before, after, and right of every row), so that a
// drawer writing outside the target is caught.
#pragma once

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
    for (size_t i = 0; i < bytes_.size(); ++i) {
      const long row = static_cast<long>(i / kPitch) - kGuardRows;
      const long col = static_cast<long>(i % kPitch);
      const bool inside = row >= 0 && row < 480 && col < 640;
      if (!inside && bytes_[i] != kGuard) return false;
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

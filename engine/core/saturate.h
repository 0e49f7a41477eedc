// Conversions of game data to int32 that saturate at its limits instead of
// overflowing.
#pragma once

#include <cstdint>

// Truncation toward zero; NaN reads as 0.
inline int32_t TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// A sum or a position worked out in 64 bits, brought back into int32.
inline int32_t SaturateToInt32(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

// Float to int conversions of game data: truncation toward zero that saturates
// at the int32 limits instead of overflowing (NaN reads as 0).
#pragma once

#include <cstdint>

inline int32_t TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

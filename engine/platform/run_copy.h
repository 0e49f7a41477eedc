// Copies and fills of one run of a run-length frame (1..255 bytes) as fixed-size
// moves: runs of 16 bytes or more in 16-byte moves, the last one overlapping the
// one before it, shorter runs in two overlapping moves of 8, 4 or 1 bytes. No
// byte outside the run is read or written. A library call would pay a
// variable-length copy's set-up on every run, and runs are short.
#pragma once

#include <cstdint>
#include <cstring>

// Moves of a size known at compile time become single loads and stores.
template <int kBytes>
inline void MoveBytes(uint8_t* d, const uint8_t* s) {
  std::memcpy(d, s, kBytes);
}

inline void CopyRun(uint8_t* d, const uint8_t* s, int n) {
  if (n >= 64) {
    // Long runs: the library's copy moves more than 16 bytes at a time.
    std::memcpy(d, s, static_cast<size_t>(n));
  } else if (n >= 16) {
    int i = 0;
    for (; i + 16 <= n; i += 16) MoveBytes<16>(d + i, s + i);
    if (i < n) MoveBytes<16>(d + n - 16, s + n - 16);
  } else if (n >= 8) {
    MoveBytes<8>(d, s);
    MoveBytes<8>(d + n - 8, s + n - 8);
  } else if (n >= 4) {
    MoveBytes<4>(d, s);
    MoveBytes<4>(d + n - 4, s + n - 4);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

inline void FillRun(uint8_t* d, uint8_t colour, int n) {
  uint8_t pattern[16];
  std::memset(pattern, colour, sizeof pattern);
  if (n < 16) {
    CopyRun(d, pattern, n);
    return;
  }
  int i = 0;
  for (; i + 16 <= n; i += 16) MoveBytes<16>(d + i, pattern);
  if (i < n) MoveBytes<16>(d + n - 16, pattern);
}

// Copies and fills of one run of a run-length frame (1..255 bytes) as fixed-size
// moves: runs of 16..64 bytes in 16-byte moves, the last one overlapping the one
// before it, shorter runs in two overlapping moves of 8, 4 or 1 bytes, longer
// ones through the library. No byte outside the run is read or written. A
// library call would pay a variable-length copy's set-up on every run, and most
// runs are short. A fill is the same moves, each reading the start of a 16-byte
// pattern of the colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Moves of a size known at compile time become single loads and stores.
template <int kBytes>
inline void MoveBytes(uint8_t* d, const uint8_t* s) {
  std::memcpy(d, s, kBytes);
}

// Where the move to byte `at` of the run reads: the same byte of the source
// run, or the pattern's start when filling.
template <bool kFill>
inline const uint8_t* SourceAt(const uint8_t* s, int at) {
  return kFill ? s : s + at;
}

// A run of 16 * kMoves .. 16 * (kMoves + 1) bytes: kMoves 16-byte moves from
// the start and one ending at the run's last byte.
template <int kMoves, bool kFill>
inline void MoveRun16(uint8_t* d, const uint8_t* s, int n) {
  for (int i = 0; i < kMoves; ++i) MoveBytes<16>(d + 16 * i, SourceAt<kFill>(s, 16 * i));
  MoveBytes<16>(d + n - 16, SourceAt<kFill>(s, n - 16));
}

// Runs of 1..15 bytes.
template <bool kFill>
inline void MoveShortRun(uint8_t* d, const uint8_t* s, int n) {
  if (n >= 8) {
    MoveBytes<8>(d, s);
    MoveBytes<8>(d + n - 8, SourceAt<kFill>(s, n - 8));
  } else if (n >= 4) {
    MoveBytes<4>(d, s);
    MoveBytes<4>(d + n - 4, SourceAt<kFill>(s, n - 4));
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = *SourceAt<kFill>(s, n / 2);
    d[n - 1] = *SourceAt<kFill>(s, n - 1);
  }
}

// Runs of more than 64 bytes: the library moves more than 16 bytes at a time
// (measured faster there).
template <bool kFill>
inline void MoveLongRun(uint8_t* d, const uint8_t* s, int n) {
  if (kFill)
    std::memset(d, *s, static_cast<size_t>(n));
  else
    std::memcpy(d, s, static_cast<size_t>(n));
}

template <bool kFill>
inline void MoveRun(uint8_t* d, const uint8_t* s, int n) {
  if (n < 16)
    MoveShortRun<kFill>(d, s, n);
  else if (n <= 32)
    MoveRun16<1, kFill>(d, s, n);
  else if (n <= 48)
    MoveRun16<2, kFill>(d, s, n);
  else if (n <= 64)
    MoveRun16<3, kFill>(d, s, n);
  else
    MoveLongRun<kFill>(d, s, n);
}

// The same run on `rows` rows, `dStep` and `sStep` bytes apart (the rows of a
// frame that is one opaque run per row): the moves are chosen once for all rows.
template <bool kFill>
inline void MoveRows(uint8_t* d, ptrdiff_t dStep, const uint8_t* s, ptrdiff_t sStep, int rows, int n) {
  auto each = [&](auto move) {
    for (; rows > 0; --rows, d += dStep, s += sStep) move(d, s);
  };
  if (n < 16)
    each([n](uint8_t* o, const uint8_t* i) { MoveShortRun<kFill>(o, i, n); });
  else if (n <= 32)
    each([n](uint8_t* o, const uint8_t* i) { MoveRun16<1, kFill>(o, i, n); });
  else if (n <= 48)
    each([n](uint8_t* o, const uint8_t* i) { MoveRun16<2, kFill>(o, i, n); });
  else if (n <= 64)
    each([n](uint8_t* o, const uint8_t* i) { MoveRun16<3, kFill>(o, i, n); });
  else
    each([n](uint8_t* o, const uint8_t* i) { MoveLongRun<kFill>(o, i, n); });
}

inline void CopyRun(uint8_t* d, const uint8_t* s, int n) { MoveRun<false>(d, s, n); }

inline void CopyRows(uint8_t* d, ptrdiff_t dStep, const uint8_t* s, ptrdiff_t sStep, int rows, int n) {
  MoveRows<false>(d, dStep, s, sStep, rows, n);
}

inline void FillRun(uint8_t* d, uint8_t colour, int n) {
  uint8_t pattern[16];
  std::memset(pattern, colour, sizeof pattern);
  MoveRun<true>(d, pattern, n);
}

inline void FillRows(uint8_t* d, ptrdiff_t dStep, uint8_t colour, int rows, int n) {
  uint8_t pattern[16];
  std::memset(pattern, colour, sizeof pattern);
  MoveRows<true>(d, dStep, pattern, 0, rows, n);
}

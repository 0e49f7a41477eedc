// Bounds-checked little-endian reading of a file held in memory. Every loader
// parses through this, so no count or offset from a file can move a read past
// the bytes that were really there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }
  bool Has(size_t count) const { return count <= size_ - pos_; }
  // A failed read sets this and yields zeros; it never moves the position.
  bool Failed() const { return failed_; }

  uint8_t U8() { return static_cast<uint8_t>(Bits(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Bits(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Bits(4)); }
  int32_t I32() {
    uint32_t u = U32();
    int32_t v;
    std::memcpy(&v, &u, sizeof v);
    return v;
  }
  // The next `count` bytes, or null (and Failed) when fewer are left.
  const uint8_t* Take(size_t count) {
    if (!Has(count)) {
      failed_ = true;
      return nullptr;
    }
    const uint8_t* p = data_ + pos_;
    pos_ += count;
    return p;
  }
  bool Skip(size_t count) { return Take(count) != nullptr || count == 0; }
  void Seek(size_t pos) {
    if (pos > size_) {
      failed_ = true;
      return;
    }
    pos_ = pos;
  }

 private:
  uint32_t Bits(size_t count) {
    const uint8_t* p = Take(count);
    if (!p) return 0;
    uint32_t v = 0;
    for (size_t i = count; i-- > 0;) v = (v << 8) | p[i];
    return v;
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool failed_ = false;
};

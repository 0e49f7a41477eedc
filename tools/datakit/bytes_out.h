// Little-endian byte building and file saving shared by the writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

using Bytes = std::vector<uint8_t>;

inline void PutU8(Bytes* out, uint8_t v) { out->push_back(v); }
inline void PutU16(Bytes* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(Bytes* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutI32(Bytes* out, int32_t v) { PutU32(out, static_cast<uint32_t>(v)); }
inline void PutBytes(Bytes* out, const Bytes& bytes) { out->insert(out->end(), bytes.begin(), bytes.end()); }
// Zero bytes up to `size` (a header's unread tail).
inline void PadTo(Bytes* out, size_t size) {
  if (out->size() < size) out->resize(size, 0);
}
// Cuts the file after `size` bytes (no effect when it is shorter).
inline void TruncateTo(Bytes* out, size_t size) {
  if (out->size() > size) out->resize(size);
}

// Writes the bytes to a file; false on any failure.
bool SaveBytes(const std::string& path, const Bytes& bytes);
bool SaveText(const std::string& path, const std::string& text);

// The damage a writer can do to the file it makes, for the loaders' tests.
struct Damage {
  bool badMagic = false;         // the magic's bytes swapped
  uint16_t version = 0x100;      // above 0x100 draws the version box
  size_t truncateTo = SIZE_MAX;  // cut the file after this many bytes
  // Added to the count the header declares (the body keeps the real count),
  // so the header promises more than the file holds.
  uint32_t extraCount = 0;
};

// The start of every binary header: the two bytes of the magic, swapped when
// the damage asks for it, then the version.
inline void PutMagicAndVersion(Bytes* out, uint16_t magic, const Damage& damage) {
  PutU16(out, damage.badMagic ? static_cast<uint16_t>(magic >> 8 | magic << 8) : magic);
  PutU16(out, damage.version);
}

}  // namespace datakit

/*
 * Writes map and collision map files. Each starts with a magic and version drawn from the damage
 * settings, then the width and the declared height, padded to offset 16, then width × height
 * cells. The map stores each cell in cellSize little-endian bytes. The collision map stores a full
 * plane of masks followed by a full plane of types.
 */
#include "tools/datakit/map_writer.h"

namespace datakit {

// The declared height can exceed the rows actually written: height 10 with extraCount 3 declares
// 13 rows but writes 10. The sum wraps at 65,536.
static uint16_t DeclaredHeight(uint16_t height, const Damage& damage) {
  return static_cast<uint16_t>(height + damage.extraCount);
}

Bytes WriteMap(const MapSpec& spec) {
  Bytes out;
  PutMagicAndVersion(&out, 0x504D, spec.damage);
  PutU16(&out, spec.width);
  PutU16(&out, DeclaredHeight(spec.height, spec.damage));
  PutU8(&out, spec.cellSize);
  PadTo(&out, 16);
  size_t count = size_t{spec.width} * spec.height;
  for (size_t i = 0; i < count; ++i) {
    uint32_t v = i < spec.cells.size() ? spec.cells[i] : 0;
    for (int b = 0; b < spec.cellSize; ++b) PutU8(&out, b < 4 ? static_cast<uint8_t>(v >> (8 * b)) : 0);
  }
  TruncateTo(&out, spec.damage.truncateTo);
  return out;
}

bool SaveMap(const std::string& path, const MapSpec& spec) { return SaveBytes(path, WriteMap(spec)); }

Bytes WriteMapAttr(const MapAttrSpec& spec) {
  Bytes out;
  PutMagicAndVersion(&out, 0x414D, spec.damage);
  PutU16(&out, spec.width);
  PutU16(&out, DeclaredHeight(spec.height, spec.damage));
  PadTo(&out, 16);
  size_t count = size_t{spec.width} * spec.height;
  for (size_t i = 0; i < count; ++i) PutU8(&out, i < spec.masks.size() ? spec.masks[i] : 0);
  for (size_t i = 0; i < count; ++i) PutU8(&out, i < spec.types.size() ? spec.types[i] : 0);
  TruncateTo(&out, spec.damage.truncateTo);
  return out;
}

bool SaveMapAttr(const std::string& path, const MapAttrSpec& spec) {
  return SaveBytes(path, WriteMapAttr(spec));
}

}  // namespace datakit

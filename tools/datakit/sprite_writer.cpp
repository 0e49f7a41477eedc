/*
 * Writes a sprite file: magic and version, then a frame count that can overstate the frames
 * stored. Each frame follows with its width, its height and exactly width × height pixel bytes,
 * with extra pixels dropped.
 */
#include "tools/datakit/sprite_writer.h"

namespace datakit {

Bytes WriteSprite(const SpriteSpec& spec) {
  Bytes out;
  PutMagicAndVersion(&out, 0x5053, spec.damage);
  PutU16(&out, static_cast<uint16_t>(spec.frames.size() + spec.damage.extraCount));
  for (const SpriteFrame& frame : spec.frames) {
    PutU16(&out, frame.width);
    PutU16(&out, frame.height);
    size_t count = size_t{frame.width} * frame.height;
    for (size_t i = 0; i < count; ++i) PutU8(&out, i < frame.pixels.size() ? frame.pixels[i] : 0);
  }
  TruncateTo(&out, spec.damage.truncateTo);
  return out;
}

bool SaveSprite(const std::string& path, const SpriteSpec& spec) { return SaveBytes(path, WriteSprite(spec)); }

}  // namespace datakit

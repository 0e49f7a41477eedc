/*
 * Builds an animation table file in memory. The header holds the magic and version, then a 16-bit
 * action count, zero-padded to 16 bytes. For each action it writes a frame count, and for each
 * frame two four-integer boxes, a part count and each part's x, y and sprite frame.
 */
#include "tools/datakit/anim_writer.h"

namespace datakit {

Bytes WriteAnim(const AnimSpec& spec) {
  Bytes out;
  PutMagicAndVersion(&out, 0x4341, spec.damage);
  PutU16(&out, static_cast<uint16_t>(spec.actions.size() + spec.damage.extraCount));
  PadTo(&out, 16);
  bool first = true;
  for (const std::vector<AnimFrame>& action : spec.actions) {
    // The extra frames inflate only the first action's declared count; its body keeps the real
    // frames.
    PutU32(&out, static_cast<uint32_t>(action.size()) + (first ? spec.extraFrames : 0));
    first = false;
    for (const AnimFrame& frame : action) {
      for (int32_t v : frame.spawnBox) PutI32(&out, v);
      for (int32_t v : frame.hitBox) PutI32(&out, v);
      PutU32(&out, static_cast<uint32_t>(frame.parts.size()) + frame.extraParts);
      for (const AnimPart& part : frame.parts) {
        PutI32(&out, part.x);
        PutI32(&out, part.y);
        PutI32(&out, part.sprFrame);
      }
    }
  }
  // Cut last, so the declared counts still describe the whole file.
  TruncateTo(&out, spec.damage.truncateTo);
  return out;
}

bool SaveAnim(const std::string& path, const AnimSpec& spec) { return SaveBytes(path, WriteAnim(spec)); }

}  // namespace datakit

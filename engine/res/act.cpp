/*
 * Parses animation files into CAct's per-action tables. Load reads the whole file and hands the
 * bytes to LoadBytes, which checks the shared header, reads the action count and walks actions,
 * frames and parts through a ByteReader. The result goes into a local table that replaces the
 * object's own only when the whole parse succeeds, so a failed load leaves the object empty.
 */
#include "engine/res/act.h"

#include "engine/res/byte_reader.h"
#include "engine/res/load_report.h"

static const RegisterResource<CAct> kRegAct("act");

constexpr uint16_t kActMagic = 0x4341;  // "AC"
constexpr size_t kFrameHeadBytes = 16 + 16 + 4;
constexpr size_t kPartBytes = 12;

void CAct::Clear() {
  actions.clear();
  actionCount = 0;
}

bool CAct::Load(const std::string& path) {
  // Cleared here as well, because a file that cannot be read never reaches LoadBytes.
  Clear();
  std::vector<uint8_t> bytes;
  if (!ReadResourceFile(path, "Cannot find File : ", &bytes)) return false;
  return LoadBytes(bytes.data(), bytes.size(), path);
}

// Every count is checked against the bytes left before anything is reserved for
// it: an action needs at least 4 bytes, a frame 36, a part 12.
static bool ReadActions(ByteReader& in, uint16_t count, std::vector<ActionList>* out) {
  if (!in.Has(size_t{count} * 4)) return false;
  out->resize(count);
  for (ActionList& list : *out) {
    uint32_t frames = in.U32();
    // Dividing the remaining bytes instead of multiplying the count keeps a huge count from
    // overflowing; with 100 bytes left, at most 2 frames pass.
    if (in.Failed() || frames > in.Remaining() / kFrameHeadBytes) return false;
    list.frames.resize(frames);
    list.frameCount = static_cast<int32_t>(frames);
    for (ActionFrame& frame : list.frames) {
      for (int32_t& v : frame.spawnBox) v = in.I32();
      for (int32_t& v : frame.hitBox) v = in.I32();
      uint32_t parts = in.U32();
      if (in.Failed() || parts > in.Remaining() / kPartBytes) return false;
      frame.parts.resize(parts);
      frame.partCount = static_cast<int32_t>(parts);
      for (FramePart& part : frame.parts) {
        part.x = in.I32();
        part.y = in.I32();
        part.sprFrame = in.I32();
      }
    }
  }
  return !in.Failed();
}

bool CAct::LoadBytes(const uint8_t* data, size_t size, const std::string& path) {
  Clear();
  ByteReader in(data, size);
  if (!ReadFileHeader(in, kActMagic, path)) return false;
  uint16_t count = in.U16();
  // ReadFileHeader already made sure of 16 bytes, so this seek cannot fail; bytes 6 to 15 are
  // skipped.
  in.Seek(16);
  std::vector<ActionList> read;
  if (!ReadActions(in, count, &read)) {
    ReportBadFile(kIllegalFormat, path);
    return false;
  }
  actions = std::move(read);
  actionCount = count;
  return true;
}

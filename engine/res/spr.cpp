#include "engine/res/spr.h"

#include "engine/res/byte_reader.h"
#include "engine/res/load_report.h"

static const RegisterResource<CSpr> kRegSpr("spr");

constexpr uint16_t kSprMagic = 0x5053;  // "SP"

void CSpr::Clear() {
  frames.clear();
  frameCount = 0;
}

bool CSpr::Load(const std::string& path) {
  Clear();
  std::vector<uint8_t> bytes;
  bool ok = ReadResourceFile(path, "Spr :: Cannot find File : ", &bytes) &&
            LoadBytes(bytes.data(), bytes.size(), path);
  // Also after a failure, so that the drawing set never holds frames the file lacks.
  EncodeFrames();
  return ok;
}

bool CSpr::LoadBytes(const uint8_t* data, size_t size, const std::string& path) {
  Clear();
  ByteReader in(data, size);
  if (in.U16() != kSprMagic || size < 6) {
    ReportBadFile("Illegal File Format", path);
    return false;
  }
  CheckVersion(in.U16());
  uint16_t n = in.U16();
  std::vector<SprFrame> read;
  // Each frame takes at least its 4-byte size, so a count the file cannot
  // hold is found before anything is reserved for it.
  if (!in.Has(size_t{n} * 4)) {
    ReportBadFile("Illegal File Format", path);
    return false;
  }
  read.reserve(n);
  for (int i = 0; i < n; ++i) {
    SprFrame frame;
    frame.width = in.U16();
    frame.height = in.U16();
    const uint8_t* body = in.Take(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
    if (!body || in.Failed()) {
      ReportBadFile("Illegal File Format", path);
      return false;
    }
    frame.pixels.assign(body, body + static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
    read.push_back(std::move(frame));
  }
  frames = std::move(read);
  frameCount = n;
  return true;
}

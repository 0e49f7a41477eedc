#include "engine/res/wave.h"

#include <algorithm>
#include <cstring>

#include "engine/core/disk_file.h"
#include "engine/platform/app_window.h"
#include "engine/res/byte_reader.h"

static const RegisterResource<CWave> kRegWave("wave");

namespace {

bool IdIs(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The format block begins with a WAVEFORMAT (14 bytes); the bit depth follows
// when the block is longer. A block without it gets the depth its block size implies.
host::PcmFormat DecodeFormat(const uint8_t* p, uint32_t size) {
  ByteReader r(p, size);
  host::PcmFormat f;
  f.formatTag = r.U16();
  f.channels = r.U16();
  f.samplesPerSec = r.U32();
  f.avgBytesPerSec = r.U32();
  f.blockAlign = r.U16();
  if (size >= 16) {
    f.bitsPerSample = r.U16();
  } else {
    f.bitsPerSample = f.channels ? static_cast<uint16_t>(f.blockAlign / f.channels * 8) : 0;
  }
  return f;
}

}  // namespace

void CWave::Free() {
  buffer.Release();
  image.clear();
  image.shrink_to_fit();
  format.reset();
  data = nullptr;
  dataSize = 0;
}

bool CWave::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  // A file that opens but cannot be read whole is parsed as empty, and the
  // checks below refuse it.
  if (ReadFileBytes(path, &bytes) == FileRead::kCannotOpen) {
    ErrorBox(("Wave :: Cannot find File : " + path).c_str());
    return false;
  }
  return LoadBytes(std::move(bytes));
}

bool CWave::LoadBytes(std::vector<uint8_t> bytes) {
  Free();
  image = std::move(bytes);
  const size_t size = image.size();
  if (size < 4 || !IdIs(image.data(), "RIFF")) {
    ErrorBox("Not Even RIFF");
    Free();
    return false;
  }
  if (size < 12 || !IdIs(image.data() + 8, "WAVE")) {
    ErrorBox("Not a WAV");
    Free();
    return false;
  }
  ByteReader header(image.data() + 4, 4);
  // The chunks end where the RIFF size says, or where the file does if sooner.
  const uint64_t end = std::min<uint64_t>(8 + uint64_t{header.U32()}, size);
  uint64_t pos = 12;
  while (pos + 8 <= end) {
    const uint8_t* id = image.data() + pos;
    ByteReader sizeReader(id + 4, 4);
    const uint64_t chunkSize = sizeReader.U32();
    const uint64_t contentAt = pos + 8;
    const uint32_t present = static_cast<uint32_t>(std::min<uint64_t>(chunkSize, end - contentAt));
    if (IdIs(id, "fmt ") && !format) {
      if (present < 14) {
        ErrorBox("Not a WAV");
        Free();
        return false;
      }
      format = DecodeFormat(image.data() + contentAt, present);
    } else if (IdIs(id, "data") && (!data || dataSize == 0)) {
      data = image.data() + contentAt;
      dataSize = present;  // a size past the file's end keeps what is there
    }
    if (format && data && dataSize > 0) break;
    pos = contentAt + chunkSize + (chunkSize & 1);
  }
  if (!data) dataSize = 0;
  buffer.Create(dataSize, data, format ? &*format : nullptr);
  return true;
}

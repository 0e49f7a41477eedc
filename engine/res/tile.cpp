#include "engine/res/tile.h"

#include <algorithm>

#include "engine/res/byte_reader.h"
#include "engine/res/load_report.h"

static const RegisterResource<CTile> kRegTile("tile");
static const RegisterResource<CTile> kRegFrontTile("fronttile");
static const RegisterResource<CTile> kRegBackTile("backtile");

constexpr uint16_t kTileMagic = 0x4C54;  // "TL"

void CTile::Clear() {
  pixels.clear();
  opaque.clear();
  count = 0;
}

bool CTile::Load(const std::string& path) {
  Clear();
  std::vector<uint8_t> bytes;
  bool ok = ReadResourceFile(path, "Tile :: Cannot find File : ", &bytes) &&
            LoadBytes(bytes.data(), bytes.size(), path);
  // Also after a failure, so that the store never holds tiles the set lacks.
  UploadTiles();
  return ok;
}

bool CTile::LoadBytes(const uint8_t* data, size_t size, const std::string& path) {
  Clear();
  ByteReader in(data, size);
  if (!ReadFileHeader(in, kTileMagic, path)) return false;
  in.Seek(6);
  uint16_t n = in.U16();
  in.Seek(16);
  const uint8_t* body = in.Take(size_t{n} * kTileBytes);
  if (!body) {
    ReportBadFile(kIllegalFormat, path);
    return false;
  }
  pixels.assign(body, body + size_t{n} * kTileBytes);
  count = n;
  // Computed once here so that drawing can skip covered tiles without looking.
  opaque.assign(n, 0);
  for (int i = 0; i < count; ++i) {
    const uint8_t* tile = pixels.data() + static_cast<size_t>(i) * kTileBytes;
    opaque[i] = std::find(tile, tile + kTileBytes, 0) == tile + kTileBytes ? 1 : 0;
  }
  return true;
}

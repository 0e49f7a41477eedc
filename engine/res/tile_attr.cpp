/*
 * Loads per-tile collision masks: the tile count is a 16-bit value at offset 6, and from offset 16
 * each tile has 32 x 32 bytes. GetAttr reads one byte of one mask and reports an out-of-range
 * query once per object.
 */
#include "engine/res/tile_attr.h"

#include "engine/res/byte_reader.h"
#include "engine/res/load_report.h"

static const RegisterResource<CTileAttr> kRegTileAttr("tileattr");

constexpr uint16_t kTileAttrMagic = 0x4154;  // "TA"
constexpr size_t kMaskBytes = 32 * 32;

void CTileAttr::Clear() {
  masks.clear();
  count = 0;
}

bool CTileAttr::Load(const std::string& path) {
  Clear();
  std::vector<uint8_t> bytes;
  if (!ReadResourceFile(path, "TileAttr :: Cannot find File : ", &bytes)) return false;
  return LoadBytes(bytes.data(), bytes.size(), path);
}

bool CTileAttr::LoadBytes(const uint8_t* data, size_t size, const std::string& path) {
  Clear();
  ByteReader in(data, size);
  if (!ReadFileHeader(in, kTileAttrMagic, path)) return false;
  // Reading the header left the reader at offset 4, so it moves to the count explicitly.
  in.Seek(6);
  uint16_t n = in.U16();
  in.Seek(16);
  const uint8_t* body = in.Take(n * kMaskBytes);
  if (!body) {
    ReportBadFile(kIllegalFormat, path);
    return false;
  }
  masks.assign(body, body + n * kMaskBytes);
  count = n;
  return true;
}

uint8_t CTileAttr::GetAttr(int x, int y, int tile) const {
  // A pixel outside 0..31 would read another row or mask: it gets the box too.
  if (tile < 0 || tile >= count || x < 0 || x >= 32 || y < 0 || y >= 32) {
    if (!rangeReported_) {
      rangeReported_ = true;
      ErrorBox("CTileAttr::GetAttr - illegal range");
      ErrorNumber(x);
      ErrorNumber(y);
      ErrorNumber(tile);
    }
    return 0;
  }
  // Masks are stored tile by tile in rows of 32: tile 2, y 3, x 4 gives (64 + 3) * 32 + 4 = 2148.
  return masks[(static_cast<size_t>(tile) * 32 + static_cast<size_t>(y)) * 32 + static_cast<size_t>(x)];
}

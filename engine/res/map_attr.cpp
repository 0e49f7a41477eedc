/*
 * Loads collision maps. After the shared header come 16-bit width and height at offset 4. From
 * offset 16 there is a plane of width x height mask numbers, followed by an equal plane of cell
 * types. GetAttr and GetType index the two planes the same way.
 */
#include "engine/res/map_attr.h"

#include <cstring>

#include "engine/res/byte_reader.h"
#include "engine/res/load_report.h"

static const RegisterResource<CMapAttr> kRegMapAttr("mapattr");

constexpr uint16_t kMapAttrMagic = 0x414D;  // "MA"

void CMapAttr::Clear() {
  maskTiles.clear();
  types.clear();
  width = 0;
  height = 0;
}

bool CMapAttr::Load(const std::string& path) {
  Clear();
  std::vector<uint8_t> bytes;
  if (!ReadResourceFile(path, "MapAttr :: Cannot find File : ", &bytes)) return false;
  return LoadBytes(bytes.data(), bytes.size(), path);
}

bool CMapAttr::LoadBytes(const uint8_t* data, size_t size, const std::string& path) {
  Clear();
  ByteReader in(data, size);
  if (!ReadFileHeader(in, kMapAttrMagic, path)) return false;
  uint16_t w = in.U16();
  uint16_t h = in.U16();
  in.Seek(16);
  size_t count = size_t{w} * h;
  const uint8_t* masks = in.Take(count);
  // If the first take failed, the position did not move, so this one fails too, and one check
  // covers both.
  const uint8_t* cellTypes = in.Take(count);
  if (!masks || !cellTypes) {
    ReportBadFile(kIllegalFormat, path);
    return false;
  }
  maskTiles.assign(masks, masks + count);
  types.assign(cellTypes, cellTypes + count);
  width = w;
  height = h;
  return true;
}

uint8_t CMapAttr::GetAttr(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    if (!attrRangeReported_) {
      // The flag is mutable so a const query can set it. Clear does not reset it, so a reload does
      // not bring the box back.
      attrRangeReported_ = true;
      ErrorBox("invalid range :: CMapAttr::GetAttr");
      ErrorNumber(x);
      ErrorNumber(y);
    }
    return 0;
  }
  // Row by row: in a map 10 wide, cell (3, 2) is index 23.
  return maskTiles[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

uint8_t CMapAttr::GetType(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    if (!typeRangeReported_) {
      typeRangeReported_ = true;
      ErrorBox("invalid range :: CMapAttr::GetType");
      ErrorNumber(x);
      ErrorNumber(y);
    }
    return 0;
  }
  return types[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

/*
 * Loads tile map files. After the shared header come width and height as 16-bit values at offset 4
 * and the cell size as a byte at offset 8. The cells start at offset 16.
 */
#include "engine/res/map.h"

#include "engine/res/byte_reader.h"
#include "engine/res/load_report.h"

static const RegisterResource<CMap> kRegMap("map");
static const RegisterResource<CMap> kRegBackMap("backmap");
static const RegisterResource<CMap> kRegFrontMap("frontmap");

constexpr uint16_t kMapMagic = 0x504D;  // "MP"

void CMap::Clear() {
  cells.clear();
  width = 0;
  height = 0;
  cellBytes = 2;
}

bool CMap::Load(const std::string& path) {
  Clear();
  std::vector<uint8_t> bytes;
  if (!ReadResourceFile(path, "Map :: Cannot find File : ", &bytes)) return false;
  return LoadBytes(bytes.data(), bytes.size(), path);
}

bool CMap::LoadBytes(const uint8_t* data, size_t size, const std::string& path) {
  Clear();
  ByteReader in(data, size);
  if (!ReadFileHeader(in, kMapMagic, path)) return false;
  uint16_t w = in.U16();
  uint16_t h = in.U16();
  uint8_t cell = in.U8();
  in.Seek(16);
  // Cells are 16-bit tile numbers; any other cell size cannot be stored.
  size_t count = size_t{w} * h;
  const uint8_t* body = cell == 2 ? in.Take(count * 2) : nullptr;
  if (!body) {
    ReportBadFile(kIllegalFormat, path);
    return false;
  }
  cells.resize(count);
  // Each cell is two bytes, low byte first: 0x34 then 0x12 gives tile 0x1234.
  for (size_t i = 0; i < count; ++i) cells[i] = static_cast<uint16_t>(body[2 * i] | body[2 * i + 1] << 8);
  // Width and height are set only after cells holds all width x height values, which Cell relies
  // on for its index.
  width = w;
  height = h;
  cellBytes = cell;
  return true;
}

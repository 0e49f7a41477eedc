// Map ("MP") and collision map ("MA") files.
#pragma once

#include "tools/datakit/bytes_out.h"

namespace datakit {

struct MapSpec {
  uint16_t width = 0;
  uint16_t height = 0;
  std::vector<uint16_t> cells;  // width x height, row by row; missing cells are 0
  uint8_t cellSize = 2;         // anything but 2 is broken: the body is written with this size
  Damage damage{};              // extraCount is added to the height
};
Bytes WriteMap(const MapSpec& spec);
bool SaveMap(const std::string& path, const MapSpec& spec);

struct MapAttrSpec {
  uint16_t width = 0;
  uint16_t height = 0;
  std::vector<uint8_t> masks;  // width x height mask numbers
  std::vector<uint8_t> types;  // width x height cell types
  Damage damage{};             // extraCount is added to the height
};
Bytes WriteMapAttr(const MapAttrSpec& spec);
bool SaveMapAttr(const std::string& path, const MapAttrSpec& spec);

}  // namespace datakit

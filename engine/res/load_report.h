// The boxes the binary loaders share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/disk_file.h"
#include "engine/res/byte_reader.h"
#include "engine/platform/app_window.h"

// Reads a data file whole; on failure shows `missingText` followed by the path
// in one box and returns false.
inline bool ReadResourceFile(const std::string& path, const char* missingText, std::vector<uint8_t>* bytes) {
  if (ReadFileBytes(path, bytes) == FileRead::kOk) return true;
  ErrorBox((missingText + path).c_str());
  return false;
}

// A file that is not what its loader reads: the text, then the path.
inline void ReportBadFile(const char* text, const std::string& path) {
  ErrorBox(text);
  ErrorBox(path.c_str());
}

// Versions above 0x100 are reported and loaded anyway.
inline void CheckVersion(uint16_t version) {
  if (version > 0x100) ErrorBox("Unsupported Version. Content may be corrupted");
}

constexpr const char* kIllegalFormat = "Illegal file format";

// The 16-byte header of the map, mask, tile and animation files: a magic, then
// a version. False, with the bad-file boxes, when the magic differs or the
// header is cut; else the version is checked and the reader stands after it.
inline bool ReadFileHeader(ByteReader& in, uint16_t magic, const std::string& path) {
  if (in.U16() != magic || !in.Has(14)) {
    ReportBadFile(kIllegalFormat, path);
    return false;
  }
  CheckVersion(in.U16());
  return true;
}

/*
 * Saves whole byte buffers or text to files in binary mode, returning false on a failure to open,
 * write or close.
 */
#include "tools/datakit/bytes_out.h"

#include <cstdio>

namespace datakit {

bool SaveBytes(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // An empty buffer skips fwrite and still yields an empty file.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a short write, so the file is always closed.
  return std::fclose(f) == 0 && ok;
}

bool SaveText(const std::string& path, const std::string& text) {
  return SaveBytes(path, Bytes(text.begin(), text.end()));
}

}  // namespace datakit

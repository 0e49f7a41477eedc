/*
 * Copies the 1,024 palette bytes straight into the file, then applies the optional truncation;
 * nothing else is added.
 */
#include "tools/datakit/palette_writer.h"

namespace datakit {

Bytes WriteRawPalette(const RawPaletteSpec& spec) {
  Bytes out(spec.entries.begin(), spec.entries.end());
  TruncateTo(&out, spec.truncateTo);
  return out;
}

bool SaveRawPalette(const std::string& path, const RawPaletteSpec& spec) {
  return SaveBytes(path, WriteRawPalette(spec));
}

}  // namespace datakit

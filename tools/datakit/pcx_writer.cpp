/*
 * Builds a 256-colour PCX: a 128-byte header, then each row encoded on its own so no run crosses a
 * line, then the optional marker and the 768 palette bytes. The palette bytes are written even
 * when the marker is off.
 */
#include "tools/datakit/pcx_writer.h"

namespace datakit {

// Compressed runs are split at 63, the largest count six bits can hold, so 100 bytes of 5 become
// 0xFF 5 then 0xE5 5. Without compression, every byte goes out on its own.
static void PutRun(Bytes* out, uint8_t value, size_t length, bool compress) {
  while (length > 0) {
    size_t n = compress ? (length > 63 ? 63 : length) : 1;
    // A lone byte with both top bits set would read as a run byte.
    if (n == 1 && (value & 0xC0) != 0xC0) {
      PutU8(out, value);
    } else {
      // A lone 0xC3, for example, is written as 0xC1 0xC3.
      PutU8(out, static_cast<uint8_t>(0xC0 | n));
      PutU8(out, value);
    }
    length -= n;
  }
}

Bytes WritePcx(const PcxSpec& spec) {
  Bytes out;
  PutU8(&out, 0x0A);  // manufacturer
  PutU8(&out, 5);     // version
  PutU8(&out, 1);     // run-length encoding
  PutU8(&out, 8);     // bits per pixel
  PutU16(&out, spec.xmin);
  PutU16(&out, spec.ymin);
  PutU16(&out, static_cast<uint16_t>(spec.xmin + spec.width - 1));
  PutU16(&out, static_cast<uint16_t>(spec.ymin + spec.height - 1));
  PutU16(&out, 72);
  PutU16(&out, 72);
  PadTo(&out, 65);
  PutU8(&out, 1);  // planes
  PutU16(&out, spec.width);  // bytes per line
  PutU16(&out, 1);           // colour palette
  PadTo(&out, 128);

  if (spec.zeroRunFirst) {
    PutU8(&out, 0xC0);
    PutU8(&out, 0x55);
  }
  for (size_t y = 0; y < spec.height; ++y) {
    size_t x = 0;
    while (x < spec.width) {
      auto at = [&](size_t px) -> uint8_t {
        size_t i = y * spec.width + px;
        return i < spec.pixels.size() ? spec.pixels[i] : 0;
      };
      uint8_t v = at(x);
      size_t run = 1;
      while (x + run < spec.width && at(x + run) == v) ++run;
      PutRun(&out, v, run, spec.compress);
      x += run;
    }
  }
  if (spec.trailingRunByte) PutU8(&out, 0xC5);
  if (spec.paletteMarker) PutU8(&out, 0x0C);
  out.insert(out.end(), spec.palette.begin(), spec.palette.end());
  TruncateTo(&out, spec.truncateTo);
  return out;
}

bool SavePcx(const std::string& path, const PcxSpec& spec) { return SaveBytes(path, WritePcx(spec)); }

}  // namespace datakit

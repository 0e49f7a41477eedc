#include "engine/res/pic.h"

#include "engine/res/byte_reader.h"
#include "engine/res/load_report.h"

static const RegisterResource<CPic> kRegPic("pic");

constexpr size_t kHeaderBytes = 128;
constexpr size_t kPaletteBytes = 768;
// No screen the game can have uses a picture wider or taller than this; the
// largest one it takes is 16 MiB of pixels, whatever the header asks.
constexpr int kMaxSide = 4096;

void CPic::Clear() {
  pixels.clear();
  width = 0;
  height = 0;
  for (PalEntry& e : palette) e = PalEntry();
}

bool CPic::Load(const std::string& path) {
  Clear();
  std::vector<uint8_t> bytes;
  if (!ReadResourceFile(path, "Pic :: Cannot find File : ", &bytes)) return false;
  if (!LoadBytes(bytes.data(), bytes.size(), path)) return false;
  ApplyPalette();
  return true;
}

bool CPic::LoadBytes(const uint8_t* data, size_t size, const std::string& path) {
  Clear();
  // Header and palette alone already take 896 bytes: a shorter file holds no
  // picture, and has no message of its own.
  if (size < kHeaderBytes + kPaletteBytes) return false;
  ByteReader in(data, size);
  in.Seek(4);
  int xmin = in.U16();
  int ymin = in.U16();
  int xmax = in.U16();
  int ymax = in.U16();
  int w = xmax - xmin + 1;
  int h = ymax - ymin + 1;
  if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide) {
    ErrorBox(("Pic :: Cannot find File : " + path).c_str());
    return false;
  }

  // The data are one stream of width x height bytes, no per-line padding; a
  // run is cut at the end of the picture, and decoding stops where the data
  // end (the rest stays 0).
  const uint8_t* runs = data + kHeaderBytes;
  const size_t runBytes = size - kHeaderBytes - kPaletteBytes;
  const size_t total = static_cast<size_t>(w) * static_cast<size_t>(h);
  pixels.assign(total, 0);
  size_t out = 0;
  for (size_t i = 0; i < runBytes && out < total;) {
    uint8_t b = runs[i++];
    if ((b & 0xC0) == 0xC0) {
      size_t run = b & 0x3F;
      if (i >= runBytes) break;  // a run byte with no value after it
      uint8_t value = runs[i++];
      for (; run > 0 && out < total; --run) pixels[out++] = value;
    } else {
      pixels[out++] = b;
    }
  }
  width = w;
  height = h;
  const uint8_t* pal = data + size - kPaletteBytes;
  for (int i = 0; i < 256; ++i) {
    palette[i].red = pal[3 * i];
    palette[i].green = pal[3 * i + 1];
    palette[i].blue = pal[3 * i + 2];
    palette[i].flags = 0;
  }
  return true;
}

/*
 * Writes a one-stream AVI file in memory. Every frame is encoded first, so the largest size can go
 * into both headers. The main header and the stream header with its bitmap format are nested in
 * LIST chunks, the frames are written as chunks inside "movi" with optional "idx1" entries, and
 * the whole is wrapped in RIFF.
 */
#include "tools/datakit/avi_writer.h"

#include <algorithm>

namespace datakit {
namespace {

// Copies exactly four characters, so each id must be four characters long.
void PutId(Bytes* out, const char* id) { out->insert(out->end(), id, id + 4); }

// A chunk: id, size, contents and the pad byte of an odd size.
void PutChunk(Bytes* out, const char* id, const Bytes& content) {
  PutId(out, id);
  PutU32(out, static_cast<uint32_t>(content.size()));
  PutBytes(out, content);
  // RIFF pads odd contents to an even length; the size field keeps the unpadded count.
  if (content.size() % 2) out->push_back(0);
}

// A list body is its type id then its contents; callers wrap it in a LIST chunk.
Bytes List(const char* type, const Bytes& content) {
  Bytes list;
  PutId(&list, type);
  PutBytes(&list, content);
  return list;
}

int BitsOf(AviCodec codec) { return codec == AviCodec::kRaw16 ? 16 : 8; }

// Rounds the row up to four bytes: a width of 321 gives 324 at 8 bits and 644 at 16 bits.
int RowBytes(const AviSpec& spec) { return (spec.width * BitsOf(spec.codec) / 8 + 3) & ~3; }

// A DIB: rows bottom-up, each padded to four bytes.
Bytes RawFrame(const AviSpec& spec, size_t k) {
  Bytes out;
  const int row = RowBytes(spec);
  for (int y = spec.height - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < spec.width; ++x) {
      size_t i = static_cast<size_t>(y) * spec.width + x;
      if (spec.codec == AviCodec::kRaw16) {
        // Pixels beyond a short frame vector are written as 0.
        PutU16(&out, i < spec.frames16[k].size() ? spec.frames16[k][i] : 0);
      } else {
        PutU8(&out, i < spec.frames8[k].size() ? spec.frames8[k][i] : 0);
      }
    }
    // Zero-fills the row out to the four-byte stride.
    out.resize(start + row, 0);
  }
  return out;
}

Bytes Frame(const AviSpec& spec, size_t k) {
  if (spec.codec == AviCodec::kRle8) return EncodeRle8(spec.frames8[k], spec.width, spec.height);
  return RawFrame(spec, k);
}

size_t FrameCount(const AviSpec& spec) {
  return spec.codec == AviCodec::kRaw16 ? spec.frames16.size() : spec.frames8.size();
}

// A 40-byte BITMAPINFOHEADER, followed for the paletted codecs by 256 entries in blue, green, red,
// reserved order.
Bytes BitmapInfo(const AviSpec& spec) {
  Bytes out;
  const bool paletted = spec.codec != AviCodec::kRaw16;
  PutU32(&out, 40);
  PutI32(&out, spec.width);
  PutI32(&out, spec.height);
  PutU16(&out, 1);
  PutU16(&out, static_cast<uint16_t>(BitsOf(spec.codec)));
  PutU32(&out, spec.codec == AviCodec::kRle8 ? 1 : 0);  // BI_RLE8 or BI_RGB
  // The image size is the raw stride times the height, even for RLE8.
  PutU32(&out, static_cast<uint32_t>(RowBytes(spec) * spec.height));
  PutU32(&out, 0);
  PutU32(&out, 0);
  PutU32(&out, paletted ? 256 : 0);
  PutU32(&out, 0);
  if (paletted) {
    for (const AviColour& c : spec.palette) {
      PutU8(&out, c.b);
      PutU8(&out, c.g);
      PutU8(&out, c.r);
      PutU8(&out, 0);
    }
  }
  return out;
}

}  // namespace

Bytes EncodeRle8(const std::vector<uint8_t>& pixels, int width, int height) {
  Bytes out;
  for (int y = height - 1; y >= 0; --y) {
    int x = 0;
    while (x < width) {
      size_t i = static_cast<size_t>(y) * width + x;
      uint8_t v = i < pixels.size() ? pixels[i] : 0;
      int run = 1;
      // Runs end at the row's end or at 255 bytes, so a row of 300 equal bytes becomes (255, v)
      // then (45, v).
      while (x + run < width && run < 255) {
        size_t j = i + run;
        if ((j < pixels.size() ? pixels[j] : 0) != v) break;
        ++run;
      }
      PutU8(&out, static_cast<uint8_t>(run));
      PutU8(&out, v);
      x += run;
    }
    PutU8(&out, 0);
    PutU8(&out, y == 0 ? 1 : 0);  // end of picture after the top row, else end of line
  }
  return out;
}

Bytes WriteAvi(const AviSpec& spec) {
  const size_t count = FrameCount(spec);
  const char* chunkId = spec.codec == AviCodec::kRle8 ? "00dc" : "00db";
  std::vector<Bytes> frames;
  uint32_t largest = 0;
  for (size_t k = 0; k < count; ++k) {
    frames.push_back(Frame(spec, k));
    largest = std::max(largest, static_cast<uint32_t>(frames.back().size()));
  }

  Bytes avih;
  // The microsecond period uses a scale of at least 1, while the stream header below writes
  // spec.scale unchanged.
  const uint32_t scale = std::max<uint32_t>(spec.scale, 1);
  // Microseconds per frame: a rate of 15 with a scale of 1 gives 66666; a rate of 0 writes 0
  // instead of dividing.
  PutU32(&avih, spec.rate ? static_cast<uint32_t>(uint64_t{1000000} * scale / spec.rate) : 0);
  PutU32(&avih, 0);
  PutU32(&avih, 0);
  PutU32(&avih, spec.writeIndex ? 0x10 : 0);  // AVIF_HASINDEX
  PutU32(&avih, static_cast<uint32_t>(count));
  PutU32(&avih, 0);
  PutU32(&avih, 1);
  PutU32(&avih, largest);
  PutI32(&avih, spec.width);
  PutI32(&avih, spec.height);
  PadTo(&avih, 56);

  Bytes strh;
  PutId(&strh, "vids");
  PutId(&strh, spec.codec == AviCodec::kRle8 ? "mrle" : "DIB ");
  PutU32(&strh, 0);
  PutU16(&strh, 0);
  PutU16(&strh, 0);
  PutU32(&strh, 0);
  PutU32(&strh, spec.scale);
  PutU32(&strh, spec.rate);
  PutU32(&strh, 0);
  PutU32(&strh, static_cast<uint32_t>(count));
  PutU32(&strh, largest);
  // The stream's quality field, set to -1 for the default.
  PutU32(&strh, 0xFFFFFFFFu);
  PutU32(&strh, 0);
  PutU16(&strh, 0);
  PutU16(&strh, 0);
  PutU16(&strh, static_cast<uint16_t>(spec.width));
  PutU16(&strh, static_cast<uint16_t>(spec.height));

  Bytes strl;
  PutChunk(&strl, "strh", strh);
  PutChunk(&strl, "strf", BitmapInfo(spec));
  Bytes hdrl;
  PutChunk(&hdrl, "avih", avih);
  PutChunk(&hdrl, "LIST", List("strl", strl));

  Bytes movi;
  Bytes idx1;
  for (const Bytes& f : frames) {
    PutId(&idx1, chunkId);
    PutU32(&idx1, 0x10);  // AVIIF_KEYFRAME
    // The offset is counted from the "movi" id, so it is 4 plus the bytes already in movi; the
    // entry is written before its chunk for this reason.
    PutU32(&idx1, static_cast<uint32_t>(4 + movi.size()));  // from the "movi" id
    PutU32(&idx1, static_cast<uint32_t>(f.size()));
    PutChunk(&movi, chunkId, f);
  }

  Bytes body;
  PutId(&body, "AVI ");
  PutChunk(&body, "LIST", List("hdrl", hdrl));
  PutChunk(&body, "LIST", List("movi", movi));
  // Without the index, the avih flag above is 0 as well.
  if (spec.writeIndex) PutChunk(&body, "idx1", idx1);

  Bytes out;
  PutChunk(&out, "RIFF", body);
  // Cut after assembly, so the RIFF and chunk sizes still claim the full length.
  TruncateTo(&out, spec.truncateTo);
  return out;
}

bool SaveAvi(const std::string& path, const AviSpec& spec) { return SaveBytes(path, WriteAvi(spec)); }

}  // namespace datakit

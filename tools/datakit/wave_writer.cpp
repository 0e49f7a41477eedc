/*
 * Assembles a RIFF WAVE file by building the body first, so its length is known, then prefixing
 * the magic and size. The chunk order is: extra chunks before, fmt, extra between, the optional
 * empty data, data, then extra after. Each toggle or override in the spec alters one part of that
 * layout.
 */
#include "tools/datakit/wave_writer.h"

#include <algorithm>

#include "tools/datakit/bytes_out.h"

namespace datakit {
namespace {

// Ids are cut or space-padded to four bytes, so ab is written as "ab" followed by two spaces.
void PutId(std::vector<uint8_t>* out, const std::string& id) {
  for (size_t i = 0; i < 4; ++i) out->push_back(i < id.size() ? static_cast<uint8_t>(id[i]) : ' ');
}

std::vector<uint8_t> FormatBytes(const WaveSpec& spec) {
  std::vector<uint8_t> f;
  // This is the bytes per frame: two channels of 16 bits give 2 × 2 = 4, and at 22,050 frames a
  // second that gives 88,200 bytes a second.
  uint16_t blockAlign = static_cast<uint16_t>(spec.channels * ((spec.bitsPerSample + 7) / 8));
  PutU16(&f, spec.formatTag);
  PutU16(&f, spec.channels);
  PutU32(&f, spec.samplesPerSec);
  PutU32(&f, spec.samplesPerSec * blockAlign);
  PutU16(&f, blockAlign);
  PutU16(&f, spec.bitsPerSample);
  PutU16(&f, 0);  // cbSize
  // Cuts or zero-pads the 18 bytes built above: a size of 16 drops cbSize, and 14 also drops the
  // bit depth.
  f.resize(spec.fmtSize, 0);
  return f;
}

}  // namespace

void AppendChunk(std::vector<uint8_t>* out, const std::string& id, const std::vector<uint8_t>& bytes) {
  PutId(out, id);
  PutU32(out, static_cast<uint32_t>(bytes.size()));
  out->insert(out->end(), bytes.begin(), bytes.end());
  // The pad byte keeps chunks on even offsets and is not counted in the declared size.
  if (bytes.size() % 2) out->push_back(0);
}

std::vector<uint8_t> WriteWave(const WaveSpec& spec) {
  std::vector<uint8_t> body;
  PutId(&body, spec.waveMagic);
  for (const WaveChunk& c : spec.before) AppendChunk(&body, c.id, c.bytes);
  if (!spec.omitFmt) AppendChunk(&body, "fmt ", FormatBytes(spec));
  for (const WaveChunk& c : spec.between) AppendChunk(&body, c.id, c.bytes);
  if (spec.emptyDataFirst) AppendChunk(&body, "data", {});
  if (!spec.omitData) {
    size_t at = body.size();
    AppendChunk(&body, "data", spec.samples);
    if (spec.overrideDataSize) {
      // Rewrites the size field, which sits four bytes past the chunk's start, right after its id.
      for (int i = 0; i < 4; ++i) body[at + 4 + i] = static_cast<uint8_t>(spec.dataSize >> (8 * i));
    }
  }
  for (const WaveChunk& c : spec.after) AppendChunk(&body, c.id, c.bytes);

  std::vector<uint8_t> out;
  PutId(&out, spec.riffMagic);
  PutU32(&out, spec.overrideRiffSize ? spec.riffSize : static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  TruncateTo(&out, spec.truncateTo);
  return out;
}

bool SaveWave(const std::string& path, const WaveSpec& spec) { return SaveBytes(path, WriteWave(spec)); }

std::vector<uint8_t> SquareWave(const WaveSpec& spec, uint32_t count, uint32_t period) {
  std::vector<uint8_t> out;
  period = std::max<uint32_t>(period, 2);
  for (uint32_t i = 0; i < count; ++i) {
    // The signal is high for the first half of each period: with period 5, frames 0 and 1 are high
    // and frames 2 to 4 are low.
    bool high = (i % period) < period / 2;
    for (uint16_t c = 0; c < spec.channels; ++c) {
      if (spec.bitsPerSample == 16) {
        PutU16(&out, high ? 0x6000 : 0xA000);  // +24576 / -24576
      } else {
        out.push_back(high ? 0xE0 : 0x20);
      }
    }
  }
  return out;
}

}  // namespace datakit

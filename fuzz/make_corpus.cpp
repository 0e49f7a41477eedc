// Writes the seed corpora of the fuzz targets: small good files of every
// format and a few broken ones, all made by datakit.
//   make_corpus fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/datakit/anim_writer.h"
#include "tools/datakit/font_writer.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/palette_writer.h"
#include "tools/datakit/pcx_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/tile_writer.h"
#include "tools/datakit/wave_writer.h"

namespace fs = std::filesystem;
using datakit::Bytes;

// The output directory, set once in main before any Put.
static std::string root;
// Counts files that SaveBytes could not write; main turns a nonzero count into exit status 1.
static int failures = 0;

// Each target gets its own subdirectory under root, created on demand. A failed save is counted
// and the run goes on, so the other files are still written.
static void Put(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(root + "/" + target);
  if (!datakit::SaveBytes(root + "/" + target + "/" + name, bytes)) ++failures;
}
static void PutText(const std::string& target, const std::string& name, const std::string& text) {
  Put(target, name, Bytes(text.begin(), text.end()));
}

// Deterministic bytes with zeros mixed in: byte i is 0 when (i*7+seed) % 5 == 0, otherwise the low
// byte of i*13+seed. For seed 1, i = 0 gives 1, i = 1 gives 14 and i = 2 gives 0, since 15 % 5 ==
// 0.
static Bytes Pattern(size_t n, int seed) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 7 + seed) % 5 == 0 ? 0 : i * 13 + seed);
  return b;
}

static void Maps() {
  datakit::MapSpec map;
  map.width = 6;
  map.height = 4;
  // 24 cells for the 6x4 map, with values 0, 300, up to 6900, all within uint16.
  for (int i = 0; i < 24; ++i) map.cells.push_back(static_cast<uint16_t>(i * 300));
  Put("fuzz_map", "good.map", datakit::WriteMap(map));
  map.damage.version = 0x101;
  Put("fuzz_map", "newer.map", datakit::WriteMap(map));
  // Damage is reset before each new fault, so each damaged file carries one fault on top of the
  // good map.
  map.damage = datakit::Damage();
  map.damage.extraCount = 3;
  Put("fuzz_map", "count_past_end.map", datakit::WriteMap(map));
  map.damage = datakit::Damage();
  map.cellSize = 1;
  Put("fuzz_map", "cell_size_1.map", datakit::WriteMap(map));

  datakit::MapAttrSpec attr;
  attr.width = 5;
  attr.height = 3;
  // 15 bytes each, one per cell of the 5x3 map.
  attr.masks = Pattern(15, 1);
  attr.types = Pattern(15, 2);
  Put("fuzz_map_attr", "good.ma", datakit::WriteMapAttr(attr));
  attr.damage.truncateTo = 30;
  Put("fuzz_map_attr", "truncated.ma", datakit::WriteMapAttr(attr));
}

static void Tiles() {
  datakit::TileSetSpec tiles;
  // Two 32x32 tiles, one all 3 and one patterned with zeros; the same spec writes both the tile
  // set and the tile masks.
  tiles.tiles = {Bytes(1024, 3), Pattern(1024, 1)};
  Put("fuzz_tile", "good.til", datakit::WriteTileSet(tiles));
  Put("fuzz_tile_attr", "good.ta", datakit::WriteTileAttr(tiles));
  tiles.damage.extraCount = 1;
  Put("fuzz_tile", "count_past_end.til", datakit::WriteTileSet(tiles));
  Put("fuzz_tile_attr", "count_past_end.ta", datakit::WriteTileAttr(tiles));
  tiles.tiles.clear();
  tiles.damage = datakit::Damage();
  // No tiles at all.
  Put("fuzz_tile", "empty.til", datakit::WriteTileSet(tiles));
}

static void Sprites() {
  datakit::SpriteSpec spr;
  // Each pattern has width × height bytes: 6, 85, 0 and 300, so the 0x0 frame and the one-row
  // strip sit next to ordinary frames.
  spr.frames = {{3, 2, Pattern(6, 1)}, {17, 5, Pattern(85, 2)}, {0, 0, {}}, {300, 1, Pattern(300, 3)}};
  Put("fuzz_spr", "good.spr", datakit::WriteSprite(spr));
  spr.damage.extraCount = 2;
  Put("fuzz_spr", "count_past_end.spr", datakit::WriteSprite(spr));

  datakit::AnimSpec act;
  datakit::AnimFrame frame;
  frame.spawnBox = {4, -20, 0, 0};
  frame.hitBox = {-8, -30, 8, 0};
  frame.parts = {{-8, -30, 0}, {0, -10, 1}};
  // Three actions with two frames, no frames and one frame.
  act.actions = {{frame, frame}, {}, {frame}};
  Put("fuzz_act", "good.act", datakit::WriteAnim(act));
  // Only the second frame of the first action is damaged.
  act.actions[0][1].extraParts = 5;
  Put("fuzz_act", "parts_past_end.act", datakit::WriteAnim(act));
}

static void Pictures() {
  datakit::PcxSpec pcx;
  pcx.width = 16;
  pcx.height = 8;
  // 128 = 16 × 8 pixels; the 768 palette bytes are 256 RGB triples, filled with i taken mod 256.
  pcx.pixels = Pattern(128, 4);
  for (int i = 0; i < 768; ++i) pcx.palette[i] = static_cast<uint8_t>(i);
  Put("fuzz_pic", "good.pcx", datakit::WritePcx(pcx));
  pcx.trailingRunByte = true;
  pcx.paletteMarker = false;
  Put("fuzz_pic", "run_at_end.pcx", datakit::WritePcx(pcx));

  datakit::RawPaletteSpec pal;
  // i*3 wraps mod 256 across the 1024 entries.
  for (int i = 0; i < 1024; ++i) pal.entries[i] = static_cast<uint8_t>(i * 3);
  Put("fuzz_pal", "good.pal", datakit::WriteRawPalette(pal));
  pal.truncateTo = 700;
  Put("fuzz_pal", "short.pal", datakit::WriteRawPalette(pal));
}

static void Texts() {
  datakit::ScriptSpec script;
  // Includes a command made of two words and lines with differing argument counts.
  script.lines = {{"player", {100, 300}, ""}, {"event", {0, 0, 64, 64, 2}, "area"}, {"two words", {1}, ""}};
  PutText("fuzz_script", "good.txt", datakit::WriteScript(script));
  script.crlf = true;
  PutText("fuzz_script", "crlf.txt", datakit::WriteScript(script));

  datakit::MacroSpec macros;
  macros.macros[1] = {"10 walk 5", "20 jump"};
  // A quoted argument with a space in it, followed by a // comment.
  macros.macros[2] = {"10 wait \"a b\" // c"};
  PutText("fuzz_macro", "good.mac", datakit::WriteMacros(macros));

  datakit::IniSpec ini;
  // One load of a file that does not exist and one under a key no resource uses, so the loader's
  // reporting runs.
  ini.loads = {{"map", "nothere.map"}, {"nokey", "x"}};
  ini.settings = {{"view_width", "20"}, {"title", "two words"}, {"empty", ""}};
  PutText("fuzz_ini", "good.ini", datakit::WriteIni(ini));
  // A 200-character value, followed by a normal line.
  PutText("fuzz_ini", "long_line.ini", "set a " + std::string(200, 'v') + "\nset b 1\n");
}

static void Fonts() {
  datakit::LatinFontSpec eng;
  eng.glyphs.resize(3);
  eng.glyphs[1].fill(0x81);
  Put("fuzz_font", "eng.fnt", datakit::WriteLatinFont(eng));
  eng.truncateTo = 40;
  Put("fuzz_font", "short.fnt", datakit::WriteLatinFont(eng));
}

static void Waves() {
  datakit::WaveSpec wave;
  wave.samples = Pattern(64, 5);
  Put("fuzz_wave", "good.wav", datakit::WriteWave(wave));
  // An extra 6-byte LIST chunk, which the chunk walk in CWave::LoadBytes has to step over.
  wave.between = {{"LIST", Bytes(6, 'x')}};
  Put("fuzz_wave", "extra_chunk.wav", datakit::WriteWave(wave));
  wave.overrideDataSize = true;
  // The data chunk claims 0xFFFFFFF8 bytes, far past the file's end. CWave::LoadBytes keeps
  // min(chunk size, bytes remaining), and its 64-bit position sum does not wrap.
  wave.dataSize = 0xFFFFFFF8u;
  Put("fuzz_wave", "huge_chunk.wav", datakit::WriteWave(wave));
}

// The head of a fuzz_sound_convert input (fuzz/host/fuzz_sound_convert.cpp)
// followed by `frames` frames of a pattern.
static Bytes SoundInput(uint16_t channels, uint32_t rate, uint16_t bits, uint8_t deviceFormat,
                        uint8_t deviceChannels, uint32_t deviceRate, size_t frames) {
  // put writes v little-endian in n bytes, so put(22050, 4) gives 22 56 00 00, matching Le in the
  // target; the format tag is always 1.
  Bytes b;
  auto put = [&b](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(bits, 2);
  put(deviceFormat, 1);
  put(deviceChannels, 1);
  put(deviceRate, 4);
  // frames × channels × bits / 8 bytes; bits of 12 divide down to 1 byte per sample, so bits_12
  // gets 10 × 2 × 1 = 20 bytes.
  Bytes samples = Pattern(frames * channels * (bits / 8), 7);
  b.insert(b.end(), samples.begin(), samples.end());
  return b;
}

static void SoundConversions() {
  Put("fuzz_sound_convert", "mono8_22050.bin", SoundInput(1, 22050, 8, 0, 2, 44100, 300));
  Put("fuzz_sound_convert", "stereo16_100.bin", SoundInput(2, 100, 16, 0, 2, 44100, 40));
  // A source rate far above the device's 44100, over 2000 frames.
  Put("fuzz_sound_convert", "stereo16_200000.bin", SoundInput(2, 200000, 16, 0, 2, 44100, 2000));
  // Device format index 2 (float) with one channel: stereo converted to mono at 48000.
  Put("fuzz_sound_convert", "to_float_mono.bin", SoundInput(2, 11025, 16, 2, 1, 48000, 100));
  // Device format index 1 (unsigned 8-bit) with six channels.
  Put("fuzz_sound_convert", "to_u8_six.bin", SoundInput(1, 8000, 8, 1, 6, 22050, 100));
  Put("fuzz_sound_convert", "rate_1.bin", SoundInput(1, 1, 8, 0, 2, 44100, 5));
  // Rate 0 makes avgBytesPerSec 0 as well.
  Put("fuzz_sound_convert", "rate_0.bin", SoundInput(1, 0, 8, 0, 2, 44100, 5));
  Put("fuzz_sound_convert", "bits_12.bin", SoundInput(2, 22050, 12, 0, 2, 44100, 10));
}

// Runs every generator in turn; write failures accumulate instead of stopping the run, and any
// failure makes the exit status 1. Without an argument the corpora go under fuzz/corpus.
int main(int argc, char** argv) {
  root = argc > 1 ? argv[1] : "fuzz/corpus";
  Maps();
  Tiles();
  Sprites();
  Pictures();
  Texts();
  Fonts();
  Waves();
  SoundConversions();
  if (failures) std::fprintf(stderr, "make_corpus: %d files could not be written\n", failures);
  return failures ? 1 : 0;
}

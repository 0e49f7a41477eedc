/*
 * Tests CWave, which parses a RIFF WAVE image into a format record and a data size. While a sound
 * device is initialised, it also creates a sound buffer holding the samples. Most cases start from
 * a tone written by datakit::WriteWave and vary its chunks, sizes, magic or length. The
 * expectations fix whether Load returns true, how many sample bytes reach the buffer, and which
 * single box and caption appear. Real files from sox and ffmpeg are tested only where those tools
 * are installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/res/wave.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/wave_writer.h"

namespace {

using datakit::WaveSpec;

class WaveTest : public ::testing::Test {
 protected:
  // InitSound must return 1 for the fake host's sound device to exist. TearDown releases it so
  // each test starts without a device.
  void SetUp() override {
    ResetEngineGlobals();
    ASSERT_EQ(InitSound(), 1);
  }
  void TearDown() override { ReleaseSound(); }
};

// Builds the default format with square-wave samples. The tests expect one data byte per frame
// with this spec: Tone() gives dataSize 64 and Tone(10) gives 10.
WaveSpec Tone(uint32_t frames = 64) {
  WaveSpec spec;
  spec.samples = datakit::SquareWave(spec, frames, 8);
  return spec;
}

// Narrows each int to a byte, so file images can be written as brace lists that mix character
// literals and numbers.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<uint8_t> out;
  for (int b : list) out.push_back(static_cast<uint8_t>(b));
  return out;
}

}  // namespace

// A file written out byte by byte: 16-bit stereo at 11025 Hz, a one-byte
// "junk" chunk with its pad byte ahead of "fmt ", and two sample frames.
TEST_F(WaveTest, HandWrittenFileLoadsAndTheWriterMakesTheSameBytes) {
  // The RIFF size 54 counts 4 bytes for the WAVE id, 10 for the junk chunk (8 header, 1 data, 1
  // pad), 24 for "fmt " and 16 for "data" with its 8 samples. avgBytesPerSec 44100 is 11025 times
  // blockAlign 4.
  std::vector<uint8_t> file = Bytes({
      'R', 'I', 'F', 'F', 54, 0, 0, 0, 'W', 'A', 'V', 'E',
      'j', 'u', 'n', 'k', 1, 0, 0, 0, 0x77, 0,
      'f', 'm', 't', ' ', 16, 0, 0, 0,
      1, 0, 2, 0, 0x11, 0x2B, 0, 0, 0x44, 0xAC, 0, 0, 4, 0, 16, 0,
      'd', 'a', 't', 'a', 8, 0, 0, 0,
      1, 2, 3, 4, 5, 6, 7, 8,
  });
  CWave wave;
  ASSERT_TRUE(wave.LoadBytes(file));
  ASSERT_TRUE(wave.format.has_value());
  EXPECT_EQ(wave.format->formatTag, 1);
  EXPECT_EQ(wave.format->channels, 2);
  EXPECT_EQ(wave.format->samplesPerSec, 11025u);
  EXPECT_EQ(wave.format->avgBytesPerSec, 44100u);
  EXPECT_EQ(wave.format->blockAlign, 4);
  EXPECT_EQ(wave.format->bitsPerSample, 16);
  EXPECT_EQ(wave.dataSize, 8u);
  // All 8 data bytes reach the buffer, and the buffer's format carries the parsed 11025 rate.
  ASSERT_TRUE(wave.buffer.Exists());
  EXPECT_EQ(fakehost::SoundBytes(wave.buffer.buffer), Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(fakehost::SoundFormat(wave.buffer.buffer).samplesPerSec, 11025u);
  EXPECT_TRUE(fakehost::Boxes().empty());

  WaveSpec spec;
  spec.channels = 2;
  spec.samplesPerSec = 11025;
  spec.bitsPerSample = 16;
  spec.before.push_back({"junk", {0x77}});
  spec.samples = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
  // The writer must reproduce the hand-written bytes exactly, pad byte included. This ties the
  // writer used by the later cases to the layout checked here.
  EXPECT_EQ(datakit::WriteWave(spec), file);
}

TEST_F(WaveTest, VariantsGiveTheirBoxAndTheirSound) {
  // A file too short to hold the RIFF id, or with a different id, gives "Not Even RIFF"; one that
  // has it but lacks WAVE, or has a 13-byte fmt, gives "Not a WAV". A missing fmt or data chunk, a
  // cut chunk header, or an unsupported format still returns true from Load, but shows the
  // buffer-creation box instead of making a sound.
  struct Case {
    const char* name;
    void (*edit)(WaveSpec*);
    bool loaded;       // Load's result
    uint32_t samples;  // bytes handed to the sound, 0: no sound made
    const char* box;   // the one box, or null
    const char* caption;
  } cases[] = {
      {"plain", [](WaveSpec*) {}, true, 64, nullptr, nullptr},
      {"empty data first, later one plays", [](WaveSpec* s) { s->emptyDataFirst = true; }, true, 64, nullptr, nullptr},
      {"fmt of 13 bytes", [](WaveSpec* s) { s->fmtSize = 13; }, false, 0, "Not a WAV", "Error"},
      {"fmt of 14 bytes", [](WaveSpec* s) { s->fmtSize = 14; }, true, 64, nullptr, nullptr},
      {"fmt of 18 bytes", [](WaveSpec* s) { s->fmtSize = 18; }, true, 64, nullptr, nullptr},
      {"odd chunk then pad byte", [](WaveSpec* s) { s->before.push_back({"LIST", {1, 2, 3}}); }, true, 64, nullptr, nullptr},
      {"chunks around", [](WaveSpec* s) {
         s->between.push_back({"fact", {64, 0, 0, 0}});
         s->after.push_back({"smpl", std::vector<uint8_t>(9, 1)});
       }, true, 64, nullptr, nullptr},
      {"second fmt ignored", [](WaveSpec* s) { s->between.push_back({"fmt ", std::vector<uint8_t>(5, 0)}); }, true, 64, nullptr, nullptr},
      {"not RIFF", [](WaveSpec* s) { s->riffMagic = "RIFX"; }, false, 0, "Not Even RIFF", "Error"},
      {"not WAVE", [](WaveSpec* s) { s->waveMagic = "AVI "; }, false, 0, "Not a WAV", "Error"},
      {"only the RIFF id", [](WaveSpec* s) { s->truncateTo = 4; }, false, 0, "Not a WAV", "Error"},
      {"three bytes", [](WaveSpec* s) { s->truncateTo = 3; }, false, 0, "Not Even RIFF", "Error"},
      {"empty file", [](WaveSpec* s) { s->truncateTo = 0; }, false, 0, "Not Even RIFF", "Error"},
      {"no fmt", [](WaveSpec* s) { s->omitFmt = true; }, true, 0, "Direct Sound Buffer Creation Failed (80070057)\n", "ERROR"},
      {"no data", [](WaveSpec* s) { s->omitData = true; }, true, 0, "Direct Sound Buffer Creation Failed (80070057)\n", "ERROR"},
      {"data larger than the file", [](WaveSpec* s) {
         s->overrideDataSize = true;
         // A data size reaching far past the file is cut to the 64 bytes actually present, and the
         // sound still plays.
         s->dataSize = 0x7FFFFFFF;
       }, true, 64, nullptr, nullptr},
      {"RIFF size larger than the file", [](WaveSpec* s) {
         s->overrideRiffSize = true;
         // A RIFF size past the end of the file does not stop the parse; the chunk walk ends at
         // the file's real end.
         s->riffSize = 0xFFFFFFF0u;
       }, true, 64, nullptr, nullptr},
      {"RIFF size ends inside the samples", [](WaveSpec* s) {
         s->overrideRiffSize = true;
         // The size counts from after its own field: 4 for WAVE, 24 for "fmt ", 8 for the data
         // header, then 10 sample bytes, so only 10 of the 64 bytes play. The truncation case
         // below adds 12 for the RIFF header in the same way and keeps 20 bytes.
         s->riffSize = 4 + 24 + 8 + 10;
       }, true, 10, nullptr, nullptr},
      {"file cut inside the samples", [](WaveSpec* s) { s->truncateTo = 12 + 24 + 8 + 20; }, true, 20, nullptr, nullptr},
      {"file cut inside a chunk header", [](WaveSpec* s) { s->truncateTo = 12 + 24 + 5; }, true, 0, "Direct Sound Buffer Creation Failed (80070057)\n", "ERROR"},
      {"ADPCM", [](WaveSpec* s) { s->formatTag = 2; }, true, 0, "Direct Sound Buffer Creation Failed (88780064)\n", "ERROR"},
      {"12-bit", [](WaveSpec* s) { s->bitsPerSample = 12; }, true, 0, "Direct Sound Buffer Creation Failed (88780064)\n", "ERROR"},
      {"data of 3 bytes", [](WaveSpec* s) { s->samples.resize(3); }, true, 0, "Direct Sound Buffer Creation Failed (80070057)\n", "ERROR"},
  };
  // The host is reset and sound reinitialised per case, so boxes and live sounds are counted for
  // that case alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakehost::Reset();
    ASSERT_EQ(InitSound(), 1);
    WaveSpec spec = Tone();
    c.edit(&spec);
    CWave wave;
    EXPECT_EQ(wave.LoadBytes(datakit::WriteWave(spec)), c.loaded);
    // A nonzero samples value means the buffer holds exactly that many bytes, equal to the start
    // of the spec's samples. Zero means no buffer exists and no sound is alive.
    if (c.samples) {
      ASSERT_TRUE(wave.buffer.Exists());
      const std::vector<uint8_t>& bytes = fakehost::SoundBytes(wave.buffer.buffer);
      ASSERT_EQ(bytes.size(), c.samples);
      EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), spec.samples.begin()));
    } else {
      EXPECT_FALSE(wave.buffer.Exists());
      EXPECT_EQ(fakehost::SoundsAlive(), 0);
    }
    if (c.box) {
      ASSERT_EQ(fakehost::Boxes().size(), 1u);
      EXPECT_EQ(fakehost::Boxes()[0].text, c.box);
      EXPECT_EQ(fakehost::Boxes()[0].caption, c.caption);
    } else {
      EXPECT_TRUE(fakehost::Boxes().empty());
    }
  }
}

TEST_F(WaveTest, AChunkSizeNearFourGigabytesEndsTheWalk) {
  WaveSpec spec = Tone();
  spec.before.push_back({"junk", {}});
  std::vector<uint8_t> bytes = datakit::WriteWave(spec);
  // Bytes 16 to 19 are the size of the first chunk, after the 12-byte RIFF header and the 4-byte
  // chunk id. Load still returns true, but the walk stops there before reaching fmt and data, so
  // no buffer is made.
  for (int i = 0; i < 4; ++i) bytes[16 + i] = 0xFF;  // "junk" claims 0xFFFFFFFF bytes
  CWave wave;
  EXPECT_TRUE(wave.LoadBytes(bytes));
  EXPECT_FALSE(wave.buffer.Exists());
}

TEST_F(WaveTest, WithoutASoundDeviceWavesLoadSilentlyAndQuietly) {
  // With the device released, the format and dataSize are still parsed, but no buffer is created
  // and no box is raised.
  ReleaseSound();
  CWave wave;
  EXPECT_TRUE(wave.LoadBytes(datakit::WriteWave(Tone())));
  EXPECT_EQ(wave.dataSize, 64u);
  EXPECT_FALSE(wave.buffer.Exists());
  EXPECT_TRUE(fakehost::Boxes().empty());
}

TEST_F(WaveTest, MissingFileGivesItsBoxAndReloadingFreesTheOldSound) {
  ScratchDir dir("wave");
  CWave wave;
  EXPECT_FALSE(wave.Load("gone.wav"));
  ASSERT_EQ(fakehost::Boxes().size(), 1u);
  EXPECT_EQ(fakehost::Boxes()[0].text, "Wave :: Cannot find File : gone.wav");
  EXPECT_EQ(fakehost::Boxes()[0].caption, "Error");

  ASSERT_TRUE(datakit::SaveWave("Boom.WAV", Tone(10)));
  EXPECT_TRUE(wave.Load("boom.wav"));  // names match ignoring case
  EXPECT_EQ(wave.dataSize, 10u);
  ASSERT_TRUE(datakit::SaveWave("boom2.wav", Tone(20)));
  EXPECT_TRUE(wave.Load("boom2.wav"));
  EXPECT_EQ(wave.dataSize, 20u);
  // After two successful loads into one CWave only one sound is alive, so loading again frees the
  // earlier buffer.
  EXPECT_EQ(fakehost::SoundsAlive(), 1);
}

// Files as other programs write them: sox (its float files add a "fact"
// chunk, its 24-bit ones the extensible format) and ffmpeg (a "LIST" chunk
// between "fmt " and "data").
TEST_F(WaveTest, FilesWrittenBySoxAndFfmpegLoad) {
  // std::system returns nonzero when sox cannot run, so the test is skipped rather than failed.
  if (std::system("sox --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  ScratchDir dir("wavesox");
  const std::string sox = "sox -n ";
  const std::string tone = " out.wav synth 0.05 sine 440 2> /dev/null";
  struct Case {
    std::string command;
    bool sound;  // a playable sound results
    // Each case expects a format tag, channel count and bit depth in the parsed fmt. Only the
    // integer PCM cases (tag 1, 8 or 16 bits) expect a playable sound; the float, extensible and
    // a-law files load with their format but make no buffer.
    uint16_t tag, channels, bits;
  } cases[] = {
      {sox + "-r 22050 -b 8 -c 1" + tone, true, 1, 1, 8},
      {sox + "-r 44100 -b 16 -c 2" + tone, true, 1, 2, 16},
      {sox + "-r 8000 -e floating-point -b 32 -c 1" + tone, false, 3, 1, 32},
      {sox + "-r 8000 -b 24 -c 1" + tone, false, 0xFFFE, 1, 24},
      {sox + "-r 8000 -e a-law -c 1" + tone, false, 6, 1, 8},
      {sox + "-r 11025 -b 16 -c 1 in.wav synth 0.05 sine 440 2> /dev/null && "
             "ffmpeg -v error -y -i in.wav -metadata title=hello -c:a pcm_u8 out.wav",
       true, 1, 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    fakehost::Reset();
    ASSERT_EQ(InitSound(), 1);
    int status = std::system(c.command.c_str());
    // Only the ffmpeg case may fail its command, which is then skipped; the sox-only commands must
    // succeed.
    if (status != 0 && c.command.find("ffmpeg") != std::string::npos) continue;  // no ffmpeg here
    ASSERT_EQ(status, 0);
    CWave wave;
    EXPECT_TRUE(wave.Load("out.wav"));
    ASSERT_TRUE(wave.format.has_value());
    EXPECT_EQ(wave.format->formatTag, c.tag);
    EXPECT_EQ(wave.format->channels, c.channels);
    EXPECT_EQ(wave.format->bitsPerSample, c.bits);
    EXPECT_GT(wave.dataSize, 0u);
    EXPECT_EQ(wave.buffer.Exists(), c.sound);
  }
}

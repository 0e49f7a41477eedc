// Sound effects and music tracks through SDL2_mixer, heard through SDL's
// "disk" audio driver, which writes the mixed output to a file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/frame.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/sound.h"
#include "engine/res/wave.h"
#include "tests/sdl/heap_peak.h"
#include "tests/sdl/mixer_held.h"
#include "tests/sdl/no_display.h"
#include "tests/sdl/returns_on_its_own.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/wave_writer.h"

namespace {

// Loudest sample of the signed 16-bit output file.
int Peak(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int peak = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int16_t s = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  return peak;
}

datakit::WaveSpec Tone(uint32_t rate, uint16_t bits, uint16_t channels, uint32_t frames) {
  datakit::WaveSpec spec;
  spec.samplesPerSec = rate;
  spec.bitsPerSample = bits;
  spec.channels = channels;
  spec.samples = datakit::SquareWave(spec, frames, rate / 440);
  return spec;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = (dir_.Path() / "out.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    ASSERT_EQ(InitSound(), 1) << SDL_GetError();
  }
  void TearDown() override {
    CurrentFrame = nullptr;
    ReleaseSound();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // The disk driver's thread mixes and writes at its own pace, which on a busy
  // machine may fall far behind the clock; so these wait for what the mixer
  // has done, not for a time (a minute at most, for a test that fails).
  // Until the output file holds `ms` of sound.
  bool WaitForOutput(uint32_t ms) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return false;
    const uint64_t bytes = uint64_t{ms} * uint64_t(rate) / 1000 * uint64_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    return WaitFor([&] {
      std::error_code ec;
      const uint64_t size = std::filesystem::file_size(output_, ec);
      return !ec && size >= bytes;
    });
  }
  // Until every sound and track has been mixed to its end.
  bool WaitForQuiet() {
    return WaitFor([] { return Mix_Playing(-1) == 0 && !Mix_PlayingMusic(); });
  }
  template <typename Done>
  bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
  // Closing the device flushes the output file.
  int PeakOfOutput() {
    ReleaseSound();
    return Peak(output_);
  }

  ScratchDir dir_{"sdlaudio"};
  std::string output_;
};

}  // namespace

TEST_F(SdlAudioTest, SilenceIsSilent) {
  EXPECT_TRUE(WaitForOutput(200));
  EXPECT_EQ(PeakOfOutput(), 0);
}

TEST_F(SdlAudioTest, PlayWaveIsHeard) {
  struct Case {
    uint32_t rate;
    uint16_t bits, channels;
  } cases[] = {{22050, 8, 1}, {44100, 16, 2}, {11025, 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.bits) + " bits");
    if (!SoundDevice) {
      ASSERT_EQ(InitSound(), 1);
    }
    ASSERT_TRUE(datakit::SaveWave("tone.wav", Tone(c.rate, c.bits, c.channels, c.rate / 5)));
    ScratchDir::Write("sfx.ini", "load wave tone.wav\n");
    CFrame frame;
    frame.name = "sfx";
    frame.resources.LoadIni("sfx");
    CurrentFrame = &frame;
    PlayWave("tone.wav");
    PlayWave("tone.wav");  // a replay restarts it
    EXPECT_TRUE(WaitForQuiet());
    EXPECT_GT(PeakOfOutput(), 8000);
    CurrentFrame = nullptr;
    frame.resources.ClearResources();
  }
}

TEST_F(SdlAudioTest, MusicTracksPlayOnceAndKeepPlayingRestartsThem) {
  std::filesystem::create_directories("music");
  ASSERT_TRUE(datakit::SaveWave("music/track05.wav", Tone(22050, 16, 1, 22050 / 10)));
  {
    MixerHeld held;  // the track is 100 ms long
    ASSERT_TRUE(held.Held());
    PlayCdTrack(5);
    EXPECT_EQ(FrameClock.period, 16u);
    EXPECT_TRUE(host::MusicIsPlaying());
  }
  EXPECT_TRUE(WaitForQuiet());  // it plays once: it ends
  EXPECT_FALSE(host::MusicIsPlaying());
  {
    MixerHeld held;
    KeepCdPlaying();
    EXPECT_TRUE(host::MusicIsPlaying());
  }
  StopCdAudio();
  EXPECT_EQ(FrameClock.period, 1000u);
  EXPECT_FALSE(host::MusicIsPlaying());
  KeepCdPlaying();  // the device is closed: nothing
  EXPECT_FALSE(host::MusicIsPlaying());
  PlayCdTrack(6);  // no file: silence, but the clock is back at 60
  EXPECT_FALSE(host::MusicIsPlaying());
  EXPECT_EQ(FrameClock.period, 16u);
  EXPECT_GT(PeakOfOutput(), 8000);
}

// The endings a track may have, tried in order; each encoded by ffmpeg.
TEST_F(SdlAudioTest, CompressedTracksPlay) {
  if (std::system("ffmpeg -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "ffmpeg is not installed";
  ASSERT_TRUE(datakit::SaveWave("tone.wav", Tone(44100, 16, 2, 44100 / 2)));
  std::filesystem::create_directories("music");
  struct Case {
    int track;
    const char* file;
    const char* codec;
  } cases[] = {
      {1, "music/track01.ogg", "libvorbis"},
      {2, "music/track02.flac", "flac"},
      {3, "music/track03.mp3", "libmp3lame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string command =
        std::string("ffmpeg -v error -y -i tone.wav -c:a ") + c.codec + " " + c.file + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) continue;  // this ffmpeg lacks the encoder
    {
      MixerHeld held;
      ASSERT_TRUE(held.Held());
      PlayCdTrack(c.track);
      EXPECT_TRUE(host::MusicIsPlaying());
    }
    StopCdAudio();
  }
  // A file that will not load is passed over for the next ending.
  ScratchDir::Write("music/track04.ogg", std::string(300, 'x'));
  ASSERT_TRUE(datakit::SaveWave("music/track04.wav", Tone(22050, 8, 1, 22050)));
  MixerHeld held;
  ASSERT_TRUE(held.Held());
  PlayCdTrack(4);
  EXPECT_TRUE(host::MusicIsPlaying());
}

namespace {

// The bytes of one sample frame as the device plays it.
uint64_t DeviceFrameBytes() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return uint64_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
}

int DeviceRate() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return rate;
}

// The chunk the mixer is playing now (one sound at a time in these tests).
// Looked at while the mixer is held, so that a sound of one frame is still
// playing.
const Mix_Chunk* PlayingChunk() {
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) return Mix_GetChunk(c);
  return nullptr;
}

constexpr uint64_t kBound = uint64_t{64} << 20;  // the most a converted sound may take

}  // namespace

// Sounds at the slowest and fastest rates the game takes, as long as they fit:
// each is converted whole to the device's rate, or refused with the buffer box
// when the converted sound would pass the bound; no conversion ever holds more
// than the bound in memory.
TEST_F(SdlAudioTest, ExtremeWavesPlayWholeOrShowTheBox) {
  const uint64_t frameBytes = DeviceFrameBytes();
  const int deviceRate = DeviceRate();
  ASSERT_GT(frameBytes, 0u);
  // Frames at `rate` that fill the given share of the bound once converted.
  auto framesFor = [&](uint32_t rate, double share) {
    return static_cast<uint32_t>(share * double(kBound / frameBytes) * rate / deviceRate);
  };
  struct Case {
    const char* name;
    uint32_t rate;
    uint16_t bits, channels;
    uint32_t frames;
    bool plays;
  } cases[] = {
      {"100 Hz, one second", 100, 8, 1, 100, true},
      {"100 Hz, just under the bound", 100, 8, 1, framesFor(100, 0.99), true},
      {"100 Hz, just past the bound", 100, 8, 1, framesFor(100, 1.01), false},
      {"100 Hz, a megabyte", 100, 8, 1, 1000000, false},
      {"101 Hz, 16-bit stereo, just under the bound", 101, 16, 2, framesFor(101, 0.99), true},
      {"101 Hz, 16-bit stereo, just past the bound", 101, 16, 2, framesFor(101, 1.01), false},
      {"200000 Hz, 16-bit stereo, two seconds", 200000, 16, 2, 400000, true},
      {"200000 Hz, two frames", 200000, 16, 2, 2, true},
      {"200000 Hz, just past the bound", 200000, 8, 1, framesFor(200000, 1.01), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::PcmFormat format;
    format.channels = c.channels;
    format.bitsPerSample = c.bits;
    format.blockAlign = static_cast<uint16_t>(c.channels * c.bits / 8);
    format.samplesPerSec = c.rate;
    format.avgBytesPerSec = c.rate * format.blockAlign;
    std::vector<uint8_t> bytes(size_t{c.frames} * format.blockAlign);
    if (c.plays)
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i / format.blockAlign % 2 ? 0x20 : 0xE0);

    SoundBuffer buffer;
    int created = 0;
    std::string said;
    HeapPeak peak;
    {
      NoDisplay noDisplay;
      testing::internal::CaptureStderr();
      created = buffer.Create(static_cast<uint32_t>(bytes.size()), bytes.data(), &format);
      said = testing::internal::GetCapturedStderr();
    }
#if defined(__SANITIZE_ADDRESS__)
    ASSERT_TRUE(peak.Measured());
#endif
    if (peak.Measured()) {
      EXPECT_LT(peak.Growth(), kBound + (uint64_t{8} << 20));
    }
    if (!c.plays) {
      EXPECT_EQ(created, 0);
      EXPECT_FALSE(buffer.Exists());
      EXPECT_NE(said.find("Direct Sound Buffer Creation Failed (80004005)"), std::string::npos) << said;
      if (peak.Measured()) {
        EXPECT_LT(peak.Growth(), uint64_t{4} << 20);
      }
      continue;
    }
    ASSERT_EQ(created, 1) << said;
    {
      MixerHeld held;
      ASSERT_TRUE(held.Held());
      buffer.PlayFromStart();
      const Mix_Chunk* chunk = PlayingChunk();
      ASSERT_NE(chunk, nullptr);
      // Whole: one frame for every started period of the device.
      const uint64_t frames = (uint64_t{c.frames} * uint64_t(deviceRate) + c.rate - 1) / c.rate;
      EXPECT_EQ(chunk->alen, frames * frameBytes);
    }
    buffer.Release();
  }
}

// A named pipe or a directory where a track's file should be is passed over
// at once: the next ending plays, and with no playable file there is silence.
TEST_F(SdlAudioTest, APipeOrADirectoryAsATrackIsPassedOverAtOnce) {
  std::filesystem::create_directories("music/track07.flac");
  std::filesystem::create_directories("music/track08.wav");
  ASSERT_EQ(mkfifo("music/track07.ogg", 0600), 0);
  ASSERT_EQ(mkfifo("music/track08.ogg", 0600), 0);
  ASSERT_EQ(mkfifo("music/track08.mp3", 0600), 0);
  ASSERT_TRUE(datakit::SaveWave("music/track07.wav", Tone(22050, 16, 1, 22050)));
  const std::vector<std::string> pipes = {"music/track07.ogg", "music/track08.ogg", "music/track08.mp3"};

  // The mixer is held from the thread that starts the track until it has
  // been looked at.
  bool playing = false;
  EXPECT_TRUE(ReturnsOnItsOwn(
      [&playing] {
        MixerHeld held;
        PlayCdTrack(7);
        playing = held.Held() && host::MusicIsPlaying();
      },
      pipes));
  EXPECT_TRUE(playing);
  EXPECT_TRUE(ReturnsOnItsOwn([] { PlayCdTrack(8); }, pipes));
  EXPECT_FALSE(host::MusicIsPlaying());
  EXPECT_EQ(FrameClock.period, 16u);
}

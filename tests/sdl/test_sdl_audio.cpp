// Sound effects and music tracks through SDL2_mixer, heard through SDL's
// "disk" audio driver, which writes the mixed output to a file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/sound.h"
#include "engine/res/wave.h"
#include "tests/scratch_dir.h"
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
  // Closing the device flushes the output file.
  int PeakAfter(uint32_t ms) {
    SDL_Delay(ms);
    ReleaseSound();
    return Peak(output_);
  }

  ScratchDir dir_{"sdlaudio"};
  std::string output_;
};

}  // namespace

TEST_F(SdlAudioTest, SilenceIsSilent) { EXPECT_EQ(PeakAfter(200), 0); }

TEST_F(SdlAudioTest, PlayWaveIsHeard) {
  struct Case {
    uint32_t rate;
    uint16_t bits, channels;
  } cases[] = {{22050, 8, 1}, {44100, 16, 2}, {11025, 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.bits) + " bits");
    if (!SoundDevice) ASSERT_EQ(InitSound(), 1);
    ASSERT_TRUE(datakit::SaveWave("tone.wav", Tone(c.rate, c.bits, c.channels, c.rate / 5)));
    ScratchDir::Write("sfx.ini", "load wave tone.wav\n");
    CFrame frame;
    frame.name = "sfx";
    frame.resources.LoadIni("sfx");
    CurrentFrame = &frame;
    PlayWave("tone.wav");
    PlayWave("tone.wav");  // a replay restarts it
    EXPECT_GT(PeakAfter(300), 8000);
    CurrentFrame = nullptr;
    frame.resources.ClearResources();
  }
}

TEST_F(SdlAudioTest, MusicTracksPlayOnceAndKeepPlayingRestartsThem) {
  std::filesystem::create_directories("music");
  ASSERT_TRUE(datakit::SaveWave("music/track05.wav", Tone(22050, 16, 1, 22050 / 10)));
  PlayCdTrack(5);
  EXPECT_EQ(FrameClock.period, 16u);
  EXPECT_TRUE(host::MusicIsPlaying());
  SDL_Delay(400);  // the track is 100 ms long and plays once
  EXPECT_FALSE(host::MusicIsPlaying());
  KeepCdPlaying();
  EXPECT_TRUE(host::MusicIsPlaying());
  StopCdAudio();
  EXPECT_EQ(FrameClock.period, 1000u);
  EXPECT_FALSE(host::MusicIsPlaying());
  KeepCdPlaying();  // the device is closed: nothing
  EXPECT_FALSE(host::MusicIsPlaying());
  PlayCdTrack(6);  // no file: silence, but the clock is back at 60
  EXPECT_FALSE(host::MusicIsPlaying());
  EXPECT_EQ(FrameClock.period, 16u);
  EXPECT_GT(PeakAfter(50), 8000);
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
    PlayCdTrack(c.track);
    EXPECT_TRUE(host::MusicIsPlaying());
    StopCdAudio();
  }
  // A file that will not load is passed over for the next ending.
  ScratchDir::Write("music/track04.ogg", std::string(300, 'x'));
  ASSERT_TRUE(datakit::SaveWave("music/track04.wav", Tone(22050, 8, 1, 22050)));
  PlayCdTrack(4);
  EXPECT_TRUE(host::MusicIsPlaying());
}
